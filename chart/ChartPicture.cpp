// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartPicture.h"

#include "ObservedData.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb StripWhite = qRgb(254, 254, 254);
constexpr QRgb PlotGrey = qRgb(234, 234, 234);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb NavyEdge = qRgb(165, 165, 202);
constexpr QRgb GridGrey = qRgb(194, 194, 194);

constexpr int LeftColumn = ChartGeometry::OriginColumn;  // left frame line, radius 0
constexpr int BottomRow = ChartGeometry::OriginRow;      // bottom frame line, value 0
constexpr int TopRow = BottomRow - ChartGeometry::AxisHeight;
constexpr int RightColumn = MassChartScale.frameRight;

constexpr int RadiusStepKpc = 5;
constexpr int LastRadiusKpc = 30;
constexpr int ValueStep = 50;  // km/s or billion solar masses

// A tick runs from 3 pixels before its axis line to 2 beyond, with half-tone ends.
constexpr int TickBefore = 3;
constexpr int TickBeyond = 2;

constexpr int MarkerReach = 3;   // the diamond's core: |dx| + |dy| <= 3
constexpr int CapReach = 2;      // black pixels from x - 2; a lone cap stops at x + 1
constexpr int CapJoinDistance = 6;  // bars this close put their caps in one line

// The picture being drawn at a scale: 1 draws it pixel for pixel as designed; a larger scale
// draws every line, point and letter afresh at that size, for an enlarged window.
struct Canvas {
    QImage image;
    qreal scale = 1;

    int At(qreal pictureCoordinate) const { return static_cast<int>(std::lround(pictureCoordinate * scale)); }
    // The device pixels of the picture pixels x0 .. x1, y0 .. y1.
    QRect Block(int x0, int y0, int x1, int y1) const
    {
        return QRect(QPoint(At(x0), At(y0)), QPoint(At(x1 + 1) - 1, At(y1 + 1) - 1));
    }
};

int RadiusColumn(int kpc)
{
    return static_cast<int>(ChartGeometry::ColumnOf(kpc));
}

// The row of a value on the axis (ChartGeometry::RowOf), halves rounded down the picture
// (248.5 gives 249), in integers.
int ValueRow(int value, int axisTop)
{
    const int twiceRow = 2 * (BottomRow * axisTop - value * ChartGeometry::AxisHeight) + axisTop;
    return twiceRow / (2 * axisTop);
}

// Sets every device pixel of the picture pixels x0 .. x1, y0 .. y1 to what `colour` makes of
// what lies beneath.
template <typename Colour>
void Paint(Canvas& canvas, int x0, int y0, int x1, int y1, Colour colour)
{
    const QRect block = canvas.Block(x0, y0, x1, y1);
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x)
            canvas.image.setPixel(x, y, colour(canvas.image.pixel(x, y)));
    }
}

void Fill(Canvas& canvas, int x0, int y0, int x1, int y1, QRgb colour)
{
    Paint(canvas, x0, y0, x1, y1, [colour](QRgb) { return colour; });
}

// Black at half cover over what lies beneath; black stays black.
void HalfTone(Canvas& canvas, int x, int y)
{
    Paint(canvas, x, y, x, y, [](QRgb beneath) {
        return qRgb((qRed(beneath) + 1) / 2, (qGreen(beneath) + 1) / 2, (qBlue(beneath) + 1) / 2);
    });
}

// The navy edge covers what lies beneath with the share that turns plot grey into NavyEdge.
int EdgeChannel(int beneath, int navy, int grey, int edge)
{
    return navy + static_cast<int>(std::lround(static_cast<double>(beneath - navy) * (edge - navy) /
                                               (grey - navy)));
}

void MarkerEdge(Canvas& canvas, int x, int y)
{
    Paint(canvas, x, y, x, y, [](QRgb b) {
        return qRgb(EdgeChannel(qRed(b), qRed(Navy), qRed(PlotGrey), qRed(NavyEdge)),
                    EdgeChannel(qGreen(b), qGreen(Navy), qGreen(PlotGrey), qGreen(NavyEdge)),
                    EdgeChannel(qBlue(b), qBlue(Navy), qBlue(PlotGrey), qBlue(NavyEdge)));
    });
}

void DrawGrid(Canvas& image)
{
    // The lines stop short of the ticks' half-tone ends; the 5-kpc line leaves room for the
    // legend.
    constexpr int GridBottom = BottomRow - TickBefore - 2;
    constexpr int GridLeft = LeftColumn + TickBeyond + 2;
    constexpr int BelowLegend = 78;
    constexpr std::array<std::pair<int, int>, 6> Verticals{{
        {5, BelowLegend}, {10, TopRow + 1}, {15, TopRow + 1}, {20, TopRow + 1},
        {25, TopRow + 2}, {30, TopRow + 1}}};
    for (const auto& [kpc, top] : Verticals)
        Fill(image, RadiusColumn(kpc), top, RadiusColumn(kpc), GridBottom, GridGrey);
    for (int value = ValueStep; value < MassChartScale.axisTop; value += ValueStep) {
        const int row = ValueRow(value, MassChartScale.axisTop);
        Fill(image, GridLeft, row, RightColumn - 1, row, GridGrey);
    }
}

void DrawFrame(Canvas& image, int right)
{
    Fill(image, LeftColumn, TopRow, right, TopRow, Black);
    Fill(image, LeftColumn, BottomRow, right, BottomRow, Black);
    Fill(image, LeftColumn, TopRow, LeftColumn, BottomRow, Black);
    Fill(image, right, TopRow, right, BottomRow, Black);
}

void DrawTicks(Canvas& image, int axisTop)
{
    for (int kpc = 0; kpc <= LastRadiusKpc; kpc += RadiusStepKpc) {
        const int x = RadiusColumn(kpc);
        Fill(image, x, BottomRow - TickBefore, x, BottomRow + TickBeyond, Black);
        HalfTone(image, x, BottomRow - TickBefore - 1);
        HalfTone(image, x, BottomRow + TickBeyond + 1);
    }
    for (int value = 0; value <= axisTop; value += ValueStep) {
        const int y = ValueRow(value, axisTop);
        Fill(image, LeftColumn - TickBefore, y, LeftColumn + TickBeyond, y, Black);
        HalfTone(image, LeftColumn - TickBefore - 1, y);
        HalfTone(image, LeftColumn + TickBeyond + 1, y);
    }
}

// Sizes in pixels, so that the pictures do not depend on the screen's resolution: the
// tick labels 9 point, the titles 12 point and the legend 10 point at 96 dpi. The galaxy
// name is the regular face a pixel below its capitals of 12 pixels, thickened to strokes of
// 2 pixels, which also brings its capitals to 12 pixels.
struct TextStyle {
    bool bold;
    bool smooth;
    int pixelSize;
    int stroke;  // px; ink wider than the face's own is thickened right and down
};

constexpr TextStyle LabelStyle{true, true, 12, 1};
constexpr TextStyle TitleStyle{true, false, 16, 1};
constexpr TextStyle NameStyle{false, false, 16, 2};
constexpr TextStyle LegendStyle{false, false, 13, 1};

// A text in black on transparent, cropped to its ink; capTop is the row of the capitals'
// top edge within it.
struct InkedText {
    QImage ink;
    int capTop;
};

QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

struct Rendered {
    QImage image;
    int baseline;
};

Rendered RenderWhole(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, 3 * metrics.height(),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int baseline = margin + metrics.ascent();
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(Qt::black));
    painter.drawText(QPoint(margin, baseline), text);
    return {image, baseline};
}

QFont FontFor(const TextStyle& style, qreal letterSpacing)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(style.bold);
    font.setPixelSize(style.pixelSize);
    font.setStyleStrategy(style.smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// Every ink pixel widened to a square of stroke × stroke pixels, reaching right and down.
QImage Thicken(const QImage& ink, int stroke)
{
    if (stroke == 1)
        return ink;
    QImage thick(ink.width() + stroke - 1, ink.height() + stroke - 1, ink.format());
    thick.fill(Qt::transparent);
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (qAlpha(ink.pixel(x, y)) == 0)
                continue;
            for (int dy = 0; dy < stroke; ++dy) {
                for (int dx = 0; dx < stroke; ++dx)
                    thick.setPixel(x + dx, y + dy, ink.pixel(x, y));
            }
        }
    }
    return thick;
}

// At a scale the letters are drawn afresh at that size, with strokes to match.
InkedText Render(const QString& text, const TextStyle& designed, qreal letterSpacing = 0, qreal scale = 1)
{
    const TextStyle style{designed.bold, designed.smooth, static_cast<int>(std::lround(designed.pixelSize * scale)),
                          std::max(1, static_cast<int>(std::lround(designed.stroke * scale)))};
    const QFont font = FontFor(style, letterSpacing * scale);
    const Rendered capital = RenderWhole(QStringLiteral("H"), font);
    const int capTop = InkBox(capital.image).top() - capital.baseline;  // relative to baseline
    const Rendered whole = RenderWhole(text, font);
    const QRect box = InkBox(whole.image);
    return {Thicken(whole.image.copy(box), style.stroke), whole.baseline + capTop - box.top()};
}

// Words one after another with blank gaps between their inks, their letters spread evenly so
// that the whole is `length` pixels long: the face's letters run a little narrower than the
// chart's. The gaps are fixed, or with `widenGaps` wider by the letters' spacing. `length` is in
// the scale's pixels, the gaps in the design's.
InkedText RenderSpread(std::span<const QString> words, std::span<const int> gaps, int length,
                       const TextStyle& style, bool widenGaps, qreal scale)
{
    int letterGaps = 0;
    for (const QString& word : words)
        letterGaps += static_cast<int>(word.size()) - 1;
    // A widened word gap takes the letters' spacing on top of its own, so that words stay apart
    // however far a text must be spread.
    const auto gapAt = [&](std::size_t k, qreal spacing) {
        return static_cast<int>(std::lround(gaps[k] * scale)) +
               (widenGaps ? static_cast<int>(std::lround(std::max<qreal>(spacing, 0))) : 0);
    };
    const auto renderAll = [&](qreal spacing, std::vector<InkedText>& inks) {
        inks.clear();
        int total = 0;
        for (std::size_t k = 0; k < gaps.size(); ++k)
            total += gapAt(k, spacing);
        for (const QString& word : words) {
            inks.push_back(Render(word, style, spacing / scale, scale));
            total += inks.back().ink.width();
        }
        return total;
    };
    const int spreadGaps = letterGaps + (widenGaps ? static_cast<int>(gaps.size()) : 0);
    // Hinting rounds the spread letters to whole pixels; a second try corrects the estimate.
    std::vector<InkedText> inks;
    qreal spacing = 0;
    for (int attempt = 0; attempt < 2; ++attempt)
        spacing += static_cast<qreal>(length - renderAll(spacing, inks)) / spreadGaps;
    renderAll(spacing, inks);

    int capTop = 0;
    for (const InkedText& t : inks)
        capTop = std::max(capTop, t.capTop);
    int height = 0;
    for (const InkedText& t : inks)
        height = std::max(height, capTop - t.capTop + t.ink.height());
    QImage line(length, height, QImage::Format_ARGB32_Premultiplied);
    line.fill(Qt::transparent);
    QPainter painter(&line);
    int left = 0;
    for (std::size_t k = 0; k < inks.size(); ++k) {
        painter.drawImage(left, capTop - inks[k].capTop, inks[k].ink);
        left += inks[k].ink.width() + (k < gaps.size() ? gapAt(k, spacing) : 0);
    }
    return {line, capTop};
}

// The ink placed at device pixels.
void Stamp(Canvas& canvas, const QImage& ink, int left, int top)
{
    QPainter painter(&canvas.image);
    painter.drawImage(left, top, ink);
}

// Tick labels: centred under the radius ticks from row 496; right-aligned to column 51 on
// the value axis, at the rows the value ticks give them.
constexpr int RadiusLabelTop = 496;
constexpr int ValueLabelRight = 51;

struct ValueLabel {
    int value;
    int top;
};

constexpr std::array<ValueLabel, 5> NarrowValueLabels{{
    {200, 7}, {150, 125}, {100, 244}, {50, 363}, {0, 481}}};
constexpr std::array<ValueLabel, 6> WideValueLabels{{
    {250, 7}, {200, 102}, {150, 197}, {100, 292}, {50, 386}, {0, 481}}};

void DrawTickLabels(Canvas& image, int axisTop)
{
    constexpr int UnlabelledKpc = 25;  // the radius title stands there
    for (int kpc = 0; kpc <= LastRadiusKpc; kpc += RadiusStepKpc) {
        if (kpc == UnlabelledKpc)
            continue;
        const InkedText label = Render(QString::number(kpc), LabelStyle, 0, image.scale);
        // Centred on the tick; at scale 1 an even width leans right, as designed.
        Stamp(image, label.ink, image.At(RadiusColumn(kpc)) - (label.ink.width() - image.At(1)) / 2,
              image.At(RadiusLabelTop));
    }
    const std::span<const ValueLabel> labels =
        axisTop == WideValueLabels.front().value ? std::span<const ValueLabel>(WideValueLabels)
                                                 : std::span<const ValueLabel>(NarrowValueLabels);
    for (const ValueLabel& v : labels) {
        const InkedText label = Render(QString::number(v.value), LabelStyle, 0, image.scale);
        Stamp(image, label.ink, image.At(ValueLabelRight + 1) - label.ink.width(), image.At(v.top));
    }
}

// A text placed by the left end of its ink and the top of its capitals.
void DrawText(Canvas& image, const QString& text, const TextStyle& style, int left, int capTop)
{
    const InkedText t = Render(text, style, 0, image.scale);
    Stamp(image, t.ink, image.At(left), image.At(capTop) - t.capTop);
}

// A text turned to read upwards, placed by the bottom of its first letter and the left of
// its capitals.
void DrawUpward(Canvas& image, const InkedText& t, int firstRow, int capLeft)
{
    const QImage turned = t.ink.transformed(QTransform().rotate(-90));
    Stamp(image, turned, image.At(capLeft) - t.capTop, image.At(firstRow + 1) - turned.height());
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("ChartPicture", text);
}

// The velocity title in German reads upwards from row 344; a translation of another length
// keeps its middle where the German one has it.
constexpr const char* VelocityTitle = QT_TRANSLATE_NOOP("ChartPicture", "Geschwindigkeit   (km/s)");
constexpr int VelocityTitleFirstRow = 344;

void DrawTitles(Canvas& image, bool mass)
{
    DrawText(image, Translated(QT_TRANSLATE_NOOP("ChartPicture", "Radius  (kpc)")), TitleStyle, 515, 497);
    constexpr int ValueTitleCapLeft = 10;
    if (mass) {
        // From row 369 up to row 94, with gaps of 10 pixels before the parenthesis and 6 at
        // the other blanks; a translation, spread wider than the German, widens them too.
        constexpr const char* massTitle = QT_TRANSLATE_NOOP("ChartPicture", "Masse (Milliarden Sonnenmassen)");
        const QString title = Translated(massTitle);
        const QStringList words = title.split(u' ');
        std::vector<int> gaps;
        for (qsizetype k = 1; k < words.size(); ++k)
            gaps.push_back(words[k].startsWith(u'(') ? 10 : 6);
        const std::vector<QString> spread(words.begin(), words.end());
        DrawUpward(image,
                   RenderSpread(spread, gaps, image.At(369 - 94 + 1), TitleStyle, title != QString::fromUtf8(massTitle),
                                image.scale),
                   369, ValueTitleCapLeft);
    } else {
        // Placed by the design's lengths, drawn at the scale.
        const int length = Render(Translated(VelocityTitle), TitleStyle).ink.width();
        const int germanLength = Render(QString::fromUtf8(VelocityTitle), TitleStyle).ink.width();
        DrawUpward(image, Render(Translated(VelocityTitle), TitleStyle, 0, image.scale),
                   VelocityTitleFirstRow - (germanLength - length) / 2, ValueTitleCapLeft);
    }
}

void DrawLegend(Canvas& image)
{
    DrawText(image, Translated(QT_TRANSLATE_NOOP("ChartPicture", "Disk = rot")), LegendStyle, 78, 20);
    DrawText(image, Translated(QT_TRANSLATE_NOOP("ChartPicture", "Halo = blau")), LegendStyle, 79, 38);
    DrawText(image, Translated(QT_TRANSLATE_NOOP("ChartPicture", "Gesamt = schwarz")), LegendStyle, 76, 57);
}

void DrawGalaxyName(Canvas& image, const GalaxyProfile& galaxy)
{
    const QString name = QString::fromUtf8(galaxy.name.data(), static_cast<qsizetype>(galaxy.name.size()));
    DrawText(image, name, NameStyle, 330, 21);
}

// A lone cap is four black pixels, x - 2 .. x + 1, centred on its bar within half a pixel.
// Caps in one row whose bars stand close together join into one line, centred on them, from
// two pixels left of the first bar to two right of the last. Every line has a half-tone pixel
// at either end.
void DrawCaps(Canvas& image, std::span<const ObservedPoint> points)
{
    std::map<int, std::vector<int>> capsByRow;
    for (const ObservedPoint& p : points) {
        if (p.bar) {
            capsByRow[p.bar->top].push_back(p.column);
            capsByRow[p.bar->bottom].push_back(p.column);
        }
    }
    for (auto& [row, columns] : capsByRow) {
        std::sort(columns.begin(), columns.end());
        for (std::size_t first = 0; first < columns.size();) {
            std::size_t last = first;
            while (last + 1 < columns.size() &&
                   columns[last + 1] - columns[last] <= CapJoinDistance)
                ++last;
            const int left = columns[first] - CapReach;
            const int right = columns[last] + (last == first ? CapReach - 1 : CapReach);
            Fill(image, left, row, right, row, Black);
            HalfTone(image, left - 1, row);
            HalfTone(image, right + 1, row);
            first = last + 1;
        }
    }
}

// At a scale other than 1 the diamond is drawn as one smooth shape of the same reach.
void DrawMarker(Canvas& image, const ObservedPoint& p)
{
    if (image.scale != 1) {
        const QPointF centre((p.column + 0.5) * image.scale, (p.row + 0.5) * image.scale);
        const qreal reach = (MarkerReach + 0.75) * image.scale;
        QPainter painter(&image.image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Navy));
        painter.drawPolygon(QPolygonF{centre + QPointF(0, -reach), centre + QPointF(reach, 0),
                                      centre + QPointF(0, reach), centre + QPointF(-reach, 0)});
        return;
    }
    for (int dy = -MarkerReach; dy <= MarkerReach; ++dy) {
        const int reach = MarkerReach - std::abs(dy);
        Fill(image, p.column - reach, p.row + dy, p.column + reach, p.row + dy, Navy);
        if (dy != 0) {
            MarkerEdge(image, p.column - reach - 1, p.row + dy);
            MarkerEdge(image, p.column + reach + 1, p.row + dy);
        }
    }
}

void DrawObservedPoints(Canvas& image, const GalaxyProfile& galaxy)
{
    const std::span<const ObservedPoint> points = ObservedPoints(galaxy);
    for (const ObservedPoint& p : points) {
        if (p.bar)
            Fill(image, p.column, p.bar->top, p.column, p.bar->bottom, Black);
    }
    DrawCaps(image, points);
    for (const ObservedPoint& p : points)
        DrawMarker(image, p);
}

// A velocity chart with the galaxy's name and points, or without a galaxy the mass chart.
QImage Draw(const ChartScale& scale, const GalaxyProfile* galaxy, const ChartBackground& background, qreal zoom)
{
    Canvas image{{}, zoom};
    image.image = QImage(image.At(ChartGeometry::PictureWidth), image.At(ChartGeometry::PictureHeight),
                         QImage::Format_RGB32);
    const int right = scale.frameRight;
    image.image.fill(White);
    Fill(image, right + 1, TopRow, ChartGeometry::PictureWidth - 1, BottomRow, StripWhite);
    Fill(image, LeftColumn + 1, TopRow + 1, right - 1, BottomRow - 1, background.plot);
    if (!galaxy)
        DrawGrid(image);
    DrawFrame(image, right);
    DrawTicks(image, scale.axisTop);
    DrawTickLabels(image, scale.axisTop);
    DrawTitles(image, !galaxy);
    if (galaxy) {
        DrawGalaxyName(image, *galaxy);
        DrawObservedPoints(image, *galaxy);
    } else {
        DrawLegend(image);
    }
    return image.image;
}

}  // namespace

std::span<const ChartBackground> ChartBackgrounds()
{
    static constexpr ChartBackground backgrounds[] = {{"designed", PlotGrey}, {"white", White}};
    return backgrounds;
}

QImage DrawVelocityChart(const GalaxyProfile& galaxy, const ChartBackground& background, qreal scale)
{
    return Draw(galaxy.velocityChart, &galaxy, background, scale);
}

QImage DrawMassChart(const ChartBackground& background, qreal scale)
{
    return Draw(MassChartScale, nullptr, background, scale);
}

QImage DrawChart(const GalaxyProfile& galaxy, CurveMode mode, const ChartBackground& background, qreal scale)
{
    return mode == CurveMode::Velocity ? DrawVelocityChart(galaxy, background, scale)
                                       : DrawMassChart(background, scale);
}
