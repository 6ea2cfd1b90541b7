// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintBox.h"

#include "ChartView.h"

#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
