// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class RecordingSurface;

// The transparent plot surface over the chart picture. It keeps no curves of its own: every
// repaint paints the curves retained since the last wipe, so uncovering the chart never
// loses them. It reports where the mouse rests over it, in plot pixels.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    void SetCurves(const RecordingSurface* curves);

signals:
    void Hovered(QPoint plotPixel);
    void Left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const RecordingSurface* curves_ = nullptr;
};
