// SPDX-License-Identifier: GPL-3.0-or-later
#include "GalaxyCollage.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using std::numbers::pi;

constexpr int Gutter = 2;         // px between the cells
constexpr int StripHeight = 30;   // px, the note across the top
constexpr int CellWidth = (collage::Width - Gutter) / collage::Columns;
constexpr int CellHeight = (collage::Height - StripHeight - Gutter) / collage::Rows;

// One angular scale for all four, so that apparent sizes compare as on the sky.
constexpr double PixelsPerArcminute = 20;
constexpr double ArcminutesPerMilliradian = 180 * 60 / pi / 1000;
constexpr double ScaleBarArcminutes = 5;

constexpr double CaptionClearance = 10;  // px the galaxy sits off centre, away from its caption

// Intrinsic thickness of a disk (height over length): keeps the most inclined one from
// collapsing to a line.
constexpr double DiskThickness = 0.12;
constexpr double BulgeRadius = 0.2;        // in disk scale lengths
constexpr double BulgeFlattening = 0.7;    // intrinsic axis ratio
constexpr double BulgeReach = 12;          // bulge radii beyond which its light is nil
constexpr double DiskEdge = 4.5;           // disk scale lengths where the disk is cut off softly
constexpr double Exposure = 2.2;           // linear light to screen

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb operator*(Rgb c, double k)
{
    return {static_cast<float>(c.r * k), static_cast<float>(c.g * k), static_cast<float>(c.b * k)};
}

Rgb& operator+=(Rgb& a, Rgb b)
{
    a.r += b.r;
    a.g += b.g;
    a.b += b.b;
    return a;
}

constexpr Rgb SkyLight{0.0012f, 0.0016f, 0.0032f};
constexpr Rgb OldStars{1.00f, 0.80f, 0.58f};
constexpr Rgb YoungStars{0.45f, 0.62f, 1.00f};
constexpr Rgb BulgeStars{1.00f, 0.78f, 0.50f};
constexpr Rgb IonisedGas{1.00f, 0.50f, 0.72f};
constexpr Rgb BlueClusters{0.66f, 0.78f, 1.00f};

// Deterministic everywhere: own generator and hash, no library distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    double Gaussian()
    {
        const double u = std::max(Uniform(), 1e-300);
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * pi * Uniform());
    }

private:
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

double Lattice(std::int64_t x, std::int64_t y, std::uint32_t seed)
{
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x8da6b343u)
        ^ (static_cast<std::uint32_t>(y) * 0xd8163841u);
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h * (1.0 / 4294967296.0);
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const double tx = SmoothStep(0, 1, x - fx);
    const double ty = SmoothStep(0, 1, y - fy);
    const double top = std::lerp(Lattice(ix, iy, seed), Lattice(ix + 1, iy, seed), tx);
    const double bottom = std::lerp(Lattice(ix, iy + 1, seed), Lattice(ix + 1, iy + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

// Fractal noise in [0, 1], features about one unit across and, octave by octave, finer.
double Fractal(double x, double y, std::uint32_t seed, int octaves = 4)
{
    double sum = 0, amplitude = 0.5, norm = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += amplitude * ValueNoise(x, y, seed + 7919u * octave);
        norm += amplitude;
        x = 2.03 * x + 17.1;
        y = 2.03 * y - 9.7;
        amplitude *= 0.5;
    }
    return sum / norm;
}

// Linear light of one cell, added up before it is mapped to screen colours.
class Film {
public:
    Film(int width, int height)
        : width_(width), height_(height), light_(static_cast<std::size_t>(width) * height, SkyLight)
    {
    }

    Rgb& At(int x, int y) { return light_[y * width_ + x]; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // A round Gaussian spot of total brightness `flux` centred at (x, y).
    void Spot(double x, double y, double sigma, Rgb colour, double flux)
    {
        const int reach = static_cast<int>(std::ceil(3 * sigma));
        const int cx = static_cast<int>(std::floor(x));
        const int cy = static_cast<int>(std::floor(y));
        const double peak = flux / (2 * pi * sigma * sigma);
        for (int py = std::max(0, cy - reach); py <= std::min(height_ - 1, cy + reach); ++py)
            for (int px = std::max(0, cx - reach); px <= std::min(width_ - 1, cx + reach); ++px) {
                const double dx = px + 0.5 - x;
                const double dy = py + 0.5 - y;
                const double fall = std::exp(-(dx * dx + dy * dy) / (2 * sigma * sigma));
                At(px, py) += colour * (peak * fall);
            }
    }

    void Develop(QImage& image, QPoint origin) const
    {
        const ToneCurve& curve = Tones();
        for (int y = 0; y < height_; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(origin.y() + y)) + origin.x();
            for (int x = 0; x < width_; ++x) {
                const Rgb& c = light_[y * width_ + x];
                line[x] = qRgb(curve.Screen(c.r), curve.Screen(c.g), curve.Screen(c.b));
            }
        }
    }

private:
    // Soft saturation, then a display gamma; tabulated over the square root of the light,
    // which spaces the entries finely where the gamma is steep.
    class ToneCurve {
    public:
        ToneCurve()
        {
            for (std::size_t i = 0; i < screen_.size(); ++i) {
                const double linear = Square(static_cast<double>(i) / Steps);
                const double exposed = 1 - std::exp(-Exposure * linear);
                screen_[i] = static_cast<int>(std::lround(255 * std::pow(exposed, 1 / 2.2)));
            }
        }
        int Screen(float linear) const
        {
            const double root = std::sqrt(std::clamp(static_cast<double>(linear), 0.0, MaxLight));
            return screen_[static_cast<std::size_t>(std::lround(root * Steps))];
        }

    private:
        static constexpr double MaxLight = 4;  // beyond this everything is white
        static constexpr int Steps = 2048;     // per unit of the square root
        static double Square(double x) { return x * x; }
        std::array<int, 2 * Steps + 1> screen_{};
    };

    static const ToneCurve& Tones()
    {
        static const ToneCurve curve;
        return curve;
    }

    int width_, height_;
    std::vector<Rgb> light_;
};

void Stars(Film& film, Random& random)
{
    constexpr double PixelsPerStar = 700;
    const int count = static_cast<int>(film.Width() * film.Height() / PixelsPerStar);
    for (int i = 0; i < count; ++i) {
        const double x = random.Uniform(0, film.Width());
        const double y = random.Uniform(0, film.Height());
        // Many faint, few bright.
        const double flux = 0.02 + 0.9 * std::pow(random.Uniform(), 9);
        const double warmth = random.Uniform();
        const Rgb colour{static_cast<float>(0.75 + 0.25 * warmth), 0.85f,
                         static_cast<float>(1.0 - 0.3 * warmth)};
        film.Spot(x, y, 0.55 + 0.5 * flux, colour, flux);
    }
}

// Where the galaxy's plane lies on the picture.
struct Projection {
    double centreX, centreY;
    double scale;                  // px per disk scale length
    double majorX, majorY;         // unit vector of the major axis on the picture
    double minorX, minorY;         // unit vector of the minor axis on the picture
    double squash;                 // apparent minor/major ratio of the disk
    double tilt;                   // tan of the inclination

    Projection(const GalaxyIllustration& galaxy, double cx, double cy)
        : centreX(cx), centreY(cy)
    {
        const double arcminutes =
            galaxy.diskScaleKpc / galaxy.distanceMpc * ArcminutesPerMilliradian;
        scale = arcminutes * PixelsPerArcminute;
        const double pa = galaxy.positionAngleDeg * pi / 180;
        // North up and east to the left, as on the sky.
        majorX = -std::sin(pa);
        majorY = -std::cos(pa);
        minorX = std::cos(pa);
        minorY = -std::sin(pa);
        const double inclination = galaxy.inclinationDeg * pi / 180;
        squash = std::hypot(std::cos(inclination), DiskThickness * std::sin(inclination));
        tilt = std::tan(inclination);
    }

    // A point of the plane, in disk scale lengths from the centre, on the picture.
    QPointF ToPicture(double planeX, double planeY) const
    {
        const double along = planeX * scale;
        const double across = planeY * squash * scale;
        return {centreX + along * majorX + across * minorX,
                centreY + along * majorY + across * minorY};
    }

    // A picture point's offsets along the major and the minor axis, in disk scale lengths.
    std::pair<double, double> AxisOffsets(double x, double y) const
    {
        const double dx = x - centreX;
        const double dy = y - centreY;
        return {(dx * majorX + dy * majorY) / scale, (dx * minorX + dy * minorY) / scale};
    }
};

// Both arms share this phase: zero along an arm's ridge. `winding` is 1 / tan(pitch).
double ArmPhase(double radius, double angle, double winding, double offset)
{
    return 2 * (angle - std::log(radius) * winding - offset);
}

void Galaxy(Film& film, const GalaxyIllustration& galaxy, const Projection& p, Random& random)
{
    const double winding = 1 / std::tan(galaxy.pitchDeg * pi / 180);
    const double armOffset = random.Uniform(0, pi);
    const std::uint32_t clumpSeed = galaxy.seed * 2654435761u;
    const std::uint32_t warpSeed = clumpSeed + 101u;
    const std::uint32_t dustSeed = clumpSeed + 202u;
    const double bulgeSquash = std::hypot(p.squash, BulgeFlattening);
    const double dustColumn = 1 / std::max(p.squash, 0.35);  // longer paths through a tilted disk

    for (int py = 0; py < film.Height(); ++py)
        for (int px = 0; px < film.Width(); ++px) {
            const auto [along, across] = p.AxisOffsets(px + 0.5, py + 0.5);
            // In the galaxy's plane, the major axis along x.
            const double x = along;
            const double y = across / p.squash;
            const double radius = std::max(std::hypot(x, y), 1e-3);
            if (radius > DiskEdge + 2)
                continue;
            const double angle = std::atan2(y, x);

            const double edge = 1 / (1 + std::exp((radius - DiskEdge) / 0.6));
            const double armsZone = SmoothStep(0.3, 1.2, radius);
            const double warp = 0.6 * (Fractal(0.9 * x, 0.9 * y, warpSeed, 2) - 0.5);
            const double phase = ArmPhase(radius, angle, winding, armOffset) + warp;
            const double crest = 0.5 + 0.5 * std::cos(phase);
            const double ridge = crest * crest * crest;
            const double texture = Fractal(3.0 * x, 3.0 * y, clumpSeed);
            const double clumps = 0.1 + 1.9 * texture * texture;
            const double arms = galaxy.armContrast * armsZone * ridge * clumps;

            // Dust lanes on the inner, concave side of the arms, and a diffuse layer inside.
            const double trough = 0.5 + 0.5 * std::cos(phase - 0.7);
            const double trough2 = trough * trough;
            const double trough4 = trough2 * trough2;
            const double patches =
                std::clamp(1.8 * Fractal(2.4 * x, 2.4 * y, dustSeed) - 0.35, 0.0, 1.5);
            // Powers of one exponential: exp(-0.75 r) and exp(-1.25 r).
            const double quarter = std::exp(-0.25 * radius);
            const double young = quarter * quarter * quarter;
            const double old = young * quarter * quarter;
            const double depth = (1.2 * galaxy.armContrast * trough4 * trough4 * armsZone * patches
                                  + 0.3 * young)
                * edge * dustColumn;

            // Old stars sit further in than the young ones that light up the arms.
            Rgb light = OldStars * (old * edge * (0.6 + 0.35 * texture));
            light += YoungStars * (young * edge * (0.08 + 1.8 * arms));
            // Dust dims blue light more than red.
            const double blue = std::exp(-depth);
            const double red = std::exp(-0.7 * depth);
            light.r *= static_cast<float>(red);
            light.g *= static_cast<float>(std::sqrt(red * blue));
            light.b *= static_cast<float>(blue);

            // The bulge: light from behind the disk plane passes the dust, light from in
            // front does not; which part lies behind depends on the side of the major axis.
            const double bulgeRadius = std::hypot(along, across / bulgeSquash) / BulgeRadius;
            if (bulgeRadius < BulgeReach) {
                const double bulge = 5.0 * std::exp(-2.2 * std::pow(bulgeRadius, 0.8));
                const double behind = 0.5 * (1 - std::tanh(2.5 * across * p.tilt / BulgeRadius));
                light += BulgeStars * (bulge * (1 - behind + behind * blue));
            }

            film.At(px, py) += light;
        }

    // Star-forming knots strung along the outer side of the arms.
    const int knots = static_cast<int>(70 * std::pow(p.scale / 20, 1.3) * galaxy.armContrast + 15);
    for (int i = 0; i < knots; ++i) {
        const double radius = 0.8 + 3.2 * std::pow(random.Uniform(), 1.3);
        const int arm = i % 2;
        const double angle = std::log(radius) * winding + armOffset + arm * pi
            - 0.12 + 0.14 * random.Gaussian();
        const QPointF at = p.ToPicture(radius * std::cos(angle), radius * std::sin(angle));
        const double flux = 2.2 * std::exp(-radius / 2.2) * std::pow(random.Uniform(0.25, 1), 2)
            * p.scale / 20;
        const Rgb colour = random.Uniform() < 0.5 ? IonisedGas : BlueClusters;
        film.Spot(at.x(), at.y(), std::max(0.7, 0.035 * p.scale), colour, flux);
    }
}

QFont CaptionFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

const QColor CaptionColour(242, 242, 242);
const QColor DetailColour(196, 202, 212);
const QColor ShadowColour(0, 0, 0, 200);
const QColor StripColour(30, 34, 42);
const QColor GutterColour(70, 74, 84);

// A galaxy whose major axis runs from top left to bottom right leaves the bottom-left corner
// free for its caption; the others leave the top-left corner free.
bool DescendsToTheRight(const GalaxyIllustration& galaxy)
{
    return std::sin(2 * galaxy.positionAngleDeg * pi / 180) > 0;
}

void ShadowedText(QPainter& painter, QPointF at, const QString& text)
{
    painter.setPen(ShadowColour);
    painter.drawText(at + QPointF(1, 1), text);
    painter.setPen(CaptionColour);
    painter.drawText(at, text);
}

void Caption(QPainter& painter, QRect cell, const GalaxyIllustration& galaxy)
{
    constexpr int Margin = 14;
    const QFont nameFont = CaptionFont(21, true);
    const QFont distanceFont = CaptionFont(15, false);
    const int nameAscent = QFontMetrics(nameFont).ascent();
    const int lineGap = 21;
    const double nameBaseline = DescendsToTheRight(galaxy)
        ? cell.bottom() - Margin - lineGap
        : cell.top() + Margin + nameAscent;
    painter.setFont(nameFont);
    ShadowedText(painter, QPointF(cell.left() + Margin, nameBaseline), galaxy.name);
    painter.setFont(distanceFont);
    ShadowedText(painter, QPointF(cell.left() + Margin, nameBaseline + lineGap),
                 QCoreApplication::translate("GalaxyCollage", galaxy.distance));
}

// The strip across the top: what the pictures are, and the angular scale they share.
void Strip(QPainter& painter)
{
    constexpr int Margin = 14;
    const QRect strip(0, 0, collage::Width, StripHeight);
    painter.fillRect(strip, StripColour);

    const QFont noteFont = CaptionFont(16, true);
    const QFont detailFont = CaptionFont(14, false);
    painter.setFont(noteFont);
    painter.setPen(CaptionColour);
    const QRect text = strip.adjusted(Margin, 0, -Margin, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, CollageNote());
    painter.setFont(detailFont);
    painter.setPen(DetailColour);
    const int noteWidth = QFontMetrics(noteFont).horizontalAdvance(CollageNote());
    painter.drawText(text.adjusted(noteWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QCoreApplication::translate("GalaxyCollage", "  ·  Neigung, Lage und Größe wie am Himmel"));

    const QString scaleLabel = QCoreApplication::translate("GalaxyCollage", "%1 Bogenminuten").arg(ScaleBarArcminutes);
    const double length = ScaleBarArcminutes * PixelsPerArcminute;
    const double right = strip.right() - Margin;
    const double left = right - length;
    const double y = strip.center().y() + 0.5;
    painter.drawText(QRectF(0, strip.top(), left - 10, StripHeight),
                     Qt::AlignRight | Qt::AlignVCenter, scaleLabel);
    painter.setPen(QPen(DetailColour, 1.5));
    painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.drawLine(QPointF(left, y - 5), QPointF(left, y + 5));
    painter.drawLine(QPointF(right, y - 5), QPointF(right, y + 5));
}

}  // namespace

const std::array<GalaxyIllustration, collage::Columns * collage::Rows>& CollageGalaxies()
{
    // name, caption, distance (Mpc), R_D (kpc), inclination, position angle, arm pitch (°),
    // arm contrast, seed
    static const std::array<GalaxyIllustration, collage::Columns * collage::Rows> galaxies{{
        {QStringLiteral("NGC 3198"), QT_TRANSLATE_NOOP("GalaxyCollage", "30,5 Millionen Lichtjahre"),
         9.36, 2.63, 70, 35, 24, 0.85, 3198},
        {QStringLiteral("NGC 6503"), QT_TRANSLATE_NOOP("GalaxyCollage", "19,4 Millionen Lichtjahre"),
         5.94, 1.72, 74, 123, 28, 0.6, 6503},
        {QStringLiteral("NGC 2403"), QT_TRANSLATE_NOOP("GalaxyCollage", "10,6 Millionen Lichtjahre"),
         3.25, 2.05, 63, 124, 30, 0.7, 2403},
        {QStringLiteral("NGC 2903"), QT_TRANSLATE_NOOP("GalaxyCollage", "20,9 Millionen Lichtjahre"),
         6.40, 2.0, 65, 17, 21, 0.95, 2903},
    }};
    return galaxies;
}

QRect CollageCell(std::size_t index)
{
    const int column = static_cast<int>(index) % collage::Columns;
    const int row = static_cast<int>(index) / collage::Columns;
    return {column * (CellWidth + Gutter), StripHeight + row * (CellHeight + Gutter), CellWidth,
            CellHeight};
}

QString CollageNote()
{
    return QCoreApplication::translate("GalaxyCollage", "Computergrafik, keine Fotografie");
}

QImage DrawGalaxyCollage()
{
    QImage image(collage::Width, collage::Height, QImage::Format_RGB32);
    image.fill(GutterColour);
    const auto& galaxies = CollageGalaxies();
    for (std::size_t i = 0; i < galaxies.size(); ++i) {
        const GalaxyIllustration& galaxy = galaxies[i];
        Random random(galaxy.seed);
        Film film(CellWidth, CellHeight);
        Stars(film, random);
        const double shift = DescendsToTheRight(galaxy) ? -CaptionClearance : CaptionClearance;
        Galaxy(film, galaxy, Projection(galaxy, CellWidth / 2.0, CellHeight / 2.0 + shift), random);
        film.Develop(image, CollageCell(i).topLeft());
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Strip(painter);
    for (std::size_t i = 0; i < galaxies.size(); ++i)
        Caption(painter, CollageCell(i), galaxies[i]);
    return image;
}
