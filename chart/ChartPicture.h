// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The five chart pictures, 700 × 520 RGB: 2 .. 5 the velocity charts of NGC 3198, NGC 6503,
// NGC 2403 and NGC 2903 (Image2 .. Image5), 6 the mass chart (Image6).
namespace chartpicture {
inline constexpr int Width = 700;
inline constexpr int Height = 520;
inline constexpr int First = 2;
inline constexpr int Last = 6;
}  // namespace chartpicture

// Draws picture `number` (2 .. 6) from scratch.
QImage DrawChartPicture(int number);
