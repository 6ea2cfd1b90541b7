// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcExport.h"

#include "Cosmology.h"
#include "ExportFiles.h"
#include "ExportOptions.h"
#include "Fill.h"
#include "OutputSet.h"
#include "SparcCatalogue.h"
#include "SparcPlots.h"
#include "Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtConcurrent>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unistd.h>

std::string SparcUsageText()
{
    return Fill(QCoreApplication::translate(
               "Export",
               "\nGalaxien aus Massenmodell-Dateien (SPARC: Lelli, McGaugh & Schombert 2016, AJ 152, 157):\n"
               "  --sparc NAME|all            eine der 175 SPARC-Galaxien (\"NGC3198\" oder \"NGC 3198\"), oder alle\n"
               "  --rotmod DATEI              eine eigene Datei im SPARC-Format (Rad Vobs errV Vgas Vdisk Vbul SBdisk SBbul)\n"
               "  --halo %1   Halo-Profil (Vorgabe: isothermal)\n"
               "  --upsilon-disk X            Masse-Leuchtkraft-Verhältnis der Scheibe, 0.1 .. 1.5 (Vorgabe: 0.5)\n"
               "  --upsilon-bulge X           dasselbe für den Bulge, 0.1 .. 1.5 (Vorgabe: 0.7)\n"
               "  --halo-density X            Dichte des Halos in Sonnenmassen/pc³, 1e-5 .. 10 (Vorgabe: 0.01)\n"
               "  --halo-scale X              Skalenradius des Halos in kpc, 0.1 .. 300 (Vorgabe: 5)\n"
               "  --einasto-alpha X           Formparameter des Einasto-Profils, 0.05 .. 1 (Vorgabe: 0.17)\n"
               "  --interpolation simple|rar  Interpolationsfunktion von MOND (Vorgabe: rar)\n"
               "  --a0 X                      Beschleunigungsskala von MOND in m/s², 2e-11 .. 5e-10 (Vorgabe: 1.2e-10)\n"
               "  --best-fit                  Dunkle Materie anpassen: Υ und Halo\n"
               "  --mond-fit                  MOND anpassen: Υ (die MOND-Kurve zeigt dann diese Anpassung)\n"
               "  --json DATEI|-              Messpunkte, Kurven an den Messradien, Parameter und Anpassungen\n"
               "  --csv DATEI|-               Kurven an den Messradien; mit --sparc all eine Zeile je Galaxie\n"
               "  --png DATEI                 die Rotationskurve als Bild, wie im Fenster \"SPARC-Galaxien\"\n"
               "  --mond                      die MOND-Kurve im Bild zeigen (mit --mond-fit immer)\n"
               "  --decimal-separator SEP     Dezimaltrennzeichen der CSV-Datei und der Zusammenfassung\n"),
                {HaloKeywords("|")});
}

namespace {

std::optional<double> ParseDouble(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string Plain(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// A number in JSON: shortest text that reads back the same double; null for NaN.
std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Localised(double value, const std::string& separator, const char* format = "%.6g")
{
    if (!std::isfinite(value))
        return "";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string text = buffer;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

Prediction PredictionOf(bool mond) { return mond ? Prediction::Mond : Prediction::DarkMatter; }

// {"upsilon_disk": …, …, "einasto_alpha": …}, null where the galaxy or model has no such part.
std::string JsonParameters(const GalaxyData& g, const MassModel& m, bool mond)
{
    std::string out = "{";
    for (const FitParameterInfo& p : FitParameters()) {
        if (p.parameter == FitParameter::A0)
            continue;
        out += (out.size() > 1 ? ", " : "") + JsonString(p.key) + ": " +
               (Uses(g, m, PredictionOf(mond), p.parameter) ? JsonNumber(ValueOf(m, p.parameter)) : "null");
    }
    return out + "}";
}

std::string JsonFit(const GalaxyData& g, const FitResult& f, bool mond)
{
    std::string out = "{\"chi2\": " + JsonNumber(f.chi2) + ", \"dof\": " + std::to_string(f.dof) +
                      ", \"reduced_chi2\": " + JsonNumber(f.chi2PerDof) + ", \"free\": [";
    for (std::size_t k = 0; k < f.free.size(); ++k)
        out += (k ? ", " : "") + JsonString(Info(f.free[k]).key);
    // "errors": 1σ of the parameters fitted linearly, "log10_errors": in dex of those searched in
    // log10; null where a parameter stopped at a bound or the data do not fix it.
    std::string linear, logarithmic;
    for (std::size_t k = 0; k < f.free.size(); ++k) {
        const FitParameterInfo& p = Info(f.free[k]);
        const QuotedError error = QuoteError(f, k);
        const bool quoted = error.form == QuotedError::Form::PlusMinus || error.form == QuotedError::Form::Factor;
        std::string& group = p.logarithmic ? logarithmic : linear;
        group += (group.empty() ? "" : ", ") + JsonString(p.key) + ": " + (quoted ? JsonNumber(f.errors[k]) : "null");
    }
    out += "], \"errors\": {" + linear + "}, \"log10_errors\": {" + logarithmic + "}, \"at_bound\": [";
    for (std::size_t k = 0; k < f.atBound.size(); ++k)
        out += (k ? ", " : "") + JsonString(Info(f.atBound[k]).key);
    return out + "], \"parameters\": " + JsonParameters(g, f.model, mond) + "}";
}

std::string JsonArray(const std::vector<double>& values)
{
    std::string out = "[";
    for (std::size_t k = 0; k < values.size(); ++k)
        out += (k ? ", " : "") + JsonNumber(values[k]);
    return out + "]";
}

const char* InterpolationKeyword(Interpolation f) { return f == Interpolation::Simple ? "simple" : "rar"; }

}  // namespace

bool WantsSparc(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a == "--sparc" || a == "--rotmod" || a.starts_with("--sparc=") || a.starts_with("--rotmod="))
            return true;
    }
    return false;
}

SparcParse ParseSparcOptions(int argc, char** argv)
{
    SparcParse result;
    SparcOptions& o = result.options;
    const auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    const auto number = [&o](std::string_view name, FitParameter parameter) {
        return Option{.name = name, .take = [&o, name, parameter](std::string_view value) -> std::string {
                          const FitParameterInfo& p = Info(parameter);
                          const std::optional<double> x = ParseDouble(value);
                          if (!x || *x < p.minimum || *x > p.maximum)
                              return Fill(QCoreApplication::translate("Export", "%1 \"%2\" liegt nicht in %3 .. %4"),
                                          {name, value, Plain(p.minimum), Plain(p.maximum)});
                          SetValue(o.model, parameter, *x);
                          return {};
                      }};
    };
    const Option options[] = {
        Flag("--help", o.help),
        Flag("-h", o.help),
        Flag("--best-fit", o.bestFit),
        Flag("--mond-fit", o.mondFit),
        Flag("--mond", o.mond),
        number("--upsilon-disk", FitParameter::UpsilonDisk),
        number("--upsilon-bulge", FitParameter::UpsilonBulge),
        number("--halo-density", FitParameter::HaloDensity),
        number("--halo-scale", FitParameter::HaloScale),
        number("--einasto-alpha", FitParameter::EinastoAlpha),
        number("--a0", FitParameter::A0),
        Text("--sparc", o.sparc),
        Text("--rotmod", o.rotmod),
        {.name = "--halo", .take = [&o](std::string_view value) -> std::string {
             const std::optional<HaloKind> kind = HaloKindFromKeyword(value);
             if (!kind)
                 return UnknownHaloText(value, HaloKeywords(", "));
             o.model.halo.kind = *kind;
             return {};
         }},
        {.name = "--interpolation", .take = [&o](std::string_view value) -> std::string {
             if (value != "simple" && value != "rar")
                 return Fill(QCoreApplication::translate(
                                 "Export", "unbekannte Interpolationsfunktion \"%1\"; möglich: simple, rar"),
                             {value});
             o.model.interpolation = value == "simple" ? Interpolation::Simple : Interpolation::Rar;
             return {};
         }},
        DecimalSeparator(o.separator),
        FileName("--json", o.json),
        FileName("--csv", o.csv),
        FileName("--png", o.png)};
    result.error = ReadOptions(argc, argv, options, [](std::string_view option) {
        return Fill(
            QCoreApplication::translate("Export", "unbekannte Option \"%1\" für Galaxien aus Dateien (siehe --help)"),
            {option});
    });
    if (!result.error.empty() || o.help)
        return result;
    if (!o.sparc.empty() == !o.rotmod.empty())
        return fail(
            QCoreApplication::translate("Export", "entweder --sparc oder --rotmod angeben, nicht beide").toStdString());
    if (o.sparc == "all") {
        if (!o.bestFit && !o.mondFit)
            return fail(
                QCoreApplication::translate("Export", "--sparc all braucht --best-fit oder --mond-fit").toStdString());
        if (!o.json.empty())
            return fail(QCoreApplication::translate("Export", "--sparc all schreibt eine Tabelle mit --csv, kein JSON")
                            .toStdString());
        if (!o.png.empty())
            return fail(QCoreApplication::translate("Export", "--sparc all schreibt eine Tabelle mit --csv, kein Bild (--png)")
                            .toStdString());
    }
    if (o.png == "-")
        return fail(PngToStandardOutputText());
    if (o.separator.empty())
        o.separator = LocaleSeparator();
    return result;
}

GalaxyExport ComputeGalaxy(const GalaxyData& galaxy, const SparcOptions& o)
{
    GalaxyExport e{galaxy, o.model, std::nullopt, std::nullopt, {}};
    if (o.bestFit) {
        e.fit = FitDarkMatter(galaxy, o.model);
        e.model = e.fit->model;
    }
    if (o.mondFit)
        e.mondFit = FitMond(galaxy, o.model);
    e.curves = CurvesAtPoints(galaxy, e.model);
    if (e.mondFit)
        e.curves.mond = CurvesAtPoints(galaxy, e.mondFit->model).mond;
    return e;
}

std::string GalaxyJson(const GalaxyExport& e)
{
    const GalaxyData& g = e.galaxy;
    const bool bulge = g.HasBulge();
    const bool halo = e.model.halo.kind != HaloKind::None;
    std::ostringstream out;
    out << "{\n  \"galaxy\": " << JsonString(g.name) << ",\n";
    out << "  \"distance_mpc\": " << JsonNumber(g.distance) << ",\n";
    out << "  \"halo\": " << JsonString(Info(e.model.halo.kind).keyword) << ",\n";
    out << "  \"points\": " << g.points.size() << ",\n";
    out << "  \"parameters\": " << JsonParameters(g, e.model, false) << ",\n";
    out << "  \"observed\": [";
    for (std::size_t k = 0; k < g.points.size(); ++k) {
        const RotationPoint& p = g.points[k];
        out << (k ? "," : "") << "\n    {\"radius_kpc\": " << JsonNumber(p.radius) << ", \"velocity\": "
            << JsonNumber(p.velocity) << ", \"error\": " << JsonNumber(p.error) << "}";
    }
    out << "\n  ],\n";
    const CurveSet& c = e.curves;
    out << "  \"curves\": {\n    \"radius_kpc\": " << JsonArray(c.radius) << ",\n    \"gas\": "
        << JsonArray(c.gas) << ",\n    \"disk\": " << JsonArray(c.disk) << ",\n    \"bulge\": "
        << (bulge ? JsonArray(c.bulge) : "null") << ",\n    \"halo\": " << (halo ? JsonArray(c.halo) : "null")
        << ",\n    \"total\": " << JsonArray(c.total) << ",\n    \"mond\": " << JsonArray(c.mond) << "\n  }";
    if (e.fit)
        out << ",\n  \"fit\": " << JsonFit(g, *e.fit, false);
    if (e.mondFit)
        out << ",\n  \"mond_fit\": " << JsonFit(g, *e.mondFit, true);
    out << "\n}\n";
    return out.str();
}

std::string GalaxyPng(const GalaxyExport& e, bool mond)
{
    const CurveChoice choice{e.model.halo.kind != HaloKind::None, mond};
    const RotationCurvePlot plot =
        MakeRotationCurvePlot(e.galaxy, e.model, choice, e.mondFit ? &e.mondFit->model : nullptr);
    return PngOf([&] {
        RotationCurveView view;
        // The title's number keeps the decimal comma the tool's pictures have always had.
        view.Show(CurveTitle(e.galaxy, QLocale(QLocale::German)), plot);
        return PlotImage(view);
    });
}

std::string GalaxyCsv(const GalaxyExport& e, const std::string& separator)
{
    const char delimiter = separator == "," ? ';' : ',';
    std::ostringstream out;
    out << "radius_kpc" << delimiter << "velocity_km_s" << delimiter << "error_km_s" << delimiter
        << "gas_km_s" << delimiter << "disk_km_s" << delimiter << "bulge_km_s" << delimiter << "halo_km_s"
        << delimiter << "total_km_s" << delimiter << "mond_km_s\n";
    const CurveSet& c = e.curves;
    for (std::size_t k = 0; k < c.radius.size(); ++k) {
        const RotationPoint& p = e.galaxy.points[k];
        for (const double v : {c.radius[k], p.velocity, p.error, c.gas[k], c.disk[k], c.bulge[k], c.halo[k],
                               c.total[k]})
            out << Localised(v, separator) << delimiter;
        out << Localised(c.mond[k], separator) << '\n';
    }
    return out.str();
}

namespace {

std::string SummaryParameters(const GalaxyData& g, const MassModel& m, bool mond,
                              const FitResult* fit, const std::string& separator)
{
    static const std::pair<FitParameter, const char*> labels[] = {
        {FitParameter::UpsilonDisk, QT_TRANSLATE_NOOP("Export", "Υ Scheibe")},
        {FitParameter::UpsilonBulge, QT_TRANSLATE_NOOP("Export", "Υ Bulge")},
        {FitParameter::HaloDensity, QT_TRANSLATE_NOOP("Export", "Halodichte (Sonnenmassen/pc³)")},
        {FitParameter::HaloScale, QT_TRANSLATE_NOOP("Export", "Skalenradius (kpc)")},
        {FitParameter::EinastoAlpha, QT_TRANSLATE_NOOP("Export", "Einasto-α")},
        {FitParameter::A0, "a0 (m/s²)"}};
    std::string out;
    for (const auto& [parameter, label] : labels) {
        if (!Uses(g, m, PredictionOf(mond), parameter))
            continue;
        out += "  " + QCoreApplication::translate("Export", label).toStdString() + " = " +
               Localised(ValueOf(m, parameter), separator, "%.4g");
        if (fit) {
            const auto it = std::find(fit->free.begin(), fit->free.end(), parameter);
            if (it != fit->free.end()) {
                const QuotedError error = QuoteError(*fit, static_cast<std::size_t>(it - fit->free.begin()));
                switch (error.form) {
                case QuotedError::Form::AtBound:
                    out += QCoreApplication::translate("Export", "  (am Rand des Bereichs)").toStdString();
                    break;
                case QuotedError::Form::Undetermined:
                    out += QCoreApplication::translate("Export", "  (Fehler nicht bestimmbar)").toStdString();
                    break;
                case QuotedError::Form::PlusMinus: out += " ± " + Localised(error.value, separator, "%.2g"); break;
                case QuotedError::Form::Factor:
                    out += " ×/÷ " + Localised(error.value, separator, error.digits == 3 ? "%.3g" : "%.2g");
                    break;
                }
            }
        }
        out += "\n";
    }
    return out;
}

std::string SummaryFit(const FitResult& f, const std::string& separator)
{
    std::string out = "  χ² = " + Localised(f.chi2, separator, "%.2f");
    if (f.free.empty())
        return out + ", χ²/N = " + Localised(f.chi2 / f.points, separator, "%.2f") + "\n";
    return out + ", N − k = " + std::to_string(f.dof) + " (k = " + std::to_string(f.free.size()) +
           "), χ²/(N − k) = " + (std::isfinite(f.chi2PerDof) ? Localised(f.chi2PerDof, separator, "%.2f") : "–") +
           "\n";
}

// A setting's χ² as a fit with nothing free.
FitResult Unfitted(const GalaxyData& g, const MassModel& m, Prediction prediction)
{
    FitResult r;
    r.model = m;
    r.chi2 = Chi2(g, m, prediction);
    r.points = r.dof = static_cast<int>(g.points.size());
    r.chi2PerDof = r.chi2 / r.points;
    return r;
}

}  // namespace

std::string GalaxySummary(const GalaxyExport& e, const std::string& separator)
{
    const GalaxyData& g = e.galaxy;
    const int points = static_cast<int>(g.points.size());
    std::string out = Fill(QCoreApplication::translate("Export", "%1, %2 Mpc, %n Messpunkte, Halo: %3", nullptr, points),
                           {g.name, Localised(g.distance, separator, "%.3g"), Info(e.model.halo.kind).keyword}) +
                      "\n";
    const FitResult dm = e.fit ? *e.fit : Unfitted(g, e.model, Prediction::DarkMatter);
    out += (e.fit ? QCoreApplication::translate("Export", "Dunkle Materie angepasst:")
                  : QCoreApplication::translate("Export", "Dunkle Materie:"))
               .toStdString() +
           "\n";
    out += SummaryParameters(g, dm.model, false, e.fit ? &dm : nullptr, separator);
    out += SummaryFit(dm, separator);
    if (const std::optional<NfwVirial> v = NfwVirialQuantities(dm.model.halo)) {
        out += Fill(QCoreApplication::translate("Export", "  c200 = %1, V200 = %2 km/s (H0 = 73 km/s/Mpc); ΛCDM "
                                                          "erwartet c200 = %3 ± %4 dex (Dutton & Macciò 2014, "
                                                          "mit h = %5 statt Plancks h = %6)"),
                    {Localised(v->c200, separator, "%.3g"), Localised(v->v200, separator, "%.4g"),
                     Localised(v->expectedC200, separator, "%.3g"), "0" + separator + "11",
                     Localised(cosmology::LittleH, separator, "%.2f"),
                     Localised(cosmology::DuttonMaccioLittleH, separator, "%.3f")}) +
               "\n";
    }
    const FitResult mond = e.mondFit ? *e.mondFit : Unfitted(g, e.model, Prediction::Mond);
    out += Fill(e.mondFit ? QCoreApplication::translate("Export", "MOND angepasst (%1):") : QStringLiteral("MOND (%1):"),
                {InterpolationKeyword(mond.model.interpolation)}) +
           "\n";
    out += SummaryParameters(g, mond.model, true, e.mondFit ? &mond : nullptr, separator);
    out += SummaryFit(mond, separator);
    out += QCoreApplication::translate("Export", "Daten: SPARC, Lelli, McGaugh & Schombert 2016, AJ 152, 157")
               .toStdString() +
           "\n";
    return out;
}

namespace {

// "[#####.....] 87/175" on a terminal, redrawn in place.
class Progress {
public:
    explicit Progress(std::size_t total) : total_(total), shown_(::isatty(STDERR_FILENO) == 1) {}

    // Called from the threads of the fits; counted under the lock, so that the counts are shown
    // in order and the last one is the whole.
    void Step()
    {
        std::lock_guard lock(mutex_);
        const std::size_t done = ++done_;
        if (!shown_)
            return;
        constexpr std::size_t Width = 40;
        const std::size_t filled = done * Width / total_;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(Width - filled, '.') << "] " << done
                  << "/" << total_ << (done == total_ ? "\n" : "") << std::flush;
    }

private:
    std::size_t total_;
    bool shown_;
    std::size_t done_ = 0;
    std::mutex mutex_;
};

double Median(std::vector<double> values)
{
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

std::vector<GalaxyExport> FitAll(const std::vector<GalaxyData>& galaxies, const SparcOptions& options)
{
    Progress progress(galaxies.size());
    return QtConcurrent::blockingMapped<std::vector<GalaxyExport>>(galaxies, [&](const GalaxyData& galaxy) {
        GalaxyExport e = ComputeGalaxy(galaxy, options);
        progress.Step();
        return e;
    });
}

namespace {

// The parameters a table shows for each fit; a0 is held, so not among MOND's.
std::vector<FitParameter> Columns(bool mond)
{
    if (mond)
        return {FitParameter::UpsilonDisk, FitParameter::UpsilonBulge};
    return {FitParameter::UpsilonDisk, FitParameter::UpsilonBulge, FitParameter::HaloDensity,
            FitParameter::HaloScale, FitParameter::EinastoAlpha};
}

}  // namespace

std::string CatalogueCsv(const std::vector<GalaxyExport>& all, const SparcOptions& o)
{
    const std::string delimiter(1, o.separator == "," ? ';' : ',');
    const auto header = [&](const std::string& prefix, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond))
            out += delimiter + prefix + std::string(Info(p).key);
        return out + delimiter + prefix + "chi2" + delimiter + prefix + "dof" + delimiter + prefix + "reduced_chi2";
    };
    const auto row = [&](const GalaxyData& g, const FitResult& f, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond))
            out += delimiter + (Uses(g, f.model, PredictionOf(mond), p) ? Localised(ValueOf(f.model, p), o.separator) : "");
        return out + delimiter + Localised(f.chi2, o.separator) + delimiter + std::to_string(f.dof) + delimiter +
               Localised(f.chi2PerDof, o.separator);
    };
    // The 1σ of each fit's parameters come last, so that the columns before keep their places: in
    // dex where searched in log10, empty where not fitted, at a bound or not fixed by the data.
    const auto errorHeader = [&](const std::string& prefix, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond))
            out += delimiter + prefix + std::string(Info(p).key) + (Info(p).logarithmic ? "_error_dex" : "_error");
        return out;
    };
    const auto errorRow = [&](const FitResult& f, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond)) {
            const auto it = std::find(f.free.begin(), f.free.end(), p);
            const double sigma = it == f.free.end() ? NAN : f.errors[static_cast<std::size_t>(it - f.free.begin())];
            out += delimiter + (std::isfinite(sigma) ? Localised(sigma, o.separator) : "");
        }
        return out;
    };
    std::string out = "galaxy" + delimiter + "points";
    if (o.bestFit)
        out += header("", false);
    if (o.mondFit)
        out += header("mond_", true);
    if (o.bestFit)
        out += errorHeader("", false);
    if (o.mondFit)
        out += errorHeader("mond_", true);
    out += '\n';
    for (const GalaxyExport& e : all) {
        out += e.galaxy.name + delimiter + std::to_string(e.galaxy.points.size());
        if (e.fit)
            out += row(e.galaxy, *e.fit, false);
        if (e.mondFit)
            out += row(e.galaxy, *e.mondFit, true);
        if (e.fit)
            out += errorRow(*e.fit, false);
        if (e.mondFit)
            out += errorRow(*e.mondFit, true);
        out += '\n';
    }
    return out;
}

std::string CatalogueSummary(const std::vector<GalaxyExport>& all, const SparcOptions& o)
{
    std::vector<double> dm, mond;
    for (const GalaxyExport& e : all) {
        if (e.fit)
            dm.push_back(e.fit->chi2PerDof);
        if (e.mondFit)
            mond.push_back(e.mondFit->chi2PerDof);
    }
    std::string out =
        Fill(QCoreApplication::translate("Export", "%1 Galaxien, Median von χ²/(N − k):"), {std::to_string(all.size())}) +
        "\n";
    if (o.bestFit)
        out += Fill(QCoreApplication::translate("Export", "  Dunkle Materie (%1): %2"),
                    {Info(o.model.halo.kind).keyword, Localised(Median(dm), o.separator, "%.2f")}) +
               "\n";
    if (o.mondFit)
        out += "  MOND (" + std::string(InterpolationKeyword(o.model.interpolation)) + "): " +
               Localised(Median(mond), o.separator, "%.2f") + "\n";
    return out;
}

int RunSparcExport(int argc, char** argv)
{
    const SparcParse parsed = ParseSparcOptions(argc, argv);
    const auto fail = [](const std::string& message) {
        std::cerr << "rotationskurven-export: " << message << "\n";
        return 2;
    };
    if (!parsed.error.empty())
        return fail(parsed.error + "\n" + UsageHint());
    const SparcOptions& o = parsed.options;
    std::string error;
    if (o.help) {
        OutputSet usage;
        if (!usage.Add("-", UsageText() + SparcUsageText(), error) || !usage.Write(error))
            return fail(error);
        return 0;
    }
    std::setlocale(LC_NUMERIC, "C");  // our own formatting must not follow the locale

    std::vector<GalaxyData> chosen;
    if (!o.rotmod.empty()) {
        RotmodResult read = ReadRotmod(o.rotmod);
        if (read.failure)
            return fail(RotmodFailureText(o.rotmod, *read.failure));
        chosen.push_back(std::move(*read.galaxy));
    } else {
        const CatalogueLoad& catalogue = SparcCatalogue();
        if (catalogue.failure)
            return fail(Fill(QCoreApplication::translate("Export", "SPARC-Daten: %1"),
                             {RotmodFailureText(catalogue.failedFile, *catalogue.failure)}));
        if (o.sparc == "all") {
            chosen = catalogue.galaxies;
        } else if (const GalaxyData* g = FindByName(catalogue.galaxies, o.sparc)) {
            chosen.push_back(*g);
        } else {
            return fail(Fill(QCoreApplication::translate("Export", "unbekannte SPARC-Galaxie \"%1\" (Namen wie NGC3198, "
                                                                   "\"NGC 3198\", DDO154, UGC02885)"),
                             {o.sparc}));
        }
    }

    OutputSet outputs;
    if (o.sparc == "all") {
        const std::vector<GalaxyExport> all = FitAll(chosen, o);
        const std::string table = o.csv.empty() ? CatalogueSummary(all, o) : CatalogueCsv(all, o);
        if (!outputs.Add(o.csv.empty() ? "-" : o.csv, table, error))
            return fail(error);
    } else {
        const GalaxyExport e = ComputeGalaxy(chosen.front(), o);
        if (!o.json.empty() && !outputs.Add(o.json, GalaxyJson(e), error))
            return fail(error);
        if (!o.csv.empty() && !outputs.Add(o.csv, GalaxyCsv(e, o.separator), error))
            return fail(error);
        if (!o.png.empty() && !outputs.Add(o.png, GalaxyPng(e, o.mond || o.mondFit), error))
            return fail(error);
        if (o.json.empty() && o.csv.empty() && o.png.empty() &&
            !outputs.Add("-", GalaxySummary(e, o.separator), error))
            return fail(error);
    }
    if (!outputs.Write(error))
        return fail(error);
    return 0;
}
