// SPDX-License-Identifier: GPL-3.0-or-later
#include "SparcExport.h"

#include "Cosmology.h"
#include "ExportFiles.h"
#include "ExportOptions.h"
#include "Fill.h"
#include "NumberWriters.h"
#include "OutputSet.h"
#include "SparcCatalogue.h"
#include "SparcNames.h"
#include "SparcPlots.h"
#include "Texts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtConcurrent>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string_view>
#include <unistd.h>

// Takes the command line of a mass-model run through to its written results. RunSparcExport drives
// it: ParseSparcOptions fills the options, the galaxies come from a file or the built-in
// catalogue, and ComputeGalaxy (one galaxy) or FitAll (the whole catalogue, on several threads)
// turns them into snapshots. The Galaxy and Catalogue formatters only read those snapshots and
// return strings, which an OutputSet collects and writes at the end. A snapshot points to its
// galaxy instead of owning it, so the galaxies must stay alive and unmoved until the last
// formatter has run.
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

// {"upsilon_disk": …, …, "einasto_alpha": …}, null where the galaxy or model has no such part.
std::string JsonParameters(const FitRows& rows)
{
    std::string out = "{";
    for (const ParameterRow& row : rows.parameters) {
        // a0 gets no entry at all, unlike an unused parameter, which stays in the object as null.
        if (row.parameter == FitParameter::A0)
            continue;
        // The opening brace already counts as one character, so a size above 1 means that an entry
        // precedes and a comma is due.
        out += (out.size() > 1 ? ", " : "") + JsonString(Info(row.parameter).key) + ": " +
               (row.used ? JsonNumber(row.value) : "null");
    }
    return out + "}";
}

// A list of the keys of the rows that `take` takes.
template <typename Take>
std::string JsonKeys(const FitRows& rows, Take take)
{
    std::string out;
    for (const ParameterRow& row : rows.parameters) {
        if (take(row))
            out += (out.empty() ? "" : ", ") + JsonString(Info(row.parameter).key);
    }
    return out;
}

// Used by GalaxyJson for rows that were fitted. The text is joined from pieces that open a bracket
// or brace at their end and close it at the start of the next, as "free" does here, so the pieces
// must keep their order.
std::string JsonFit(const FitRows& f)
{
    std::string out = "{\"chi2\": " + JsonNumber(f.chi2) + ", \"dof\": " + std::to_string(f.dof) +
                      ", \"reduced_chi2\": " + JsonNumber(f.chi2PerDof) + ", \"free\": [" +
                      JsonKeys(f, [](const ParameterRow& row) { return row.fitted; });
    // "errors": 1σ of the parameters fitted linearly, "log10_errors": in dex of those searched in
    // log10; null where a parameter stopped at a bound or the data do not fix it.
    std::string linear, logarithmic;
    for (const ParameterRow& row : f.parameters) {
        if (!row.fitted)
            continue;
        const FitParameterInfo& p = Info(row.parameter);
        // Each group is a separate object in the output and needs its own commas, hence the test
        // for emptiness on the chosen group and not on a shared counter.
        std::string& group = p.logarithmic ? logarithmic : linear;
        group += (group.empty() ? "" : ", ") + JsonString(p.key) + ": " + JsonNumber(row.sigma);
    }
    out += "], \"errors\": {" + linear + "}, \"log10_errors\": {" + logarithmic + "}, \"at_bound\": [" +
           JsonKeys(f, [](const ParameterRow& row) {
               // The error form is looked at only for fitted rows, as in SummaryParameters. The
               // keys listed here are therefore always a subset of those in "free".
               return row.fitted && row.error.form == QuotedError::Form::AtBound;
           });
    return out + "], \"parameters\": " + JsonParameters(f) + "}";
}

// An empty vector gives "[]"; the comma goes before each element but the first, so none trails.
std::string JsonArray(const std::vector<double>& values)
{
    std::string out = "[";
    for (std::size_t k = 0; k < values.size(); ++k)
        out += (k ? ", " : "") + JsonNumber(values[k]);
    return out + "]";
}


}  // namespace

// Decides in main which of two parsers gets the whole command line, so it looks at the raw
// arguments before any are checked. Both spellings count, "--sparc NAME" and "--sparc=NAME", while
// a longer word such as "--sparcs" does not match.
bool WantsSparc(int argc, char** argv)
{
    for (int k = 1; k < argc; ++k) {
        const std::string_view a = argv[k];
        if (a == "--sparc" || a == "--rotmod" || a.starts_with("--sparc=") || a.starts_with("--rotmod="))
            return true;
    }
    return false;
}

// Works in three steps: ReadOptions applies the table to each argument, then the combinations are
// checked, then the separator gets its default. The first problem ends the parse with its message
// in `error`; the options may by then be partly filled, so callers must test `error` first.
SparcParse ParseSparcOptions(int argc, char** argv)
{
    SparcParse result;
    SparcOptions& o = result.options;
    // Captures `result` by reference and hands back a copy of it, so that "return fail(...)" both
    // records the message and leaves the parser.
    const auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    // Makes the table entry for a numeric option. The inner lambda outlives this call, so it
    // copies `name` and `parameter`; `o` is taken by reference and refers to the options in
    // `result`, which live until the parser returns.
    const auto number = [&o](std::string_view name, FitParameter parameter) {
        return Option{.name = name, .take = [&o, name, parameter](std::string_view value) -> std::string {
                          const FitParameterInfo& p = Info(parameter);
                          const std::optional<double> x = ParseNumber(value);
                          // Both limits belong to the range: with the 0.1 .. 1.5 that the usage
                          // text gives for --upsilon-disk, 1.5 is accepted and 1.6 refused. The
                          // model is changed only after this test, so a refused value leaves it as
                          // it was.
                          if (!x || *x < p.minimum || *x > p.maximum)
                              return Fill(QCoreApplication::translate("Export", "%1 \"%2\" liegt nicht in %3 .. %4"),
                                          {name, value, PlainNumber(p.minimum), PlainNumber(p.maximum)});
                          SetValue(o.model, parameter, *x);
                          return {};
                      }};
    };
    // A `take` function returns an empty string when it has stored the value and the message for
    // the user otherwise. The entries write straight into `o`, so the table must not be used after
    // `result` is gone.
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
             // Only the kind is replaced; the density, scale and shape given by other options are
             // not touched here.
             o.model.halo.kind = *kind;
             return {};
         }},
        {.name = "--interpolation", .take = [&o](std::string_view value) -> std::string {
             const std::optional<Interpolation> function = InterpolationFromKeyword(value);
             if (!function)
                 return Fill(QCoreApplication::translate("Export",
                                                         "unbekannte Interpolationsfunktion \"%1\"; möglich: %2"),
                             {value, InterpolationKeywords(", ")});
             o.model.interpolation = *function;
             return {};
         }},
        DecimalSeparator(o.separator),
        FileName("--json", o.json),
        FileName("--csv", o.csv),
        PictureFileName("--png", "PNG", o.png)};
    result.error = ReadOptions(argc, argv, options, [](std::string_view option) {
        return Fill(
            QCoreApplication::translate("Export", "unbekannte Option \"%1\" für Galaxien aus Dateien (siehe --help)"),
            {option});
    });
    // Help skips the checks of combinations below, so "--sparc all --help" shows the usage instead
    // of asking for a fit. The separator may still be empty on this path.
    if (!result.error.empty() || o.help)
        return result;
    // The two negations are equal when both options are given or neither is, so exactly one gets
    // through. With --sparc NGC3198 alone the test reads false == true and parsing goes on; with
    // --rotmod added it reads true == true and fails.
    if (!o.sparc.empty() == !o.rotmod.empty())
        return fail(
            QCoreApplication::translate("Export", "entweder --sparc oder --rotmod angeben, nicht beide").toStdString());
    if (o.sparc == "all") {
        // The catalogue's table and summary consist of fit results. Without a fit the CSV would
        // have just names and point counts, and the summary no median.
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
    // For --json and --csv a "-" means standard output; a picture is refused there.
    if (o.png == "-")
        return fail(PngToStandardOutputText());
    // The default is looked up while parsing, before RunSparcExport sets LC_NUMERIC to "C". An
    // explicit --decimal-separator wins over the locale.
    if (o.separator.empty())
        o.separator = LocaleSeparator();
    return result;
}

// Both fits start from the options' model; the curves take the dark-matter fit's, the MOND curve
// its own fit's (MondModel).
GalaxyExport ComputeGalaxy(const GalaxyData& galaxy, const SparcOptions& o)
{
    // Keeps the address of the caller's galaxy, and the returned snapshot carries it on; never
    // pass a temporary. Asking for the MOND fit also switches the MOND curve on, which GalaxyPng
    // later reads from this setting.
    SparcSetting setting{&galaxy, o.model, o.mond || o.mondFit, {}, {}};
    if (o.bestFit)
        TakeFit(setting, RunFit(setting, Prediction::DarkMatter));
    // Must run before the model is replaced below, otherwise the MOND fit would start from the
    // fitted dark-matter values instead of the options' ones.
    if (o.mondFit)
        TakeFit(setting, RunFit(setting, Prediction::Mond));
    // Without --best-fit there is no such result and the options' model stays in place.
    if (const std::optional<SparcFit>& darkMatter = FitsOf(setting).darkMatter)
        setting.model = darkMatter->result.model;
    // Taken last, so that the curves are computed from the model settled above.
    return Snapshot(setting);
}

// The members up to "curves" are written for every galaxy, with null standing in for a missing
// part; "fit" and "mond_fit" appear only when that fit was made. Readers of the JSON have to allow
// for both forms of absence.
std::string GalaxyJson(const GalaxyExport& e)
{
    const GalaxyData& g = *e.setting.galaxy;
    const HaloKind kind = e.setting.model.halo.kind;
    const bool bulge = g.HasBulge();
    const bool halo = kind != HaloKind::None;
    std::ostringstream out;
    out << "{\n  \"galaxy\": " << JsonString(g.name) << ",\n";
    out << "  \"distance_mpc\": " << JsonNumber(g.distance) << ",\n";
    out << "  \"halo\": " << JsonString(Info(kind).keyword) << ",\n";
    out << "  \"points\": " << g.points.size() << ",\n";
    out << "  \"parameters\": " << JsonParameters(e.darkMatter) << ",\n";
    out << "  \"observed\": [";
    for (std::size_t k = 0; k < g.points.size(); ++k) {
        const RotationPoint& p = g.points[k];
        out << (k ? "," : "") << "\n    {\"radius_kpc\": " << JsonNumber(p.radius) << ", \"velocity\": "
            << JsonNumber(p.velocity) << ", \"error\": " << JsonNumber(p.error) << "}";
    }
    out << "\n  ],\n";
    const CurveSet& c = e.curves;
    // A galaxy without a bulge or a model without a halo gets null here, not an array. GalaxyCsv
    // differs: its columns are fixed, so it writes the curve's values in each row.
    out << "  \"curves\": {\n    \"radius_kpc\": " << JsonArray(c.radius) << ",\n    \"gas\": "
        << JsonArray(c.gas) << ",\n    \"disk\": " << JsonArray(c.disk) << ",\n    \"bulge\": "
        << (bulge ? JsonArray(c.bulge) : "null") << ",\n    \"halo\": " << (halo ? JsonArray(c.halo) : "null")
        << ",\n    \"total\": " << JsonArray(c.total) << ",\n    \"mond\": " << JsonArray(c.mond) << "\n  }";
    // "curves" closes without a comma, and each optional member brings its own in front. The
    // object is thus well formed with either fit, both or none.
    if (e.darkMatter.fitted)
        out << ",\n  \"fit\": " << JsonFit(e.darkMatter);
    if (e.mond.fitted)
        out << ",\n  \"mond_fit\": " << JsonFit(e.mond);
    out << "\n}\n";
    return out.str();
}

// Draws from the models in the setting and does not use e.curves, which hold values at the
// measured radii only. The halo curve is shown when the model has a halo, the MOND curve when the
// setting asks for it.
std::string GalaxyPng(const GalaxyExport& e)
{
    const GalaxyData& g = *e.setting.galaxy;
    const MassModel& model = e.setting.model;
    const CurveChoice choice{model.halo.kind != HaloKind::None, e.setting.mond};
    const RotationCurvePlot plot = MakeRotationCurvePlot(g, model, choice, MondModel(e.setting));
    return PngOf([&] {
        RotationCurveView view;
        // The title's number keeps the decimal comma the tool's pictures have always had.
        view.Show(CurveTitle(g, QLocale(QLocale::German)), plot);
        return PlotImage(view);
    });
}

std::string GalaxyCsv(const GalaxyExport& e, const std::string& separator)
{
    // A decimal comma would split a number into two cells, so the delimiter then becomes a
    // semicolon: "12,5;0,3" instead of "12.5,0.3". CatalogueCsv follows the same rule.
    const char delimiter = separator == "," ? ';' : ',';
    std::ostringstream out;
    out << "radius_kpc" << delimiter << "velocity_km_s" << delimiter << "error_km_s" << delimiter
        << "gas_km_s" << delimiter << "disk_km_s" << delimiter << "bulge_km_s" << delimiter << "halo_km_s"
        << delimiter << "total_km_s" << delimiter << "mond_km_s\n";
    const CurveSet& c = e.curves;
    for (std::size_t k = 0; k < c.radius.size(); ++k) {
        // Curves and measurements share the index: entry k of each curve belongs to point k of the
        // galaxy. The curves must therefore have been sampled at this galaxy's radii, in the same
        // order.
        const RotationPoint& p = e.setting.galaxy->points[k];
        // Eight cells are followed by a delimiter; the ninth, MOND, is written after the loop so
        // that the row ends without one. The order has to match the header above.
        for (const double v : {c.radius[k], p.velocity, p.error, c.gas[k], c.disk[k], c.bulge[k], c.halo[k],
                               c.total[k]})
            out << Localised(v, separator) << delimiter;
        out << Localised(c.mond[k], separator) << '\n';
    }
    return out.str();
}

namespace {

std::string SummaryParameters(const FitRows& rows, const std::string& separator)
{
    // The table fixes the order of the lines. QT_TRANSLATE_NOOP only marks the labels for the
    // translation files; the static array keeps the source text, and the lookup happens on each
    // use below. A new parameter needs an entry here to show up in the summary.
    static const std::pair<FitParameter, const char*> labels[] = {
        {FitParameter::UpsilonDisk, QT_TRANSLATE_NOOP("Export", "Υ Scheibe")},
        {FitParameter::UpsilonBulge, QT_TRANSLATE_NOOP("Export", "Υ Bulge")},
        {FitParameter::HaloDensity, QT_TRANSLATE_NOOP("Export", "Halodichte (Sonnenmassen/pc³)")},
        {FitParameter::HaloScale, QT_TRANSLATE_NOOP("Export", "Skalenradius (kpc)")},
        {FitParameter::EinastoAlpha, QT_TRANSLATE_NOOP("Export", "Einasto-α")},
        {FitParameter::A0, "a0 (m/s²)"}};
    std::string out;
    for (const auto& [parameter, label] : labels) {
        const ParameterRow& row = RowOf(rows, parameter);
        if (!row.used)
            continue;
        out += "  " + QCoreApplication::translate("Export", label).toStdString() + " = " +
               Localised(row.value, separator, 4);
        // A parameter that was held prints its value alone, without any remark on its error.
        if (row.fitted) {
            const QuotedError& error = row.error;
            switch (error.form) {
            case QuotedError::Form::AtBound:
                out += QCoreApplication::translate("Export", "  (am Rand des Bereichs)").toStdString();
                break;
            case QuotedError::Form::Undetermined:
                out += QCoreApplication::translate("Export", "  (Fehler nicht bestimmbar)").toStdString();
                break;
            case QuotedError::Form::PlusMinus: out += " ± " + Localised(error.value, separator, error.digits); break;
            // A factor is read by multiplying and dividing: 0.01 ×/÷ 2 spans 0.005 to 0.02, where
            // ± would give the same distance on both sides.
            case QuotedError::Form::Factor:
                out += " ×/÷ " + Localised(error.value, separator, error.digits);
                break;
            }
        }
        out += "\n";
    }
    return out;
}

std::string SummaryFit(const FitRows& f, const std::string& separator)
{
    std::string out = "  χ² = " + LocalisedFixed(f.chi2, separator, 2);
    // Without a fit no parameter is adjusted, so the quotient is labelled with the number of
    // points N alone.
    if (!f.fitted)
        return out + ", χ²/N = " + LocalisedFixed(f.chi2PerDof, separator, 2) + "\n";
    // The quotient is not always finite: 3 points and k = 3 leave N − k = 0 and nothing to divide
    // by. A dash is printed then.
    return out + ", N − k = " + std::to_string(f.dof) + " (k = " + std::to_string(f.k) +
           "), χ²/(N − k) = " + (std::isfinite(f.chi2PerDof) ? LocalisedFixed(f.chi2PerDof, separator, 2) : "–") +
           "\n";
}

}  // namespace

std::string GalaxySummary(const GalaxyExport& e, const std::string& separator)
{
    const GalaxyData& g = *e.setting.galaxy;
    // translate takes the count for %n as an int and picks the plural form by it; Fill then
    // replaces %1 to %3.
    const int points = static_cast<int>(g.points.size());
    std::string out =
        Fill(QCoreApplication::translate("Export", "%1, %2 Mpc, %n Messpunkte, Halo: %3", nullptr, points),
             {g.name, Localised(g.distance, separator, 3), HaloName(e.setting.model.halo.kind).toStdString()}) +
        "\n";
    const FitRows& dm = e.darkMatter;
    out += (dm.fitted ? QCoreApplication::translate("Export", "Dunkle Materie angepasst:")
                      : QCoreApplication::translate("Export", "Dunkle Materie:"))
               .toStdString() +
           "\n";
    out += SummaryParameters(dm, separator);
    out += SummaryFit(dm, separator);
    // Filled only for models that have virial values; otherwise the line is left out. The expected
    // c200 is printed next to the result for comparison and does not change it.
    if (const std::optional<NfwVirial>& v = dm.virial) {
        out += Fill(QCoreApplication::translate("Export", "  c200 = %1, V200 = %2 km/s (H0 = 73 km/s/Mpc); ΛCDM "
                                                          "erwartet c200 = %3 ± %4 dex (Dutton & Macciò 2014, "
                                                          "mit h = %5 statt Plancks h = %6)"),
                    {Localised(v->c200, separator, 3), Localised(v->v200, separator, 4),
                     Localised(v->expectedC200, separator, 3),
                     LocalisedFixed(cosmology::DuttonMaccioScatterDex, separator, 2),
                     LocalisedFixed(cosmology::LittleH, separator, 2),
                     LocalisedFixed(cosmology::DuttonMaccioLittleH, separator, 3)}) +
               "\n";
    }
    // The MOND part is printed even when neither --mond nor --mond-fit was given; the heading
    // tells whether its values were fitted.
    const FitRows& mond = e.mond;
    out += Fill(mond.fitted ? QCoreApplication::translate("Export", "MOND angepasst (%1):") : QStringLiteral("MOND (%1):"),
                {Info(mond.model.interpolation).keyword}) +
           "\n";
    out += SummaryParameters(mond, separator);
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
        // The lock also covers the output, so two threads cannot mix their bars on the terminal.
        std::lock_guard lock(mutex_);
        const std::size_t done = ++done_;
        if (!shown_)
            return;
        constexpr std::size_t Width = 40;
        // Multiplying first keeps the integer division useful: 87 * 40 / 175 is 19, whereas 87 /
        // 175 would already be 0. Step must not be called more than `total_` times, or `filled`
        // would exceed Width and the unsigned subtraction below would wrap. A total of 0 does no
        // harm, as Step is then not called.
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

// Takes its argument by value because it filters and sorts it. An empty list, or one without a
// finite value, gives NaN.
double Median(std::vector<double> values)
{
    // Must precede the sort: NaN compares false with everything, which breaks the ordering
    // std::sort requires.
    std::erase_if(values, [](double v) { return !std::isfinite(v); });
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    // An odd count has a middle element, {1, 2, 3} giving 2; an even one takes the mean of the two
    // middle ones, {1, 2, 3, 4} giving 2.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

// Blocks until every galaxy is done, which is why the lambda may refer to the local `progress` and
// to the arguments. The results come in the order of the input, whichever thread finishes first.
// The snapshots point into `galaxies`, so the vector must outlive them and must not be resized.
std::vector<GalaxyExport> FitAll(const std::vector<GalaxyData>& galaxies, const SparcOptions& options)
{
    Progress progress(galaxies.size());
    // Over the caller's galaxies, not the copy a mapped sequence keeps: a snapshot points to its galaxy.
    return QtConcurrent::blockingMapped<std::vector<GalaxyExport>>(
        galaxies.begin(), galaxies.end(), [&](const GalaxyData& galaxy) {
            // Runs in several threads at once with the same `options`, so ComputeGalaxy must not
            // write to anything shared.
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

// The header follows the options, the cells follow the `fitted` flags of each galaxy. The two
// agree as long as `all` was computed with these same options.
std::string CatalogueCsv(const std::vector<GalaxyExport>& all, const SparcOptions& o)
{
    const std::string delimiter(1, o.separator == "," ? ';' : ',');
    // Header and rows both walk Columns(), which keeps names and values in step; change the
    // parameters there, not here. Every cell brings its delimiter in front, so blocks can be
    // appended to one another without a trailing one. The prefix keeps the two fits apart, as in
    // "chi2" and "mond_chi2".
    const auto header = [&](const std::string& prefix, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond))
            out += delimiter + prefix + std::string(Info(p).key);
        return out + delimiter + prefix + "chi2" + delimiter + prefix + "dof" + delimiter + prefix + "reduced_chi2";
    };
    const auto row = [&](const FitRows& f, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond)) {
            const ParameterRow& parameter = RowOf(f, p);
            // An unused parameter, such as the bulge of a galaxy without one, leaves an empty cell
            // but still its delimiter, so the later columns do not shift.
            out += delimiter + (parameter.used ? Localised(parameter.value, o.separator) : "");
        }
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
    const auto errorRow = [&](const FitRows& f, bool mond) {
        std::string out;
        for (const FitParameter p : Columns(mond))
            out += delimiter + Localised(RowOf(f, p).sigma, o.separator);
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
        out += e.setting.galaxy->name + delimiter + std::to_string(e.setting.galaxy->points.size());
        // The blocks must come in the order of the header: the values of both fits first, then the
        // errors of both.
        if (e.darkMatter.fitted)
            out += row(e.darkMatter, false);
        if (e.mond.fitted)
            out += row(e.mond, true);
        if (e.darkMatter.fitted)
            out += errorRow(e.darkMatter, false);
        if (e.mond.fitted)
            out += errorRow(e.mond, true);
        out += '\n';
    }
    return out;
}

std::string CatalogueSummary(const std::vector<GalaxyExport>& all, const SparcOptions& o)
{
    std::vector<double> dm, mond;
    for (const GalaxyExport& e : all) {
        if (e.darkMatter.fitted)
            dm.push_back(e.darkMatter.chi2PerDof);
        if (e.mond.fitted)
            mond.push_back(e.mond.chi2PerDof);
    }
    // Counts all galaxies, while Median leaves out those whose quotient is not finite; the medians
    // can rest on fewer galaxies than the number shown.
    std::string out =
        Fill(QCoreApplication::translate("Export", "%1 Galaxien, Median von χ²/(N − k):"), {std::to_string(all.size())}) +
        "\n";
    if (o.bestFit)
        out += Fill(QCoreApplication::translate("Export", "  Dunkle Materie (%1): %2"),
                    {Info(o.model.halo.kind).keyword, LocalisedFixed(Median(dm), o.separator, 2)}) +
               "\n";
    if (o.mondFit)
        out += "  MOND (" + std::string(Info(o.model.interpolation).keyword) + "): " +
               LocalisedFixed(Median(mond), o.separator, 2) + "\n";
    return out;
}

// Each failure prints one message and returns 2. The order matters: options, then help, then the
// numeric locale, then the data, the fits and the output.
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
    // Comes before any data are read, so the usage is available even if the catalogue cannot be
    // loaded.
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
        // The galaxy is dereferenced only after the failure test above; a result without a failure
        // is taken to hold one.
        chosen.push_back(std::move(*read.galaxy));
    } else {
        const CatalogueLoad& catalogue = SparcCatalogue();
        if (catalogue.failure)
            return fail(Fill(QCoreApplication::translate("Export", "SPARC-Daten: %1"),
                             {RotmodFailureText(catalogue.failedFile, *catalogue.failure)}));
        // Tested before the search by name, so "all" is a reserved word here.
        if (o.sparc == "all") {
            chosen = catalogue.galaxies;
        } else if (const GalaxyData* g = FindByName(catalogue.galaxies, o.sparc)) {
            // Copies the galaxy out of the catalogue. From here on `chosen` owns the data the
            // snapshots point to, so it must not be changed once fitting starts.
            chosen.push_back(*g);
        } else {
            return fail(Fill(QCoreApplication::translate("Export", "unbekannte SPARC-Galaxie \"%1\" (Namen wie NGC3198, "
                                                                   "\"NGC 3198\", DDO154, UGC02885)"),
                             {o.sparc}));
        }
    }

    // Write is reached only when every Add below has succeeded; any failure returns before it.
    OutputSet outputs;
    // `sparc` can be "all" only when no --rotmod was given, since the parser lets just one of them
    // through.
    if (o.sparc == "all") {
        const std::vector<GalaxyExport> all = FitAll(chosen, o);
        // Without --csv the short summary goes to standard output in place of the table.
        const std::string table = o.csv.empty() ? CatalogueSummary(all, o) : CatalogueCsv(all, o);
        if (!outputs.Add(o.csv.empty() ? "-" : o.csv, table, error))
            return fail(error);
    } else {
        // front() is valid because each way through the selection above either adds a galaxy or
        // returns.
        const GalaxyExport e = ComputeGalaxy(chosen.front(), o);
        if (!o.json.empty() && !outputs.Add(o.json, GalaxyJson(e), error))
            return fail(error);
        if (!o.csv.empty() && !outputs.Add(o.csv, GalaxyCsv(e, o.separator), error))
            return fail(error);
        if (!o.png.empty() && !outputs.Add(o.png, GalaxyPng(e), error))
            return fail(error);
        // The readable summary is the default, printed only when no output was asked for; with
        // --json, --csv or --png it is left out, which keeps it from mixing with data sent to
        // standard output.
        if (o.json.empty() && o.csv.empty() && o.png.empty() &&
            !outputs.Add("-", GalaxySummary(e, o.separator), error))
            return fail(error);
    }
    if (!outputs.Write(error))
        return fail(error);
    return 0;
}
