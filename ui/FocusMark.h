// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// A frame two pixels wide around the control that has the keyboard focus, drawn while the user
// works with the keyboard (a key moved the focus) and gone at the next mouse press, as
// browsers show :focus-visible. Its colour is whichever of two marks stands out more against
// what lies around the control: the window's panels are teal, silver and white.
class FocusMark : public QWidget {
public:
    // Marks the controls of `window`, over which it lies.
    explicit FocusMark(QWidget& window);

    static constexpr int Width = 2;  // px
    static constexpr int Gap = 1;    // px between the control and the mark

    // The control marked, or none.
    QWidget* Marked() const { return marked_; }
    QColor Colour() const { return colour_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Follow();

    QWidget& window_;
    QPointer<QWidget> marked_;
    QColor colour_;
    bool keyboard_ = false;
};

// The contrast ratio of two colours as WCAG 2 defines it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
