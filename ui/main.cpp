// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormView.h"
#include "Language.h"
#include "Look.h"
#include "Remembered.h"
#include "Unit1.h"
#include "WindowArguments.h"

#include <QApplication>

#include <algorithm>
#include <iostream>
#include <string_view>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool languageChosen = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::string_view(argument).starts_with("--lang");
    });
    if (const std::string error = UseLanguageOf(argc, argv); !error.empty()) {
        std::cerr << "rotationskurven: " << error << "\n";
        return 2;
    }
    QStringList rest;
    for (int k = 1; k < argc; ++k)
        rest << QString::fromLocal8Bit(argv[k]);
    const WindowArguments arguments = ReadWindowArguments(rest);
    if (!arguments.error.isEmpty()) {
        std::cerr << "rotationskurven: " << arguments.error.toStdString() << "\n";
        return 2;
    }
    // --lang chooses for the session; without it the language the user last chose.
    if (const std::optional<Language> remembered = RememberedLanguage(); !languageChosen && remembered)
        UseLanguage(*remembered);
    RememberLanguageChanges(app);
    ApplyLook(app);
    auto* form = new TForm1;
    form->SetBeamerView(RememberedBeamerView());
    QObject::connect(form, &TForm1::BeamerViewChanged, &RememberBeamerView);
    FormView window(form, form->Extent());
    QObject::connect(form, &TForm1::ExtentChanged, &window, [&window, form] { window.SetExtent(form->Extent()); });
    // A teacher's lesson beside the window; a refused file leaves the built-in one, and the
    // panel says why, as the terminal does.
    if (!arguments.tasks.isEmpty()) {
        if (const QString fault = form->OpenTaskFile(arguments.tasks); !fault.isEmpty())
            std::cerr << "rotationskurven: " << arguments.tasks.toStdString() << ": " << fault.toStdString() << "\n";
    }
    window.ShowWithinScreen();
    // A window manager activates a new window; without one (a bare X server) ask for it.
    window.activateWindow();
    if (!arguments.setting.isEmpty())
        form->OpenSettingFile(arguments.setting);
    return app.exec();
}
