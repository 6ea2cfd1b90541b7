// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportFiles.h"

#include "ChartPicture.h"
#include "ChartView.h"
#include "Domain.h"
#include "OutputSet.h"
#include "Texts.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <sstream>

ExportData ComputeExport(const ExportOptions& o)
{
    ExportData d{};
    d.galaxy = o.galaxy;
    d.halo = o.halo.value_or(PresetProfile(o.preset));
    d.positions = o.bestFit ? BestFit(*o.galaxy, d.halo).positions
                            : o.positions.value_or(Preset(*o.galaxy, o.preset));
    d.mode = o.mode;
    d.components = o.components;
    d.mond = o.mond;
    ModelState s;
    d.texts = UpdateModel(s, d.positions, d.halo, *o.galaxy, o.separator);
    RecordingBudget budget;
    DrawCurves(s, *o.galaxy, o.mode, o.components, o.separator, d.drawing, budget, o.mond);
    d.bars = budget.widths();
    d.samples = SampleCurves(s, o.mode, o.components, o.mond);
    d.curves = ComputeCurves(s, *o.galaxy, o.mode, o.components, o.mond);
    for (const Notice notice : Notices(s))
        d.notices.push_back(NoticeText(notice));
    d.fit = TotalVelocityFit(s, *o.galaxy);
    d.mondFit = MondFit(s, *o.galaxy);
    return d;
}

std::string JsonString(std::string_view text)
{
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

std::string JsonFit(const std::optional<FitQuality>& fit)
{
    if (!fit)
        return "null";
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "{\"points\": %d, \"chi2\": %.17g, \"reduced_chi2\": %.17g}",
                  fit->points, fit->chi2, fit->reducedChi2);
    return buffer;
}

std::string Colour(std::uint32_t rgb)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb);
    return buffer;
}


std::string Number(long double value, const std::string& separator)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.6Lg", value);
    std::string text = buffer;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string PngBytes(const ExportData& d)
{
    // The chart's fonts need a GUI application, but no display: Qt sees neither the tool's
    // arguments nor the platform the environment asks for.
    char name[] = "rotationskurven-export";
    char option[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = {name, option, platform, nullptr};
    int argc = 3;
    QGuiApplication application(argc, argv);
    QImage chart = ChartWithCurves(DrawChart(*d.galaxy, d.mode), d.drawing);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    chart.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

std::string JsonText(const ExportData& d)
{
    std::ostringstream out;
    out << "{\n  \"galaxy\": " << JsonString(d.galaxy->name) << ",\n";
    out << "  \"positions\": [" << d.positions.p1 << ", " << d.positions.p2 << ", "
        << d.positions.p3 << ", " << d.positions.p4 << "],\n";
    out << "  \"halo\": \"" << Entry(d.halo).keyword << "\",\n";
    out << "  \"mode\": \"" << (d.mode == CurveMode::Velocity ? "velocity" : "mass") << "\",\n";
    out << "  \"components\": " << (d.components ? "true" : "false") << ",\n";
    const DisplayTexts& t = d.texts;
    out << "  \"texts\": {";
    const std::pair<const char*, const std::string*> boxes[] = {
        {"Edit1", &t.parameters[0]}, {"Edit2", &t.parameters[1]}, {"Edit3", &t.parameters[2]},
        {"Edit4", &t.parameters[3]}, {"Edit5", &t.masses.disk},   {"Edit6", &t.shares.halo},
        {"Edit7", &t.shares.disk},   {"Edit8", &t.masses.halo}};
    for (std::size_t k = 0; k < std::size(boxes); ++k)
        out << (k ? ", " : "") << '"' << boxes[k].first << "\": " << JsonString(*boxes[k].second);
    out << "},\n";
    out << "  \"bars\": {\"Shape1\": " << d.bars.halo << ", \"Shape2\": " << d.bars.disk << "},\n";
    out << "  \"curves\": [";
    for (std::size_t k = 0; k < d.curves.size(); ++k) {
        const Curve& c = d.curves[k];
        out << (k ? "," : "") << "\n    {\"name\": " << JsonString(c.name) << ", \"pen\": {\"width\": "
            << c.pen.width << ", \"color\": \"" << Colour(c.pen.rgb) << "\"}, \"first\": " << c.first
            << ", \"rows\": [";
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            out << (i ? ", " : "") << c.rows[i];
        out << "]}";
    }
    out << (d.curves.empty() ? "" : "\n  ") << "],\n";
    out << "  \"fit\": " << JsonFit(d.fit) << ",\n";
    if (d.mond)
        out << "  \"mond_fit\": " << JsonFit(d.mondFit) << ",\n";
    out << "  \"notices\": [";
    for (std::size_t k = 0; k < d.notices.size(); ++k)
        out << (k ? ", " : "") << JsonString(d.notices[k]);
    out << "]\n}\n";
    return out.str();
}

std::string CsvText(const ExportData& d, const std::string& separator)
{
    // A comma as decimal separator needs another field delimiter, as spreadsheets expect.
    const char delimiter = separator == "," ? ';' : ',';
    std::ostringstream out;
    out << "radius_kpc";
    for (const CurveSamples& c : d.samples)
        out << delimiter << c.name << (d.mode == CurveMode::Velocity ? "_km_s" : "_1e9_msun");
    out << '\n';
    // Values in the chart's unit: km/s, or billions of solar masses.
    const long double unit = ChartFor(*d.galaxy, d.mode).scale.unit;
    for (int i = 1; i <= ChartGeometry::LastSample; ++i) {
        out << Number(ChartGeometry::ColumnKpc(i), separator);
        for (const CurveSamples& c : d.samples) {
            out << delimiter;
            if (i >= c.first)
                out << Number(c.values[i - c.first] / unit, separator);
        }
        out << '\n';
    }
    return out.str();
}

std::string SummaryText(const ExportData& d, const std::string& separator)
{
    const DisplayTexts& t = d.texts;
    std::ostringstream out;
    out << d.galaxy->name << ", Reglerstellungen " << d.positions.p1 << ", " << d.positions.p2
        << ", " << d.positions.p3 << ", " << d.positions.p4 << ", Halo: "
        << HaloProfileName(d.halo) << "\n";
    out << "Anfangsflächendichte        " << t.parameters[0] << " kg/m²\n";
    out << "Skalenlänge der Scheibe     " << t.parameters[1] << " kpc\n";
    out << "Anfangsdichte des Halos     " << t.parameters[2] << " kg/m³\n";
    out << "Skalenlänge des Halos       " << t.parameters[3] << " kpc\n";
    out << "Massenverteilung in Milliarden Sonnenmassen\n";
    out << "  Scheibe                   " << t.masses.disk << "\n";
    out << "  " << DarkMatterLabel(*d.galaxy) << " " << t.masses.halo << "\n";
    out << "Anteile an der Gesamtmasse\n";
    out << "  Scheibe                   " << t.shares.disk << "   (Balken " << d.bars.disk << " px)\n";
    out << "  Dunkle Materie            " << t.shares.halo << "   (Balken " << d.bars.halo << " px)\n";
    out << "Anpassungsgüte " << FitText(d.fit, separator) << "\n";
    for (const std::string& notice : d.notices)
        out << "Hinweis: " << notice << "\n";
    return out.str();
}

bool WriteOutputs(const ExportOptions& o, const ExportData& d, std::string& error)
{
    OutputSet outputs;
    if (!o.json.empty() && !outputs.Add(o.json, JsonText(d), error))
        return false;
    if (!o.csv.empty() && !outputs.Add(o.csv, CsvText(d, o.separator), error))
        return false;
    if (!o.png.empty() && !outputs.Add(o.png, PngBytes(d), error))
        return false;
    if (o.json.empty() && o.csv.empty() && o.png.empty() && !outputs.Add("-", SummaryText(d, o.separator), error))
        return false;
    return outputs.Write(error);
}
