// SPDX-License-Identifier: GPL-3.0-or-later
#include "ObservedData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace {

// Where a point stands on its chart: centre column and row, bar top and bottom rows.
struct Pixels {
    int column;
    int row;
    // Rows count downwards, so the top of a bar has the smaller number and the higher velocity.
    int top;
    int bottom;
};

// Stands in both bar fields of a point without an error bar. Read tests only `top`, so a point
// needs either two real rows or this value twice.
constexpr int NoBar = -1;

// The chart carries about two rows per km/s, so its values are good to 0.5 km/s.
constexpr double ToHalfKmS(double kmS)
{
    // Adding 0.5 before the truncating cast rounds to the nearest half: 150.3 gives 301.1, then
    // 301, then 150.5. This holds for values from 0 upwards, since the cast cuts towards zero.
    return static_cast<long long>(kmS * 2 + 0.5) / 2.0;
}

ObservedPoint Read(const Pixels& p, const ChartGeometry& chart)
{
    // Filled by position, so the order must follow the members of ObservedPoint. Bar and error
    // start empty and are set together below, so a point has both or neither.
    ObservedPoint point{p.column, p.row, std::nullopt, ChartGeometry::RadiusAt(p.column),
                        ToHalfKmS(chart.ValueAt(p.row)), std::nullopt};
    if (p.top != NoBar) {
        point.bar = ErrorBar{p.top, p.bottom};
        // The error is half the bar's height, even where the centre row is not exactly in the
        // middle: rows 109 to 118 around 113 give 4.5 rows each way. Dividing by 2.0 keeps the
        // half row that integer division would drop.
        point.error = ToHalfKmS(chart.Span((p.bottom - p.top) / 2.0));
    }
    return point;
}

// Each entry is centre column, centre row, bar top, bar bottom. The array size is written out: an
// entry too many does not compile, but one too few leaves a zero-filled point at column 0, so
// change the count along with the list.
constexpr std::array<Pixels, 28> Ngc3198Pixels{{
    {75, 355, 336, 374}, {89, 268, 249, 287}, {103, 225, 211, 239}, {116, 194, 182, 206},
    {130, 168, 158, 177}, {144, 149, 139, 158}, {157, 142, 135, 149}, {171, 137, 130, 144},
    {184, 135, 128, 142}, {198, 125, 120, 130}, {212, 118, 113, 123}, {225, 116, 111, 120},
    {252, 113, 109, 118}, {280, 123, 118, 128}, {307, 123, 118, 128}, {334, 120, 116, 125},
    {361, 123, 118, 128}, {389, 130, 125, 135}, {416, 132, 128, 137}, {443, 135, 130, 139},
    {470, 139, 135, 144}, {497, 137, 132, 142}, {525, 135, 130, 139}, {552, 135, 130, 139},
    {579, 132, 128, 137}, {606, 130, 125, 135}, {634, 130, 123, 137}, {661, 132, 125, 139},
}};

constexpr std::array<Pixels, 31> Ngc6503Pixels{{
    {75, 303, 279, 327}, {90, 249, 237, 260}, {105, 225, 220, 230}, {119, 206, 201, 211},
    {134, 199, 194, 203}, {148, 199, 194, 203}, {162, 208, 203, 213}, {177, 211, 206, 215},
    {191, 211, 206, 215}, {205, 211, 206, 215}, {220, 213, 211, 215}, {234, 213, 211, 215},
    {248, 211, 208, 213}, {263, 208, 206, 211}, {277, 208, 206, 211}, {291, 206, 203, 208},
    {306, 208, 206, 211}, {320, 211, 208, 213}, {334, 213, 211, 215}, {349, 208, 206, 211},
    {363, 211, 208, 213}, {378, 213, 208, 218}, {392, 213, 208, 218}, {406, 213, 208, 218},
    {421, 215, 211, 220}, {435, 213, 208, 218}, {449, 215, 211, 220}, {464, 211, 206, 215},
    {478, 213, 206, 220}, {492, 206, 196, 215}, {507, 213, 203, 222},
}};

constexpr std::array<Pixels, 32> Ngc2403Pixels{{
    {69, 374, 351, 398}, {76, 324, 306, 343}, {83, 301, 287, 315}, {90, 291, 282, 301},
    {97, 270, 260, 279}, {104, 251, 241, 260}, {111, 246, 239, 253}, {118, 241, 237, 246},
    {126, 234, 230, 239}, {140, 213, 208, 218}, {154, 194, 189, 199}, {168, 184, 180, 189},
    {182, 184, 180, 189}, {197, 184, 180, 189}, {211, 184, 180, 189}, {225, 182, 177, 187},
    {239, 182, 177, 187}, {253, 182, 177, 187}, {266, 180, 175, 184}, {282, 175, 170, 180},
    {296, 170, 166, 175}, {310, 163, 158, 168}, {324, 163, 158, 168}, {338, 168, 163, 173},
    {353, 168, 163, 173}, {367, 168, 163, 173}, {381, 166, 161, 170}, {395, 170, 166, 175},
    {409, 173, 168, 177}, {424, 163, 158, 168}, {438, 170, 163, 177}, {452, 168, 158, 177},
}};

// The first point has no bar, so its error stays empty and users of the points must allow for
// that.
constexpr std::array<Pixels, 34> Ngc2903Pixels{{
    {68, 402, NoBar, NoBar}, {74, 364, 349, 380}, {80, 243, 228, 258}, {87, 205, 190, 220},
    {93, 188, 173, 203}, {99, 127, 112, 142}, {105, 116, 104, 127}, {111, 104, 93, 116},
    {118, 80, 72, 87}, {124, 78, 70, 85}, {130, 78, 70, 85}, {136, 76, 70, 82}, {155, 80, 76, 83},
    {174, 87, 83, 91}, {192, 97, 93, 100}, {211, 100, 99, 102}, {229, 104, 102, 106},
    {248, 104, 102, 106}, {267, 108, 106, 110}, {285, 112, 110, 114}, {304, 114, 110, 118},
    {322, 119, 114, 125}, {341, 125, 119, 131}, {360, 129, 119, 138}, {378, 131, 121, 140},
    {397, 129, 123, 135}, {416, 133, 127, 138}, {434, 135, 129, 140}, {453, 135, 129, 140},
    {471, 142, 137, 148}, {490, 148, 142, 154}, {509, 150, 144, 156}, {527, 140, 133, 148},
    {546, 144, 137, 152},
}};

// The pixels of each galaxy's points, in the catalogue's order.
constexpr std::array<std::span<const Pixels>, GalaxyCount> GalaxyPixels{
    Ngc3198Pixels, Ngc6503Pixels, Ngc2403Pixels, Ngc2903Pixels};

}  // namespace

std::span<const ObservedPoint> ObservedPoints(const GalaxyProfile& galaxy)
{
    // Converted once, on the first call, and then constant, so the spans returned stay valid
    // between calls.
    static const std::array<std::vector<ObservedPoint>, GalaxyCount> points = [] {
        std::array<std::vector<ObservedPoint>, GalaxyCount> read;
        for (std::size_t g = 0; g < GalaxyCount; ++g) {
            // Each galaxy has its own chart scale. The same index g picks the chart and the
            // pixels, so GalaxyPixels must keep the order of Galaxies(), or rows would be read
            // with another galaxy's scale.
            const ChartGeometry chart{Galaxies()[g].velocityChart};
            for (const Pixels& p : GalaxyPixels[g])
                read[g].push_back(Read(p, chart));
        }
        return read;
    }();
    return points[GalaxyIndex(galaxy)];
}

// Finds the point under the pointer within a square of `reach` pixels each way. The result points
// into the caller's span, and is null when no point is near enough or the span is empty.
const ObservedPoint* ObservedPointAt(std::span<const ObservedPoint> points, int column, int row, int reach)
{
    const ObservedPoint* nearest = nullptr;
    // One more than the reach, so the strict comparison below still accepts a point exactly at the
    // limit: with reach 5, distance 5 hits and 6 does not.
    int best = reach + 1;
    for (const ObservedPoint& p : points) {
        const int distance = std::max(std::abs(p.column - column), std::abs(p.row - row));
        // Being strict, it keeps the earlier point when two are equally near.
        if (distance < best) {
            best = distance;
            nearest = &p;
        }
    }
    return nearest;
}
