// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include <cmath>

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

// The desktop the window manager leaves free, in screen pixels; empty while none runs.
inline QRect WorkArea()
{
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_WORKAREA"});
    xprop.waitForFinished();
    const QString answer = QString::fromLatin1(xprop.readAllStandardOutput());
    const QStringList numbers = answer.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (numbers.size() < 4)
        return {};
    return QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
}

// Waits until the window manager is at work, i.e. announces the desktop it leaves free, and
// the application knows that desktop; false if that does not happen in time.
inline bool WaitForDesktop()
{
    QRect area;
    if (!QTest::qWaitFor([&area] { return !(area = WorkArea()).isEmpty(); }, 10000))
        return false;
    // Under a loaded machine (the sanitizer build) Qt may learn of it only seconds later.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QTest::qWaitFor(
        [&] { return std::abs(screen->availableGeometry().height() * screen->devicePixelRatio() - area.height()) <= 1; },
        20000);
}

// The style's own geometry of a scroll bar, to find its thumb as a user sees it.
inline QRect ThumbRect(const QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                        QStyle::SC_ScrollBarSlider, bar);
}
