// SPDX-License-Identifier: GPL-3.0-or-later
// The chart pictures, pixel by pixel where positions are exact, by ink boxes for texts.
#include "ChartPicture.h"
#include "ObservedData.h"
#include "TestNames.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The tests compare whole QRgb values, alpha included. qRgb sets alpha to 255, so a pixel that is
// not fully opaque fails even when its red, green and blue agree.
constexpr QRgb White = qRgb(255, 255, 255);
// One step darker than White, so that a test can tell the strip right of the frame, rows 11 to
// 486, from the ground around it. The two must not be swapped or merged.
constexpr QRgb StripWhite = qRgb(254, 254, 254);
constexpr QRgb PlotGrey = qRgb(234, 234, 234);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);
// Expected where the distances across and down from a marker's centre add up to 4; Navy fills the
// diamond up to 3.
constexpr QRgb NavyEdge = qRgb(165, 165, 202);
constexpr QRgb GridGrey = qRgb(194, 194, 194);

// The pictures by their numbers in the window, Image2 .. Image5 for the galaxies in the
// catalogue's order and Image6 for the mass chart.
constexpr int MassPicture = 6;

// Valid for 2 to 5, which become indexes 0 to 3. Picture sorts out MassPicture before calling
// this; a number below 2 would wrap to a huge index in the cast to size_t.
const GalaxyProfile& PictureGalaxy(int number)
{
    return Galaxies()[static_cast<std::size_t>(number - 2)];
}

// Draws each picture on first use and keeps it for the rest of the run, so the tests share one
// image per number. A returned reference stays good while others are added, because a std::map
// never moves its elements.
const QImage& Picture(int number)
{
    static std::map<int, QImage> pictures;
    auto it = pictures.find(number);
    if (it == pictures.end())
        it = pictures.emplace(number, number == MassPicture ? DrawMassChart()
                                                            : DrawVelocityChart(PictureGalaxy(number)))
                 .first;
    return it->second;
}

// Picture 3's frame line stands one column further right than the others'. The tests shared by all
// pictures take the right edge from here instead of writing 687.
int RightFrame(int number)
{
    return number == 3 ? 688 : 687;
}

std::vector<int> ValueTickRows(int number)
{
    if (number == 5)
        return {486, 391, 296, 201, 106, 11};
    return {486, 367, 249, 130, 11};
}

// Writes the channels in decimal and leaves alpha out, so two colours that differ in alpha alone
// read the same in a failure message.
QString Hex(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A range and not one value, because the ground shows through: black at half strength gives 117 on
// PlotGrey and about 127 on White. The channels must be equal, so a bluish marker edge does not
// pass for a line's end.
bool IsHalfTone(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 117 && qRed(c) <= 131;
}

// The position must lie inside the image, since QImage::pixel has no defined result outside it.
// The failure carries the place and both colours, which lets callers wrap this in a bare
// EXPECT_TRUE.
testing::AssertionResult Is(const QImage& image, int x, int y, QRgb colour)
{
    const QRgb found = image.pixel(x, y);
    if (found == colour)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                       << Hex(found).toStdString() << ", not "
                                       << Hex(colour).toStdString();
}

// The overload for a place in a picture; the one above judges the colour alone.
testing::AssertionResult IsHalfTone(const QImage& image, int x, int y)
{
    if (IsHalfTone(image.pixel(x, y)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                       << Hex(image.pixel(x, y)).toStdString() << ", no half-tone";
}

// Every pixel of the inclusive rectangle has the colour.
testing::AssertionResult Region(const QImage& image, int x0, int y0, int x1, int y1, QRgb colour)
{
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The first wrong pixel ends the search and its own message is handed on, so a failure
            // names one pixel and not the whole rectangle. A rectangle with its corners the wrong
            // way round has no pixels and passes unchecked.
            if (const auto r = Is(image, x, y, colour); !r)
                return r;
        }
    }
    return testing::AssertionSuccess();
}

// The parameter of both suites is the picture's number. They are separate because markers, bars
// and a galaxy's name exist in the velocity charts only.
class EveryPicture : public testing::TestWithParam<int> {};
class VelocityPicture : public testing::TestWithParam<int> {};

std::string PictureName(const testing::TestParamInfo<int>& info)
{
    return "Picture" + std::to_string(info.param);
}

// testing::Range leaves out its end: 2 to 6 here, with the mass chart, and 2 to 5 in the next
// line.
INSTANTIATE_TEST_SUITE_P(Image, EveryPicture, testing::Range(2, 7), PictureName);
INSTANTIATE_TEST_SUITE_P(Image, VelocityPicture, testing::Range(2, 6), PictureName);

TEST_P(EveryPicture, IsOpaqueWithWhiteGroundStripAndPlotGrey)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    const int right = RightFrame(n);
    ASSERT_EQ(image.size(), QSize(700, 520));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_TRUE(Region(image, 0, 0, 699, 6, White));
    EXPECT_TRUE(Region(image, right + 1, 7, 699, 10, White));
    // The strip is as high as the frame, rows 11 to 486; the regions before and after it check
    // that White resumes directly above and below.
    EXPECT_TRUE(Region(image, right + 1, 11, 699, 486, StripWhite));
    EXPECT_TRUE(Region(image, right + 1, 487, 699, 519, White));
    EXPECT_TRUE(Region(image, 0, 16, 8, 519, White));
    // The plot area's last column and its bottom rows above the ticks' ends are bare.
    EXPECT_TRUE(Region(image, right - 1, 12, right - 1, 129, PlotGrey));
    // Columns 63 to 161 lie between the ticks at 62 and 162, and 563 to 661 between those at 562
    // and 662. Keeping off the tick columns also keeps the mass chart's grid lines out.
    EXPECT_TRUE(Region(image, 63, 470, 161, 481, PlotGrey));
    EXPECT_TRUE(Region(image, 563, 470, 661, 481, PlotGrey));
}

TEST_P(EveryPicture, FrameLinesMeetTheTicksAtTheCorners)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    const int right = RightFrame(n);
    // The top and bottom lines begin at 59, left of the frame's corner at 62, because they serve
    // as the highest and lowest value ticks too. The left line runs on to row 488 in the same way,
    // as the tick of radius 0.
    EXPECT_TRUE(Region(image, 59, 11, right, 11, Black));
    EXPECT_TRUE(Region(image, 59, 486, right, 486, Black));
    EXPECT_TRUE(Region(image, 62, 11, 62, 488, Black));
    EXPECT_TRUE(Region(image, right, 11, right, 486, Black));
    EXPECT_TRUE(IsHalfTone(image, 58, 11));
    EXPECT_TRUE(IsHalfTone(image, 58, 486));
    EXPECT_TRUE(IsHalfTone(image, 62, 489));
    EXPECT_TRUE(Is(image, 62, 10, White));
    EXPECT_TRUE(Is(image, right, 10, White));
    EXPECT_TRUE(Is(image, right, 487, White));
    // With this picture's frame at 688, column 687 has to be bare, which rules out a line two
    // pixels wide or one left in the other pictures' place.
    if (n == 3) {
        EXPECT_TRUE(Region(image, 687, 12, 687, 300, PlotGrey));
    }
}

TEST_P(EveryPicture, TicksCrossTheAxesWithHalfToneEnds)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    for (int x = 62; x <= 662; x += 100) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Region(image, x, 483, x, 488, Black));
        EXPECT_TRUE(IsHalfTone(image, x, 489));
        // A tick fades out at row 482 inside the plot, except at 62, where the frame's left line
        // runs through that row and keeps it black.
        EXPECT_TRUE(x == 62 ? Is(image, x, 482, Black) : IsHalfTone(image, x, 482));
        EXPECT_TRUE(Is(image, x + 1, 488, White));
        EXPECT_TRUE(Is(image, x, 10, White));  // none on the top line
    }
    for (const int y : ValueTickRows(n)) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Region(image, 59, y, 64, y, Black));
        EXPECT_TRUE(IsHalfTone(image, 58, y));
        // The same exception for the value ticks: rows 11 and 486 are frame lines, so column 65 is
        // black there.
        EXPECT_TRUE(y == 11 || y == 486 ? Is(image, 65, y, Black) : IsHalfTone(image, 65, y));
        EXPECT_TRUE(Is(image, 59, y + 1, White));
        EXPECT_TRUE(Is(image, RightFrame(n) + 1, y, StripWhite));  // none on the right line
    }
}

TEST(MassChart, GridLinesStopAtTheTicksAndBelowTheLegend)
{
    const QImage& image = Picture(6);
    // Each pair is a line's column and its first row. The line at 162 starts at 78 to stay clear
    // of the legend, whose lowest text ends near row 66.
    const std::vector<std::pair<int, int>> verticals{
        {162, 78}, {262, 12}, {362, 12}, {462, 12}, {562, 13}, {662, 12}};
    for (const auto& [x, top] : verticals) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Region(image, x, top, x, 481, GridGrey));
        EXPECT_TRUE(IsHalfTone(image, x, 482));
        // Where a line starts at 12, the pixel above it belongs to the frame's top line, so plot
        // grey can be asked for only below that.
        if (top > 12) {
            EXPECT_TRUE(Is(image, x, top - 1, PlotGrey));
        }
    }
    for (const int y : {367, 249, 130}) {
        SCOPED_TRACE(y);
        // From 66, just past the tick's half-tone end at 65, to 686, the last column before the
        // frame.
        EXPECT_TRUE(Region(image, 66, y, 686, y, GridGrey));
        EXPECT_TRUE(IsHalfTone(image, 65, y));
        EXPECT_TRUE(Is(image, 687, y, Black));
    }
}

// Pixels a point shares with others: their 7 × 7 squares and bars, and every cap's
// reach, its own included.
std::set<std::pair<int, int>> CrowdedPixels(std::span<const ObservedPoint> points,
                                            const ObservedPoint& self)
{
    std::set<std::pair<int, int>> crowded;
    for (const ObservedPoint& p : points) {
        if (!p.bar)
            continue;
        // Caps count for the point itself as well, since a cap close to the centre can darken the
        // marker's edge pixels. Three columns to either side cover a cap's four black pixels and
        // both half-tone ends.
        for (const int row : {p.bar->top, p.bar->bottom}) {
            for (int x = p.column - 3; x <= p.column + 3; ++x)
                crowded.insert({x, row});
        }
        // Points are told apart by address, so self must be an element of the very points passed
        // in; a copy would count as a neighbour and crowd out all of its own pixels. Its own bar
        // stays out of the set so that BarsRunBetweenTheirCaps can look at it.
        if (&p != &self) {
            for (int y = p.bar->top; y <= p.bar->bottom; ++y)
                crowded.insert({p.column, y});
        }
    }
    for (const ObservedPoint& p : points) {
        if (&p == &self)
            continue;
        // The whole square is taken although the marker is a diamond. This skips a few pixels that
        // could have been checked, but never blames one marker for another's ink.
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx)
                crowded.insert({p.column + dx, p.row + dy});
        }
    }
    return crowded;
}

TEST_P(VelocityPicture, MarkersAreNavyDiamondsWithEdgePixels)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    const auto points = ObservedPoints(PictureGalaxy(n));
    int checkedEdges = 0;
    for (const ObservedPoint& p : points) {
        SCOPED_TRACE(testing::Message() << "point at " << p.column << ", " << p.row);
        const auto crowded = CrowdedPixels(points, p);
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const int x = p.column + dx;
                const int y = p.row + dy;
                const int d = std::abs(dx) + std::abs(dy);
                // Of the square's 49 pixels, 25 have d up to 3 and must be Navy, 12 have d = 4 and
                // must be NavyEdge, and the 12 towards the corners are left alone, as bars and
                // caps may show there.
                if (d > 4 || crowded.contains({x, y}))
                    continue;
                EXPECT_TRUE(Is(image, x, y, d <= 3 ? Navy : NavyEdge));
                checkedEdges += d == 4;
            }
        }
    }
    // Guards against a test that skips nearly everything: of the 12 edge pixels a marker has, more
    // than 8 must have been checked on average.
    EXPECT_GT(checkedEdges, 8 * static_cast<int>(points.size()));
}

TEST_P(VelocityPicture, BarsRunBetweenTheirCaps)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    const auto points = ObservedPoints(PictureGalaxy(n));
    for (const ObservedPoint& p : points) {
        if (!p.bar)
            continue;
        SCOPED_TRACE(testing::Message() << "point at " << p.column << ", " << p.row);
        const auto crowded = CrowdedPixels(points, p);
        for (int y = p.bar->top; y <= p.bar->bottom; ++y) {
            // Rows within 3 of the centre belong to the marker. The cap rows are in the crowded
            // set, so the bar's two end rows are not checked here but in LoneCapsHaveHalfToneEnds.
            if (std::abs(y - p.row) > 3 && !crowded.contains({p.column, y})) {
                EXPECT_TRUE(Is(image, p.column, y, Black));
            }
        }
        // One row past each cap must be plot ground again, which catches a bar drawn too long.
        for (const int y : {p.bar->top - 1, p.bar->bottom + 1}) {
            if (std::abs(y - p.row) > 3 && !crowded.contains({p.column, y})) {
                EXPECT_TRUE(Is(image, p.column, y, PlotGrey));
            }
        }
    }
}

// Lone caps clear of the marker: four black pixels centred on the bar within half a
// pixel, a half-tone pixel at either end, plot grey beyond.
TEST_P(VelocityPicture, LoneCapsHaveHalfToneEnds)
{
    const int n = GetParam();
    const QImage& image = Picture(n);
    const auto points = ObservedPoints(PictureGalaxy(n));
    int checked = 0;
    for (const ObservedPoint& p : points) {
        if (!p.bar)
            continue;
        for (const int y : {p.bar->top, p.bar->bottom}) {
            bool alone = std::abs(y - p.row) > 3;
            for (const ObservedPoint& q : points) {
                // The rows the neighbour inks: its marker, stretched to the ends of its bar if it
                // has one. A cap is not alone if it comes within one row of them and within 8
                // columns.
                const int top = std::min(q.row - 3, q.bar ? q.bar->top : q.row);
                const int bottom = std::max(q.row + 3, q.bar ? q.bar->bottom : q.row);
                if (&q != &p && std::abs(q.column - p.column) <= 8 && y >= top - 1 &&
                    y <= bottom + 1)
                    alone = false;
            }
            if (!alone)
                continue;
            SCOPED_TRACE(testing::Message() << "cap at " << p.column << ", " << y);
            // Four pixels cannot be centred on one column, so the cap may lean either way. For
            // column 100 the black pixels are 98 to 101 or 99 to 102; in the first case the
            // half-tones are at 97 and 102 and the ground returns at 96 and 103.
            const int left = image.pixel(p.column - 2, y) == Black ? p.column - 2 : p.column - 1;
            EXPECT_TRUE(Region(image, left, y, left + 3, y, Black));
            EXPECT_TRUE(IsHalfTone(image, left - 1, y));
            EXPECT_TRUE(IsHalfTone(image, left + 4, y));
            EXPECT_TRUE(Is(image, left - 2, y, PlotGrey));
            EXPECT_TRUE(Is(image, left + 5, y, PlotGrey));
            ++checked;
        }
    }
    // More than one cap per point on average must have passed the filter, or the test would prove
    // little.
    EXPECT_GT(checked, static_cast<int>(points.size()));
}

TEST(Ngc2903Chart, CrowdedCapsJoinIntoLines)
{
    const QImage& image = Picture(5);
    // A lone cap is 6 columns wide with its ends; these merged lines span 19 and 13. Half-tones
    // may appear only at the outer ends, so a gap or a lighter seam between two caps fails.
    for (const auto& [y, first, last] : {std::tuple{70, 121, 139}, std::tuple{85, 121, 133}}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(Is(image, first - 1, y, PlotGrey));
        EXPECT_TRUE(IsHalfTone(image, first, y));
        EXPECT_TRUE(Region(image, first + 1, y, last - 1, y, Black));
        EXPECT_TRUE(IsHalfTone(image, last, y));
        EXPECT_TRUE(Is(image, last + 1, y, PlotGrey));
    }
}

TEST(Ngc2903Chart, FirstPointHasNoBar)
{
    const QImage& image = Picture(5);
    // The rows left out between the two regions, 399 to 405, are the seven of the marker itself.
    EXPECT_TRUE(Region(image, 66, 381, 71, 398, PlotGrey));
    EXPECT_TRUE(Region(image, 66, 406, 71, 424, PlotGrey));
}

// Caps at most 3 rows from the centre hide under the marker: no bar line shows beyond it.
TEST(CloseCaps, ShowNoBarLineBeyondTheMarker)
{
    // Either side can be switched off, so that a point is checked only where its bar is expected
    // not to show.
    struct Case {
        int chart;
        int first;  // point numbers from 1
        int last;
        bool above;
        bool below;
    };
    for (const Case& c : {Case{3, 11, 21, true, true}, Case{5, 16, 20, true, true},
                          Case{5, 13, 13, false, true}, Case{5, 15, 15, false, true}}) {
        const auto points = ObservedPoints(PictureGalaxy(c.chart));
        for (int k = c.first; k <= c.last; ++k) {
            const ObservedPoint& p = points[k - 1];
            SCOPED_TRACE(testing::Message() << "chart " << c.chart << " point " << k);
            if (c.above) {
                // The marker reaches 3 rows from the centre, so the fourth is the first where a
                // bar would be seen.
                EXPECT_TRUE(Is(Picture(c.chart), p.column, p.row - 4, PlotGrey));
            }
            if (c.below) {
                EXPECT_TRUE(Is(Picture(c.chart), p.column, p.row + 4, PlotGrey));
            }
        }
    }
}

// NGC 2903's point 16 has its top cap one row above the centre: it only darkens one edge
// pixel of that row.
TEST(CloseCaps, OneRowFromTheCentreDarkensOneEdgePixel)
{
    const QImage& image = Picture(5);
    const ObservedPoint& p = ObservedPoints(PictureGalaxy(5))[15];
    const int y = p.bar->top;
    // Everything below relies on this row: one off the centre, the pixels 2 columns away are still
    // Navy and those 3 away are edge pixels, as 3 + 1 = 4.
    ASSERT_EQ(y, p.row - 1);
    EXPECT_TRUE(Is(image, p.column - 4, y, PlotGrey));
    EXPECT_TRUE(Is(image, p.column + 4, y, PlotGrey));
    EXPECT_TRUE(Region(image, p.column - 2, y, p.column + 2, y, Navy));
    const QRgb left = image.pixel(p.column - 3, y);
    const QRgb right = image.pixel(p.column + 3, y);
    // The cap leans to one side, so its half-tone end falls on the edge pixel of that side only.
    // Which side it is stays open; both or neither would be wrong.
    EXPECT_EQ((left == NavyEdge) + (right == NavyEdge), 1);
    const QRgb darkened = left == NavyEdge ? right : left;
    EXPECT_LT(qRed(darkened), qRed(NavyEdge));
    EXPECT_LT(qBlue(darkened), qBlue(NavyEdge));
}

struct TextCase {
    const char* what;
    int chart;
    QRect box;  // the ink's expected extent
    bool smooth;
};

// RowName builds the test's name from this text, "radius 0 in picture 2" becoming
// "radius_0_in_picture_2". The picture must be part of it, because several rows share their first
// words and test names have to be unique.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what << " in picture " << c.chart; }

class Texts : public testing::TestWithParam<TextCase> {};

// Must stay larger than Tolerance: the search has to see ink that strays too far, or a shifted
// text would be cut off at the search's edge and still pass.
constexpr int SearchMargin = 5;
constexpr int Tolerance = 3;

// The extent of every pixel in the area that is not the ground the text stands on.
QRect InkIn(const QImage& image, const QRect& area, QRgb ground, std::set<QRgb>* colours = nullptr)
{
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (c != ground) {
                // Starts from a null rectangle, which a union ignores, so the result is the
                // tightest box round the ink, or empty when there is none.
                ink |= QRect(x, y, 1, 1);
                if (colours)
                    colours->insert(c);
            }
        }
    }
    return ink;
}

TEST_P(Texts, StandWhereTheChartPutsThem)
{
    const TextCase& c = GetParam();
    const QImage& image = Picture(c.chart);
    // Names and legend entries lie inside the frame on PlotGrey; tick labels and axis titles lie
    // outside on White. With the wrong ground, every background pixel would count as ink.
    const bool onPlot = c.box.top() > 11 && c.box.top() < 486 && c.box.left() > 62;
    std::set<QRgb> colours;
    const QRect search = c.box.adjusted(-SearchMargin, -SearchMargin, SearchMargin, SearchMargin);
    const QRect ink = InkIn(image, search, onPlot ? PlotGrey : White, &colours);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), c.box.left(), Tolerance);
    EXPECT_NEAR(ink.right(), c.box.right(), Tolerance);
    EXPECT_NEAR(ink.top(), c.box.top(), Tolerance);
    EXPECT_NEAR(ink.bottom(), c.box.bottom(), Tolerance);
    // Smoothing leaves shades between the text's colour and the ground, hence more than two
    // colours; unsmoothed text has Black alone.
    if (c.smooth) {
        EXPECT_GT(colours.size(), 2u) << "tick labels are smoothed";
    }
    else
        EXPECT_EQ(colours, std::set<QRgb>{Black}) << "titles are not smoothed";
}

// Both corners belong to the box, as QRect's two-point constructor takes them, so right() and
// bottom() give back x1 and y1. The constructor with four numbers would read the last two as width
// and height.
QRect Box(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// The value titles, turned, have their own test below.
INSTANTIATE_TEST_SUITE_P(Chart, Texts, testing::Values(
    TextCase{"radius 0", 2, Box(59, 496, 65, 504), true},
    TextCase{"radius 5", 2, Box(159, 496, 165, 504), true},
    TextCase{"radius 10", 3, Box(256, 496, 268, 504), true},
    TextCase{"radius 15", 4, Box(356, 496, 369, 504), true},
    TextCase{"radius 20", 5, Box(456, 496, 469, 504), true},
    TextCase{"radius 30", 6, Box(656, 496, 669, 504), true},
    TextCase{"value 200", 2, Box(33, 7, 51, 15), true},
    TextCase{"value 150", 3, Box(33, 125, 51, 133), true},
    TextCase{"value 100", 4, Box(33, 244, 51, 252), true},
    TextCase{"value 50", 6, Box(39, 363, 51, 371), true},
    TextCase{"value 0", 2, Box(46, 481, 51, 489), true},
    TextCase{"wide 250", 5, Box(33, 7, 51, 15), true},
    TextCase{"wide 200", 5, Box(33, 102, 51, 110), true},
    TextCase{"wide 150", 5, Box(33, 197, 51, 205), true},
    TextCase{"wide 100", 5, Box(33, 292, 51, 300), true},
    TextCase{"wide 50", 5, Box(39, 386, 51, 394), true},
    TextCase{"wide 0", 5, Box(46, 481, 51, 489), true},
    TextCase{"radius title", 2, Box(515, 497, 612, 511), false},
    TextCase{"radius title", 6, Box(515, 497, 612, 511), false},
    TextCase{"velocity title", 2, Box(10, 161, 24, 344), false},
    TextCase{"velocity title", 5, Box(10, 161, 24, 344), false},
    TextCase{"name", 2, Box(330, 21, 405, 32), false},
    TextCase{"name", 3, Box(330, 21, 405, 32), false},
    TextCase{"name", 4, Box(330, 21, 405, 32), false},
    TextCase{"name", 5, Box(330, 21, 405, 32), false},
    TextCase{"legend disk", 6, Box(78, 20, 132, 29), false},
    TextCase{"legend halo", 6, Box(79, 38, 142, 47), false},
    TextCase{"legend total", 6, Box(76, 57, 183, 66), false}),
    RowName());

// Turned counter-clockwise, a title begins at the bottom with a capital, which has no
// descender, and ends at the top with ")", whose descender reaches right of the capitals.
// Between its words lie runs of blank rows as long as the chart's gaps at the blanks.
TEST(ValueTitles, ReadUpwardsFromTheirFirstLetter)
{
    constexpr int CapitalsRight = 21;
    constexpr int LongestLetterGap = 4;  // blank rows between two letters of one word, at most
    // The rows follow the reading direction, so first is the lower end and has the larger number.
    struct Title {
        int chart;
        int first;
        int last;
        std::vector<int> gaps;  // from the first letter upwards
    };
    for (const Title& title : {Title{2, 344, 161, {15}}, Title{6, 369, 94, {10, 6}}}) {
        SCOPED_TRACE(title.chart);
        const QImage& image = Picture(title.chart);
        std::set<QRgb> colours;
        // Columns 5 to 29 hold the turned title and end before the tick labels, which start near
        // column 33.
        const QRect whole = InkIn(image, Box(5, 80, 29, title.first + 5), White, &colours);
        EXPECT_NEAR(whole.bottom(), title.first, Tolerance);
        EXPECT_NEAR(whole.top(), title.last, 1);
        EXPECT_NEAR(whole.left(), 10, Tolerance);
        EXPECT_NEAR(whole.right(), 24, Tolerance);
        EXPECT_EQ(colours, std::set<QRgb>{Black});
        const QRect beginning = InkIn(image, Box(5, title.first - 12, 29, title.first), White);
        const QRect end = InkIn(image, Box(5, whole.top(), 29, whole.top() + 8), White);
        // This pair settles which way the title is turned: the letters' feet point right, so only
        // the closing bracket at the top may pass the capitals' right edge.
        EXPECT_LE(beginning.right(), CapitalsRight);
        EXPECT_GT(end.right(), CapitalsRight);

        std::vector<int> gaps;
        int blank = 0;
        // Walks upwards, as the title is read, so the gaps come out in the order of its words.
        for (int y = whole.bottom(); y >= whole.top(); --y) {
            if (InkIn(image, Box(5, y, 29, y), White).isEmpty()) {
                ++blank;
                continue;
            }
            // A gap is recorded when the next inked row ends it. Runs of up to 4 blank rows are
            // spaces between letters and are dropped; for picture 6 the runs of 10 and 6 remain,
            // two gaps for three words.
            if (blank > LongestLetterGap)
                gaps.push_back(blank);
            blank = 0;
        }
        EXPECT_EQ(gaps, title.gaps);
    }
}

// The galaxy's name is drawn with strokes 2 pixels wide: no run of ink across or down the
// name is thinner, and the first upright of the "N" is exactly that wide.
TEST_P(VelocityPicture, NameHasStrokesTwoPixelsWide)
{
    const QImage& image = Picture(GetParam());
    const QRect name = InkIn(image, Box(325, 16, 410, 37), PlotGrey);
    ASSERT_FALSE(name.isEmpty());
    // The test against name comes first, so places outside the name count as blank and no pixel
    // beyond it is read. It also ends the count of the upright's width at the name's right edge.
    const auto ink = [&](int x, int y) { return name.contains(x, y) && image.pixel(x, y) == Black; };
    for (int y = name.top(); y <= name.bottom(); ++y) {
        for (int x = name.left(); x <= name.right(); ++x) {
            if (!ink(x, y))
                continue;
            // A pixel with no ink to its left begins a run, so ink to its right proves the run at
            // least 2 wide. The check of the rows below works the same way from the top.
            if (!ink(x - 1, y)) {
                EXPECT_TRUE(ink(x + 1, y)) << "one pixel wide across at (" << x << ", " << y << ")";
            }
            if (!ink(x, y - 1)) {
                EXPECT_TRUE(ink(x, y + 1)) << "one pixel high down at (" << x << ", " << y << ")";
            }
        }
    }
    const int middle = (name.top() + name.bottom()) / 2;
    int upright = 0;
    while (ink(name.left() + upright, middle))
        ++upright;
    EXPECT_EQ(upright, 2);
}

}  // namespace

namespace {

// Enlarged, a picture is the design drawn afresh at that size: its frame and points where the
// design has them times the scale, and, brought back to the design's size, close to the design
// everywhere; its letters are drawn at the scale, so their ink is as many times as high.
TEST(EnlargedPicture, IsTheDesignAtThatSize)
{
    const GalaxyProfile& galaxy = PictureGalaxy(2);
    const QImage designed = DrawVelocityChart(galaxy);
    for (const qreal scale : {1.5, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage enlarged = DrawVelocityChart(galaxy, ChartBackgrounds()[0], scale);
        // Scales the middle of the design's pixel and not its corner, so the result lies within
        // the enlarged pixel: 62 becomes 62.5 × 1.5 = 93.75, rounded 94, at scale 1.5, and 125 at
        // scale 2.
        const auto at = [scale](int designPixel) { return static_cast<int>(std::lround((designPixel + 0.5) * scale)); };
        ASSERT_EQ(enlarged.size(), QSize(std::lround(700 * scale), std::lround(520 * scale)));
        EXPECT_TRUE(Is(enlarged, at(62), at(300), Black));     // the left frame line
        EXPECT_TRUE(Is(enlarged, at(300), at(486), Black));    // the bottom one
        EXPECT_TRUE(Is(enlarged, at(300), at(300), PlotGrey));
        for (const ObservedPoint& p : ObservedPoints(galaxy))
            EXPECT_TRUE(Is(enlarged, at(p.column), at(p.row), Navy));

        // Smooth scaling averages neighbouring pixels and may change the image's format, so the
        // result is brought to plain RGB before its greys are compared.
        const QImage back = enlarged.scaled(designed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        double difference = 0;
        for (int y = 0; y < designed.height(); ++y) {
            for (int x = 0; x < designed.width(); ++x)
                difference += std::abs(qGray(back.pixel(x, y)) - qGray(designed.pixel(x, y)));
        }
        // A mean over all 364000 pixels: edges may differ strongly where lines and letters are
        // smoothed, but a shifted or missing part of the chart raises the sum.
        EXPECT_LT(difference / (designed.width() * designed.height()), 4.0);

        // The galaxy's name: the dark rows of its ink in the picture's top band.
        const auto inkRows = [](const QImage& image, int top, int bottom) {
            // Counts rows with at least one dark pixel and leaves each row at its first. The
            // columns from 4 to 6 tenths of the width, 280 to 419 in the design, contain the name
            // at any scale; bottom itself is not counted.
            int rows = 0;
            for (int y = top; y < bottom; ++y) {
                for (int x = image.width() * 4 / 10; x < image.width() * 6 / 10; ++x) {
                    if (qGray(image.pixel(x, y)) < 100) {
                        ++rows;
                        break;
                    }
                }
            }
            return rows;
        };
        const int designedRows = inkRows(designed, 13, 40);
        // The allowance grows with the scale, as rounding in the design's own rows is enlarged
        // too: 12 rows at scale 2 ask for 24, give or take 3.
        EXPECT_NEAR(inkRows(enlarged, at(13), at(40)), designedRows * scale, scale + 1);
    }
}

}  // namespace
