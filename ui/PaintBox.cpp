// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintBox.h"

#include "ChartView.h"

#include <QMouseEvent>
#include <QPainter>

// Draws a borrowed curve recording over the chart and turns mouse movement into signals. SetCurves
// stores the pointer and schedules a repaint; paintEvent draws nothing while it is null.
PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is pressed.
    setMouseTracking(true);
}

void PaintBox::SetCurves(const RecordingSurface* curves)
{
    curves_ = curves;
    update();
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!curves_)
        return;
    QPainter painter(this);
    PaintCurves(painter, *curves_);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    emit Hovered(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PaintBox::leaveEvent(QEvent* event)
{
    emit Left();
    QWidget::leaveEvent(event);
}
