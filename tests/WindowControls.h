// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// The window's control of that name; a missing one ends the test at once.
template <typename T = QWidget>
T* FindControl(const QWidget& form, const QString& name)
{
    T* widget = form.findChild<T*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// Clicks like a user: a push button in its middle, a radio button or check box on its
// indicator.
inline void ClickLikeUser(QAbstractButton* button)
{
    const QPoint at = qobject_cast<QPushButton*>(button) ? button->rect().center()
                                                         : QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}
