// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

// A scroll bar used as a slider. While it has the keyboard focus a frame in the highlight
// colour marks it, since the bar itself looks the same with and without the focus.
class Slider : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
