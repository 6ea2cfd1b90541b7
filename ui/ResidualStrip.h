// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ObservedData.h"

#include <QWidget>

#include <functional>
#include <span>
#include <vector>

// How far one observed point lies from a velocity curve, in units of its error bar.
struct Residual {
    double radius;  // kpc
    double value;   // (v_obs − v_model) / σ
};

// The residuals of a velocity curve v(r) (m/s for r in m), in order of radius; points without
// an error bar are left out, as in the χ² of the same curve.
std::vector<Residual> Residuals(std::span<const ObservedPoint> points,
                                const std::function<long double(long double)>& velocity);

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
