// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormView.h"
#include "Look.h"
#include "SparcWindow.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The "SPARC-Galaxien" window as a user opens it from the main window's button, on a screen
// with a window manager, with no size kept from an earlier session.
class SparcWindowOnScreen {
public:
    // Once, before the first Open: the program's look and German numbers; false when the
    // settings cannot be kept apart or no window manager is at work.
    [[nodiscard]] bool Prepare()
    {
        if (!settings_.isValid())
            return false;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        ApplyLook(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        return WaitForDesktop();
    }

    // The main window maximised, then the SPARC window opened from it; nullptr when either
    // does not come up.
    SparcWindow* Open()
    {
        auto* form = new TForm1;
        view_ = std::make_unique<FormView>(form, form->Extent());
        view_->showMaximized();
        if (!QTest::qWaitForWindowExposed(view_.get()))
            return nullptr;
        FindControl<QPushButton>(*form, QStringLiteral("SparcButton"))->click();
        auto* window = form->findChild<SparcWindow*>();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        return window;
    }

    // Waits until the window manager has put its frame around the window; false if it does
    // not in time.
    [[nodiscard]] static bool WaitUntilFramed(const QWidget& window)
    {
        return QTest::qWaitFor([&window] { return window.frameGeometry() != window.geometry(); });
    }

    void Close() { view_.reset(); }

private:
    QTemporaryDir settings_;
    std::unique_ptr<FormView> view_;
};
