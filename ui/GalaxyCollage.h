// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The picture of the Bilder screen: a 2 × 2 collage of computer illustrations of the four
// galaxies, each tilted and turned as it appears on the sky, all four on one angular scale.
namespace collage {
inline constexpr int Width = 1004;   // px
inline constexpr int Height = 676;   // px
inline constexpr int Columns = 2;
inline constexpr int Rows = 2;
}  // namespace collage

// One galaxy as the collage draws it.
struct GalaxyIllustration {
    QString name;              // first caption line, "NGC 3198"
    const char* distance;      // second caption line, "30,5 Millionen Lichtjahre", translated when drawn
    double distanceMpc;
    double diskScaleKpc;       // R_D of the exponential disk
    double inclinationDeg;     // 0 face-on, 90 edge-on
    double positionAngleDeg;   // of the major axis, from north through east; north is up
    double pitchDeg;           // of the two logarithmic arms
    double armContrast;        // 0 smooth disk .. 1 pronounced arms
    std::uint32_t seed;
};

// The four galaxies, left to right and top to bottom.
const std::array<GalaxyIllustration, collage::Columns * collage::Rows>& CollageGalaxies();

// Where galaxy `index` (0 .. 3) is drawn; above the cells runs the note.
QRect CollageCell(std::size_t index);

// The note on the collage that says what it is: "Computergrafik, keine Fotografie".
QString CollageNote();

// Renders the collage, collage::Width × collage::Height. Deterministic; takes a few hundred
// milliseconds, so draw it once.
QImage DrawGalaxyCollage();
