// SPDX-License-Identifier: GPL-3.0-or-later
#include "Slider.h"

#include <QPainter>

// The base class paints first, so the frame lies on top; shrunk by one pixel, its right and bottom
// lines stay inside.
void Slider::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen mark(palette().color(QPalette::Highlight), 0);  // one pixel at every scale
    painter.setPen(mark);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
