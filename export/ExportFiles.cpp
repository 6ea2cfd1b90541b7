// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFiles.h"

#include "ChartLegend.h"
#include "ChartPicture.h"
#include "ChartView.h"
#include "Fill.h"
#include "NumberWriters.h"
#include "OutputSet.h"
#include "SparcCatalogue.h"
#include "Texts.h"

#include <QApplication>
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Why the gas of the classroom galaxy cannot be read.
std::string MissingGasText(const GalaxyProfile& galaxy)
{
    // Two cases are told apart: the catalogue as a whole failed to load, and the message names the
    // file and its failure; or it loaded, and only this galaxy's file is absent from the data
    // folder.
    const CatalogueLoad& catalogue = SparcCatalogue();
    if (catalogue.failure)
        return Fill(QCoreApplication::translate("Export", "--gas: SPARC-Daten: %1"),
                    {RotmodFailureText(catalogue.failedFile, *catalogue.failure)});
    return Fill(QCoreApplication::translate("Export", "--gas: die SPARC-Datei von %1 fehlt in \"%2\""),
                {galaxy.sparcName, SparcDataDirectory().string()});
}

}  // namespace

// In the order of the window: the best fit, then "MOND anpassen", which gives MOND its own disk
// and switches the MOND curve on.
std::optional<ExportData> ComputeExport(const ExportOptions& o, std::string& error)
{
    ClassroomSetting setting;
    // A ready-made setting is taken over whole, and the options that would build one are ignored,
    // except the separator, which is applied to both kinds below.
    if (o.setting) {
        setting = *o.setting;
    } else {
        setting.galaxy = o.galaxy;
        setting.gas = o.gas;
        // GasOf() works on the setting, so galaxy and gas have to be filled in first. Returning
        // here spares the fits and the snapshot.
        if (o.gas && !GasOf(setting)) {
            error = MissingGasText(*o.galaxy);
            return std::nullopt;
        }
        // An explicit halo or explicit positions win; the preset fills in whichever of the two is
        // missing.
        setting.profile = o.halo.value_or(PresetProfile(o.preset));
        setting.positions = o.positions.value_or(Preset(*o.galaxy, o.preset));
        // The pointers let entry k of o.physical replace one slider of the preset and leave the
        // others alone. There are four, so o.physical must not hold more entries.
        int* sliders[] = {&setting.positions.p1, &setting.positions.p2, &setting.positions.p3, &setting.positions.p4};
        for (std::size_t k = 0; k < o.physical.size(); ++k) {
            if (o.physical[k])
                *sliders[k] = o.physical[k]->position;
        }
        // The fit receives the setting with profile, gas and positions already in place, and its
        // result then replaces all four positions.
        if (o.bestFit) {
            setting.bestFit = BestFitRecord(setting);
            setting.positions = setting.bestFit->positions;
        }
        // This runs after the best fit and so starts from its positions. The record is stored
        // beside them and does not overwrite them, which lets the dark-matter curves keep their
        // own disk.
        if (o.mondFit)
            setting.mondFit = MondFitRecord(setting);
        setting.mode = o.mode;
        setting.components = o.components;
        setting.mond = o.mond || o.mondFit;
    }
    setting.separator = o.separator;

    // Only the snapshot is computed in the initialiser. The other members start empty and are
    // derived from it below, so all outputs describe the same state.
    ExportData d{Snapshot(setting), {}, {}, {}, {}};
    DrawCurves(d.shot.curves, d.drawing);
    d.samples = Samples(d.shot);
    for (const Notice notice : d.shot.notices)
        d.notices.push_back(NoticeText(notice));
    for (std::size_t k = 0; k < o.physical.size(); ++k) {
        // The rounding note pairs the value asked for with the parameter text of the snapshot, so
        // it can be worded only once the snapshot exists.
        if (o.physical[k])
            d.roundings.push_back(PhysicalRoundingText(k, *o.physical[k], d.shot.texts.parameters[k]));
    }
    return d;
}

std::string JsonString(std::string_view text)
{
    // Quotes, backslashes and control characters are escaped. Bytes of multi-byte UTF-8 characters
    // pass through unchanged, so the result is valid UTF-8 whenever the input is.
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

namespace {

// Model curves hold velocities in m/s, while the observed tables are written in km/s. The long
// double type keeps the division in the precision of the samples.
constexpr long double MetresPerKilometre = 1000;

std::string JsonFit(const std::optional<FitQuality>& fit)
{
    if (!fit)
        return "null";
    return "{\"points\": " + std::to_string(fit->points) + ", \"chi2\": " + JsonAllDigits(fit->chi2) +
           ", \"reduced_chi2\": " + JsonAllDigits(fit->chi2PerPoint) + "}";
}

// The sliders a fit left at the end of their range, by the names the JSON and the summary have
// always given them: "ScrollBar1".
std::vector<std::string> SlidersAtBound(const std::array<bool, 4>& atBound)
{
    std::vector<std::string> names;
    // Sliders are numbered from 1, so a bound reached at index 1 is reported as "ScrollBar2".
    for (std::size_t k = 0; k < atBound.size(); ++k) {
        if (atBound[k])
            names.push_back("ScrollBar" + std::to_string(k + 1));
    }
    return names;
}

// "MOND anpassen": the MOND curve's χ² at the positions found with N − 2 degrees of freedom,
// and the sliders it left at the end of their range.
std::string JsonMondBestFit(const FitRecord& fitted, const FitQuality& quality)
{
    // The reduced value can be absent, and the key is then written as null rather than left out.
    // The degrees of freedom are the points less the fitted parameters: 20 points and 2 parameters
    // give 18.
    const std::optional<double> reduced = ReducedChi2(quality, MondFitParameters);
    const SliderPositions& p = fitted.positions;
    std::string out = "{\"points\": " + std::to_string(quality.points) + ", \"chi2\": " + JsonAllDigits(quality.chi2) +
                      ", \"dof\": " + std::to_string(quality.points - MondFitParameters) +
                      ", \"reduced_chi2\": " + (reduced ? JsonAllDigits(*reduced) : "null") + ", \"positions\": [" +
                      std::to_string(p.p1) + ", " + std::to_string(p.p2) + ", " + std::to_string(p.p3) + ", " +
                      std::to_string(p.p4) + "], \"at_bound\": [";
    const std::vector<std::string> atBound = SlidersAtBound(fitted.atBound);
    for (std::size_t k = 0; k < atBound.size(); ++k)
        out += (k ? ", " : "") + JsonString(atBound[k]);
    return out + "]}";
}

}  // namespace

bool WantsPicture(int argc, char** argv)
{
    // The raw arguments are scanned because the kind of application has to be known before Qt
    // starts. Both "--png" and "--png=chart.png" match, but "--pngx" does not: after the option's
    // name only the end or an equals sign counts.
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        for (const std::string_view option : {"--png", "--svg", "--pdf"}) {
            if (a == option || (a.starts_with(option) && a.substr(option.size()).starts_with('=')))
                return true;
        }
    }
    return false;
}

ExportApplication::ExportApplication(bool pictures)
{
    // argc_ is still 1 here, so Qt sees the program name alone. Qt keeps using argc_ and the
    // argument array, which is why they are members declared before application_ and outlive it.
    if (!pictures) {
        application_ = std::make_unique<QCoreApplication>(argc_, arguments_.data());
        return;
    }
    // An empty variable is treated like an unset one. mkdtemp() replaces the six X in place and
    // creates a folder only this user can enter. The path is remembered only once the variable
    // points to it, so the destructor undoes just what was done here. All this must precede the
    // QApplication, which reads the variable.
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); !set || !*set) {
        std::string pattern = (std::filesystem::temp_directory_path() / "rotationskurven-export-XXXXXX").string();
        if (::mkdtemp(pattern.data()) && ::setenv("XDG_RUNTIME_DIR", pattern.c_str(), 1) == 0)
            runtimeFolder_ = pattern;
    }
    // Raising the count from 1 to 3 reveals "-platform offscreen" to Qt. The command line takes
    // precedence over QT_QPA_PLATFORM, so the environment cannot select a platform that needs a
    // display.
    argc_ = 3;
    application_ = std::make_unique<QApplication>(argc_, arguments_.data());
}

ExportApplication::~ExportApplication()
{
    // The application goes first, as it may use the runtime folder until it ends. With no folder
    // of its own, the run leaves the environment untouched.
    application_.reset();
    if (runtimeFolder_.empty())
        return;
    ::unsetenv("XDG_RUNTIME_DIR");
    // With an error code remove_all() reports failure instead of throwing, and an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(runtimeFolder_, ignored);
}

std::string PngOf(const std::function<QImage()>& draw)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension from which Qt could infer it.
    draw().save(&buffer, "PNG");
    return bytes.toStdString();
}

namespace {

std::vector<LegendEntry> Legend(const ExportOptions& o, const ExportData& d)
{
    return o.legend ? LegendEntries(d.shot.curves, d.shot.setting.mode == CurveMode::Velocity)
                    : std::vector<LegendEntry>();
}

QImage Picture(const ExportOptions& o, const ExportData& d)
{
    const ClassroomSetting& set = d.shot.setting;
    // The background is dereferenced here, so the options must carry one whenever a picture is
    // asked for.
    return DrawChart(*set.galaxy, set.mode, *o.background);
}

std::string PngBytes(const ExportOptions& o, const ExportData& d)
{
    return PngOf([&] {
        // The curves come from the recorded drawing, the same one that the SVG and PDF use, so the
        // three formats show the same lines.
        const QImage chart = ChartWithCurves(Picture(o, d), d.drawing);
        return o.legend ? WithLegend(chart, Legend(o, d)) : chart;
    });
}

// The picture behind the curves, the curves as lines and the legend as text, on a device of
// the chart's pixels.
void PaintVector(QPainter& painter, const ExportOptions& o, const ExportData& d)
{
    const QImage picture = Picture(o, d);
    painter.drawImage(0, 0, picture);
    painter.save();
    // Recorded curve coordinates count from the corner of the plot area, while the picture and the
    // legend count from the corner of the page. The translation is therefore confined between
    // save() and restore().
    painter.translate(ChartGeometry::PlotLeft, ChartGeometry::PlotTop);
    PaintCurvesWithPainter(painter, d.drawing);
    painter.restore();
    // The legend's band begins directly below the picture and fills the extra height that
    // VectorSize() adds under the same condition.
    if (o.legend)
        PaintLegend(painter, QRect(0, picture.height(), picture.width(), LegendBandHeight), Legend(o, d));
}

QSize VectorSize(const ExportOptions& o)
{
    return {ChartGeometry::PictureWidth, ChartGeometry::PictureHeight + (o.legend ? LegendBandHeight : 0)};
}

std::string SvgBytes(const ExportOptions& o, const ExportData& d)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    // The buffer is not opened here; the generator opens a closed device itself when painting
    // begins.
    svg.setOutputDevice(&buffer);
    svg.setSize(VectorSize(o));
    // With the view box equal to the size, one unit of the drawing is one pixel of the chart.
    svg.setViewBox(QRect(QPoint(), VectorSize(o)));
    // The name is passed with its length, since it need not be null-terminated.
    svg.setTitle(QString::fromUtf8(d.shot.setting.galaxy->name.data(),
                                   static_cast<qsizetype>(d.shot.setting.galaxy->name.size())));
    QPainter painter(&svg);
    PaintVector(painter, o, d);
    // The generator writes the document out when painting ends, so the bytes must not be read
    // before this call.
    painter.end();
    return bytes.toStdString();
}

std::string PdfBytes(const ExportOptions& o, const ExportData& d)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // One point a pixel: the page is the chart's size.
        constexpr int PointsPerInch = 72;
        // The enclosing block ends before the bytes are read: the painter is destroyed first, then
        // the writer, and only then is the PDF complete in the buffer.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(PointsPerInch);
        pdf.setPageSize(QPageSize(VectorSize(o), QPageSize::Point));
        // Without margins the painter's origin is the corner of the page, and the chart fills it
        // exactly.
        pdf.setPageMargins(QMarginsF());
        QPainter painter(&pdf);
        PaintVector(painter, o, d);
    }
    return bytes.toStdString();
}

}  // namespace

namespace {

// "observed": every point with its value and error as read from the chart, and the model's
// curves at its radius.
std::string JsonObserved(const ExportData& d)
{
    // Index k runs over the points and over the values of each curve alike, so every curve must
    // have one value per point.
    const ObservedTable table = ObservedCurves(d.shot);
    std::string out = "  \"observed\": [";
    for (std::size_t k = 0; k < table.points.size(); ++k) {
        const ObservedPoint& p = table.points[k];
        out += std::string(k ? "," : "") + "\n    {\"radius_kpc\": " + JsonNumber(p.radius) +
               ", \"velocity_km_s\": " + JsonNumber(p.velocity) +
               ", \"error_km_s\": " + (p.error ? JsonNumber(*p.error) : "null") + ", \"model_km_s\": {";
        // The model values form an object keyed by curve name. A point without an error bar still
        // has its error key, set to null.
        for (std::size_t c = 0; c < table.curves.size(); ++c)
            out += (c ? ", " : "") + JsonString(table.curves[c].name) + ": " +
                   JsonNumber(static_cast<double>(table.curves[c].values[k] / MetresPerKilometre));
        out += "}}";
    }
    // Without points the brackets close on the same line, as an empty list.
    return out + (table.points.empty() ? "" : "\n  ") + "],\n";
}

}  // namespace

std::string JsonText(const ExportData& d, bool observed)
{
    const ClassroomSetting& set = d.shot.setting;
    std::ostringstream out;
    // Every section but the last ends with a comma and a line break. Optional sections can thus be
    // left out without upsetting the syntax, provided the notices, which are always written, stay
    // at the end.
    out << "{\n  \"galaxy\": " << JsonString(set.galaxy->name) << ",\n";
    out << "  \"positions\": [" << set.positions.p1 << ", " << set.positions.p2 << ", "
        << set.positions.p3 << ", " << set.positions.p4 << "],\n";
    out << "  \"halo\": \"" << Entry(set.profile).keyword << "\",\n";
    out << "  \"mode\": \"" << (set.mode == CurveMode::Velocity ? "velocity" : "mass") << "\",\n";
    out << "  \"components\": " << (set.components ? "true" : "false") << ",\n";
    const DisplayTexts& t = d.shot.texts;
    out << "  \"texts\": {";
    // The keys do not follow the order of the texts: Edit5 and Edit8 are the masses of disk and
    // halo, Edit6 and Edit7 the shares of halo and disk. Swapping entries would still give valid
    // JSON, with wrong values.
    const std::pair<const char*, const std::string*> boxes[] = {
        {"Edit1", &t.parameters[0]}, {"Edit2", &t.parameters[1]}, {"Edit3", &t.parameters[2]},
        {"Edit4", &t.parameters[3]}, {"Edit5", &t.masses.disk},   {"Edit6", &t.shares.halo},
        {"Edit7", &t.shares.disk},   {"Edit8", &t.masses.halo}};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
        out << (k ? ", " : "") << '"' << boxes[k].first << "\": " << JsonString(*boxes[k].second);
    out << "},\n";
    out << "  \"bars\": {\"Shape1\": " << d.shot.bars.halo << ", \"Shape2\": " << d.shot.bars.disk << "},\n";
    // The gas has a section of its own, present only when the setting includes it; the eight boxes
    // above are the same with and without gas.
    if (set.gas) {
        out << "  \"gas\": {\"mass\": " << JsonString(t.masses.gas) << ", \"share\": " << JsonString(t.shares.gas)
            << ", \"bar\": " << d.shot.bars.gas << "},\n";
    }
    out << "  \"curves\": [";
    for (std::size_t k = 0; k < d.shot.curves.size(); ++k) {
        const Curve& c = d.shot.curves[k];
        out << (k ? "," : "") << "\n    {\"name\": " << JsonString(c.name) << ", \"pen\": {\"width\": "
            << c.pen.width << ", \"color\": \"" << HexColour(c.pen.rgb) << "\"}, \"first\": " << c.first
            << ", \"rows\": [";
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            out << (i ? ", " : "") << c.rows[i];
        out << "]}";
    }
    out << (d.shot.curves.empty() ? "" : "\n  ") << "],\n";
    out << "  \"fit\": " << JsonFit(d.shot.total.quality) << ",\n";
    // The key is missing altogether without a MOND line. The long form with positions and bounds
    // needs both a fit record and a quality; otherwise the plain form is written, which is null
    // without a quality.
    if (const std::optional<FitLine>& mond = d.shot.mond) {
        out << "  \"mond_fit\": "
            << (set.mondFit && mond->quality ? JsonMondBestFit(*set.mondFit, *mond->quality) : JsonFit(mond->quality))
            << ",\n";
    }
    if (observed)
        out << JsonObserved(d);
    out << "  \"notices\": [";
    for (std::size_t k = 0; k < d.notices.size(); ++k)
        out << (k ? ", " : "") << JsonString(d.notices[k]);
    out << "]\n}\n";
    return out.str();
}

std::string CsvText(const ExportData& d, const std::string& separator)
{
    const ClassroomSetting& set = d.shot.setting;
    // A comma as decimal separator needs another field delimiter, as spreadsheets expect.
    const char delimiter = separator == "," ? ';' : ',';
    std::ostringstream out;
    out << "radius_kpc";
    // The unit in the heading follows the mode, as do the values, which are divided by the unit of
    // that mode's chart.
    for (const CurveSamples& c : d.samples)
        out << delimiter << c.name << (set.mode == CurveMode::Velocity ? "_km_s" : "_1e9_msun");
    out << '\n';
    // Values in the chart's unit: km/s, or billions of solar masses.
    const long double unit = ChartFor(*set.galaxy, set.mode).scale.unit;
    // Rows start at sample 1, so the centre is not listed.
    for (int i = 1; i <= ChartGeometry::LastSample; ++i) {
        out << Localised(ChartGeometry::ColumnKpc(i), separator);
        for (const CurveSamples& c : d.samples) {
            out << delimiter;
            // A curve that begins later leaves its earlier fields empty, which keeps the columns
            // aligned. With first = 3, rows 1 and 2 are blank and row 3 takes values[0]; the
            // values must reach up to LastSample.
            if (i >= c.first)
                out << Localised(c.values[i - c.first] / unit, separator);
        }
        out << '\n';
    }
    return out.str();
}

std::string ObservedCsvText(const ExportData& d, const std::string& separator)
{
    // The same rule as in CsvText(): with a decimal comma, a field such as 12,5 would otherwise
    // split in two.
    const char delimiter = separator == "," ? ';' : ',';
    const ObservedTable table = ObservedCurves(d.shot);
    std::ostringstream out;
    out << "radius_kpc" << delimiter << "velocity_km_s" << delimiter << "error_km_s";
    for (const CurveSamples& c : table.curves)
        out << delimiter << c.name << "_km_s";
    out << '\n';
    for (std::size_t k = 0; k < table.points.size(); ++k) {
        const ObservedPoint& p = table.points[k];
        out << Localised(p.radius, separator) << delimiter << Localised(p.velocity, separator) << delimiter;
        // The delimiters on both sides are written regardless, so a missing error gives an empty
        // field and the model columns stay in place.
        if (p.error)
            out << Localised(*p.error, separator);
        for (const CurveSamples& c : table.curves)
            out << delimiter << Localised(c.values[k] / MetresPerKilometre, separator);
        out << '\n';
    }
    return out.str();
}

namespace {

// Where the summary's values start: after the longest label and a blank.
constexpr std::size_t SummaryValueColumn = 28;

// A line of the summary: the label, then the value in its column (or after one blank where the
// label is longer). The column counts characters: every byte but 10xxxxxx starts one in UTF-8.
std::string SummaryRow(const std::string& label, const std::string& value)
{
    // "Anfangsflächendichte" has 20 characters in 21 bytes, because the ä takes two. Counting
    // characters pads it with 8 blanks; counting bytes would give 7 and shift the value to the
    // left.
    const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const auto characters = static_cast<std::size_t>(std::count_if(label.begin(), label.end(), starts));
    return label + std::string(characters < SummaryValueColumn ? SummaryValueColumn - characters : 1, ' ') + value +
           "\n";
}

std::string SummaryLabel(const char* text, int indent = 0)
{
    // The indent is added outside the translated text, so translations need not carry it, and as
    // part of the label it counts towards the value column. The text arrives as a variable, so
    // callers mark their literals with QT_TRANSLATE_NOOP.
    return std::string(static_cast<std::size_t>(indent), ' ') +
           QCoreApplication::translate("Export", text).toStdString();
}

std::string WithBar(const std::string& share, int bar)
{
    return Fill(QCoreApplication::translate("Export", "%1   (Balken %2 px)"), {share, std::to_string(bar)});
}

}  // namespace

std::string SummaryText(const ExportData& d, const std::string& separator)
{
    const ClassroomSetting& set = d.shot.setting;
    const DisplayTexts& t = d.shot.texts;
    const SliderPositions& p = set.positions;
    std::string out = Fill(QCoreApplication::translate("Export", "%1, Reglerstellungen %2, %3, %4, %5, Halo: %6"),
                           {set.galaxy->name, std::to_string(p.p1), std::to_string(p.p2), std::to_string(p.p3),
                            std::to_string(p.p4), HaloProfileName(set.profile)}) +
                      "\n";
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Anfangsflächendichte")), t.parameters[0] + " kg/m²");
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Skalenlänge der Scheibe")), t.parameters[1] + " kpc");
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Anfangsdichte des Halos")), t.parameters[2] + " kg/m³");
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Skalenlänge des Halos")), t.parameters[3] + " kpc");
    out += SummaryLabel(QT_TRANSLATE_NOOP("Export", "Massenverteilung in Milliarden Sonnenmassen")) + "\n";
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Scheibe"), 2), t.masses.disk);
    // This label depends on the galaxy and arrives ready-made, so the two blanks that
    // SummaryLabel() would add are written out here.
    out += SummaryRow("  " + DarkMatterLabel(*set.galaxy), t.masses.halo);
    if (set.gas)
        out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Gas (HI)"), 2), t.masses.gas);
    out += SummaryLabel(QT_TRANSLATE_NOOP("Export", "Anteile an der Gesamtmasse")) + "\n";
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Scheibe"), 2), WithBar(t.shares.disk, d.shot.bars.disk));
    out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Dunkle Materie"), 2),
                      WithBar(t.shares.halo, d.shot.bars.halo));
    if (set.gas)
        out += SummaryRow(SummaryLabel(QT_TRANSLATE_NOOP("Export", "Gas (HI)"), 2), WithBar(t.shares.gas, d.shot.bars.gas));
    out += SummaryLabel(QT_TRANSLATE_NOOP("Export", "Anpassungsgüte")) + " " + FitText(d.shot.total.quality, separator) + "\n";
    // Only a fitted MOND curve is summarised; one merely switched on has no record in mondFit and
    // is passed over.
    if (set.mondFit && d.shot.mond) {
        const FitLine& mond = *d.shot.mond;
        out += SummaryLabel(QT_TRANSLATE_NOOP("Export", "MOND angepasst")) + " " +
               FitText(mond.quality, separator, mond.parameters);
        const std::vector<std::string> atBound = SlidersAtBound(mond.atBound);
        // The translated phrase introduces the first slider and a comma each further one: ", am
        // Rand des Reglers: ScrollBar1, ScrollBar2". When no slider is at its bound, nothing is
        // added.
        for (std::size_t k = 0; k < atBound.size(); ++k)
            out += (k ? std::string(", ")
                      : QCoreApplication::translate("Export", ", am Rand des Reglers: ").toStdString()) +
                   atBound[k];
        out += "\n";
        // MOND's own disk is given separately, because the surface density and scale length at the
        // top belong to the setting's positions.
        if (d.shot.mondDisk)
            out += Fill(QCoreApplication::translate("Export", "  eigene Scheibe: Σ0 %1 kg/m², aD %2 kpc"),
                        {(*d.shot.mondDisk)[0], (*d.shot.mondDisk)[1]}) +
                   "\n";
    }
    for (const std::string& rounding : d.roundings)
        out += rounding + "\n";
    for (const std::string& notice : d.notices)
        out += Fill(QCoreApplication::translate("Export", "Hinweis: %1"), {notice}) + "\n";
    return out;
}

bool WriteOutputs(const ExportOptions& o, const ExportData& d, std::string& error)
{
    // Outputs are collected first and written together by Write() at the end. A failed Add()
    // returns before that, with its reason in error.
    OutputSet outputs;
    // The && tests the name first, so a format's content is produced only when it was requested.
    // For pictures this is essential: they need the background and the QApplication, which other
    // runs do not have.
    if (!o.json.empty() && !outputs.Add(o.json, JsonText(d, o.observed), error))
        return false;
    // The observed option replaces the CSV's table by that of the observed points, whereas in the
    // JSON it adds a section.
    if (!o.csv.empty() &&
        !outputs.Add(o.csv, o.observed ? ObservedCsvText(d, o.separator) : CsvText(d, o.separator), error))
        return false;
    if (!o.png.empty() && !outputs.Add(o.png, PngBytes(o, d), error))
        return false;
    if (!o.svg.empty() && !outputs.Add(o.svg, SvgBytes(o, d), error))
        return false;
    if (!o.pdf.empty() && !outputs.Add(o.pdf, PdfBytes(o, d), error))
        return false;
    // The summary is written only when no file was named, and "-" stands for standard output. It
    // passes through the same set, so its errors are reported the same way.
    const bool files = !o.json.empty() || !o.csv.empty() || !o.png.empty() || !o.svg.empty() || !o.pdf.empty();
    if (!files && !outputs.Add("-", SummaryText(d, o.separator), error))
        return false;
    return outputs.Write(error);
}
