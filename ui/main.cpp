// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ApplyLook(app);
    TForm1 form;
    form.showMaximized();
    // A window manager activates a new window; without one (a bare X server) ask for it.
    form.activateWindow();
    return app.exec();
}
