// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Yellow on the teal panels, navy on the silver and white ones: each above 6 : 1 there.
const std::array<QColor, 2> Marks{QColor(255, 214, 0), QColor(0, 0, 140)};

// Runs from 0 for black to 1 for white, as the three weights add up to 1.
double RelativeLuminance(const QColor& c)
{
    // sRGB to linear light, WCAG 2.1.
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

// The lighter colour goes on top, so the order of the arguments does not matter: equal colours
// give 1, black and white 1.05 / 0.05 = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A child of the window, which therefore deletes it. It lets mouse events through to the controls
// beneath and takes no focus itself. The filter sits on the application because key, mouse and
// focus events go to the individual controls, not to the window.
FocusMark::FocusMark(QWidget& window) : QWidget(&window), window_(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("FocusMark"));
    hide();
    qApp->installEventFilter(this);
}

// Only watches: it returns false throughout, so every event still reaches its receiver.
bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    const auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool moves = key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Left ||
                           key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        // The key arrives here before the control acts on it, so this marks the control focused
        // now; if the key then moves the focus, FocusIn brings the mark along.
        if (moves && !keyboard_ && widget && window_.isAncestorOf(widget)) {
            keyboard_ = true;
            Follow();
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (keyboard_) {
            keyboard_ = false;
            Follow();
        }
        break;
    case QEvent::FocusIn:
        if (widget && window_.isAncestorOf(widget))
            Follow();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::Show:
        // The mark's own move, show and hide events fail this test, so Follow does not set itself
        // off again.
        if (widget && widget == marked_)
            Follow();
        break;
    default:
        break;
    }
    return false;
}

void FocusMark::Follow()
{
    QWidget* focus = window_.focusWidget();
    const bool wanted = keyboard_ && focus && focus != this && focus->isVisible() && window_.isAncestorOf(focus);
    if (!wanted) {
        marked_ = nullptr;
        hide();
        return;
    }
    // In window coordinates, as the mark is the window's direct child. Gap + Width is 3, so a
    // control of 100 × 30 at (10, 20) gets a frame of 106 × 36 at (7, 17).
    const QRect control(focus->mapTo(&window_, QPoint(0, 0)), focus->size());
    const QRect frame = control.adjusted(-Gap - Width, -Gap - Width, Gap + Width, Gap + Width);
    // Grabbing the window is costly, so the colour is chosen anew only for another control or
    // another place.
    if (focus != marked_ || geometry() != frame) {
        marked_ = focus;
        // The colour against what lies where the mark goes, the mark itself hidden.
        hide();
        const QImage around = window_.grab(frame).toImage();
        // Starting at the opposite ends lets the first pixel set both. Only the top and bottom
        // rows of the frame are sampled.
        double darkest = 1;
        double lightest = 0;
        for (int x = 0; x < around.width(); ++x) {
            for (const int y : {0, around.height() - 1}) {
                const double l = RelativeLuminance(around.pixelColor(x, y));
                darkest = std::min(darkest, l);
                lightest = std::max(lightest, l);
            }
        }
        // The mark must stand out against every part of its surroundings.
        const auto worst = [&](const QColor& mark) {
            const double l = RelativeLuminance(mark);
            return std::min((std::max(l, darkest) + 0.05) / (std::min(l, darkest) + 0.05),
                            (std::max(l, lightest) + 0.05) / (std::min(l, lightest) + 0.05));
        };
        // On white, yellow reaches about 1.4 and navy about 15, so navy is taken; a tie goes to
        // yellow.
        colour_ = worst(Marks[0]) >= worst(Marks[1]) ? Marks[0] : Marks[1];
        setGeometry(frame);
    }
    show();
    // Keeps the mark above sibling widgets that would otherwise cover it.
    raise();
    update();
}

// Four filled bars along the edges; the middle stays unpainted, so the control shows through.
void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour_);
    const QRect r = rect();
    painter.drawRect(0, 0, r.width(), Width);
    painter.drawRect(0, r.height() - Width, r.width(), Width);
    painter.drawRect(0, 0, Width, r.height());
    painter.drawRect(r.width() - Width, 0, Width, r.height());
}
