// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormView.h"
#include "Language.h"
#include "Look.h"
#include "Remembered.h"
#include "Unit1.h"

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
    // --lang chooses for the session; without it the language the user last chose.
    if (const std::optional<Language> remembered = RememberedLanguage(); !languageChosen && remembered)
        UseLanguage(*remembered);
    RememberLanguageChanges(app);
    ApplyLook(app);
    auto* form = new TForm1;
    FormView window(form, form->Extent());
    QObject::connect(form, &TForm1::ExtentChanged, &window, [&window, form] { window.SetExtent(form->Extent()); });
    // --tasks FILE opens a teacher's lesson beside the window; a refused file leaves the
    // built-in one, and the panel says why, as the terminal does.
    const QStringList arguments = app.arguments();
    if (const qsizetype tasks = arguments.indexOf(QStringLiteral("--tasks")); tasks >= 0) {
        if (tasks + 1 >= arguments.size()) {
            std::cerr << "rotationskurven: "
                      << QCoreApplication::translate("main", "Nach --tasks fehlt die Aufgabendatei.").toStdString() << "\n";
            return 2;
        }
        if (const QString fault = form->OpenTaskFile(arguments[tasks + 1]); !fault.isEmpty())
            std::cerr << "rotationskurven: " << arguments[tasks + 1].toStdString() << ": " << fault.toStdString() << "\n";
    }
    window.showMaximized();
    // A window manager activates a new window; without one (a bare X server) ask for it.
    window.activateWindow();
    // rotationskurven FILE: the lesson's setting from a file.
    if (argc > 1)
        form->OpenSettingFile(QString::fromLocal8Bit(argv[1]));
    return app.exec();
}
