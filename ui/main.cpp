// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormView.h"
#include "Language.h"
#include "Look.h"
#include "Unit1.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (const std::string error = UseLanguageOf(argc, argv); !error.empty()) {
        std::cerr << "rotationskurven: " << error << "\n";
        return 2;
    }
    ApplyLook(app);
    auto* form = new TForm1;
    FormView window(form, form->Extent());
    window.showMaximized();
    // A window manager activates a new window; without one (a bare X server) ask for it.
    window.activateWindow();
    return app.exec();
}
