// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Fit.h"

#include <QWidget>

#include <vector>

// The residuals of the total curve (black) and of the MOND curve (green) over the radius, on
// the chart's radius scale, with the zero line and the ±1 and ±3 marks. Residuals beyond the
// strip show as arrowheads at its edge.
class ResidualStrip : public QWidget {
public:
    // Where radius 0 lies in the strip, so that it can be put under the chart's radius 0.
    static constexpr int OriginX = 50;  // px

    explicit ResidualStrip(QWidget* parent = nullptr);

    void SetResiduals(std::vector<Residual> total, std::vector<Residual> mond);
    void Clear();

    const std::vector<Residual>& Total() const { return total_; }
    const std::vector<Residual>& Mond() const { return mond_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Residual> total_;
    std::vector<Residual> mond_;
};
