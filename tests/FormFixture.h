// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Language.h"
#include "Parameters.h"
#include "Unit1.h"
#include "WindowControls.h"

#include <QLocale>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include <memory>

// A new classroom window, shown and active; nullptr when it did not become active.
inline std::unique_ptr<TForm1> ShownForm()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// What the window tests share: the window opened afresh for each test function, its controls
// by name, clicks as a user makes them, the sliders' positions and the recomputes so far.
class FormFixture {
protected:
    std::unique_ptr<TForm1> form;

    // For initTestCase: the expected texts are German, written with a decimal comma.
    static void UseGermanNumbers()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        UseLanguage(Language::German);
    }

    // For init: QVERIFY(OpenForm()).
    [[nodiscard]] bool OpenForm()
    {
        form = ShownForm();
        return form != nullptr;
    }

    template <typename T = QWidget>
    T* control(const QString& name) const
    {
        return FindControl<T>(*form, name);
    }
    void click(const QString& name) { ClickLikeUser(control<QAbstractButton>(name)); }
    void clickAll(const QStringList& names)
    {
        for (const QString& name : names)
            click(name);
    }
    // Recomputes, counted as wipes of the plot surface: one per DrawCurves.
    int wipes() const { return form->Curves().wipes(); }
    SliderPositions sliders() const
    {
        return {control<QScrollBar>("ScrollBar1")->value(), control<QScrollBar>("ScrollBar2")->value(),
                control<QScrollBar>("ScrollBar3")->value(), control<QScrollBar>("ScrollBar4")->value()};
    }
};
