// SPDX-License-Identifier: GPL-3.0-or-later
#include "Remembered.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

constexpr char LanguageKey[] = "language";
constexpr char BeamerKey[] = "beamer";

class LanguageKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A filter on the application sees the events of its objects too. Comparing with parent(),
        // the application, stores the language once per change and not again for each window told
        // of it.
        if (watched == parent() && event->type() == QEvent::LanguageChange)
            RememberedSettings().setValue(QLatin1String(LanguageKey), QLatin1String(Entry(CurrentLanguage()).code));
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QSettings RememberedSettings()
{
    return QSettings(QStringLiteral("Rotationskurven"), QStringLiteral("Rotationskurven"));
}

std::optional<Language> RememberedLanguage()
{
    return LanguageFromCode(RememberedSettings().value(QLatin1String(LanguageKey)).toString().toStdString());
}

void RememberLanguageChanges(QCoreApplication& application)
{
    // The application owns the keeper as its parent and deletes it with itself.
    application.installEventFilter(new LanguageKeeper(&application));
}

bool RememberedBeamerView()
{
    // Off until a first choice has been stored.
    return RememberedSettings().value(QLatin1String(BeamerKey), false).toBool();
}

void RememberBeamerView(bool on)
{
    RememberedSettings().setValue(QLatin1String(BeamerKey), on);
}
