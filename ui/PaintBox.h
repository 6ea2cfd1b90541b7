// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class RecordingSurface;

// The transparent plot surface over the chart picture. It keeps no curves of its own: every
// repaint paints the curves retained since the last wipe, so uncovering the chart never
// loses them.
class PaintBox : public QWidget {
public:
    explicit PaintBox(QWidget* parent = nullptr);

    void SetCurves(const RecordingSurface* curves);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RecordingSurface* curves_ = nullptr;
};
