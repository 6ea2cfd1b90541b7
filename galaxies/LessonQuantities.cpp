// SPDX-License-Identifier: GPL-3.0-or-later
#include "LessonQuantities.h"

#include "Constants.h"
#include "HaloProfiles.h"
#include "ObservedData.h"
#include "Rotmod.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Turns what the classroom and SPARC windows show into a flat list of named values that a check
// can look up. A single array, Entries, pairs the description of each quantity with a function
// that reads its value from a LessonView. Table() copies the descriptions out once, and ValuesOf()
// runs the functions in the same order, so index i means the same quantity in both. The helpers in
// between decide when a quantity has no value: curves not drawn, pointer off the chart, box
// without a number, SPARC window closed. They then return an empty QuantityValue rather than 0, so
// a check cannot be met by a number nobody sees.
constexpr double MetresPerKilometre = 1000;
// The read-out's radius step: plot column i lies at 0.05·i kpc.
constexpr double KpcPerColumn = 0.05;

using Getter = QuantityValue (*)(const LessonView&);

// Keeps a description and its reader side by side, so a quantity is added, moved or removed in one
// place and the two cannot drift apart.
struct QuantityEntry {
    QuantityInfo info;
    // Must return the alternative that info.kind announces (Number a double, Text a std::string,
    // Flag a bool) or an empty value. The compiler does not compare the two, so change them
    // together.
    Getter value;
};

// Wraps a computed number for the variant. NaN and infinity become "no value", because a
// comparison such as "x < 1.5" would otherwise be true for minus infinity.
QuantityValue Number(double value)
{
    if (!std::isfinite(value))
        return {};
    return value;
}

// Every reader of classroom data goes through here, and the pointer is dereferenced untested:
// view.classroom must be set before ValuesOf is called, although its default is null. Only the
// SPARC pointer may stay null.
const ClassroomSnapshot& Shot(const LessonView& view)
{
    return *view.classroom;
}

// The quality of the total curve while it is drawn.
const FitQuality* Total(const LessonView& view)
{
    // Bound by reference, so the pointer returned below leads into the snapshot itself. It is
    // valid only as long as that snapshot lives and is not changed.
    const auto& quality = Shot(view).total.quality;
    return view.curvesShown && quality ? &*quality : nullptr;
}

// The MOND counterpart of Total, with one more step: the curve itself may be absent, so it is
// tested before its quality is looked at.
const FitQuality* MondQuality(const LessonView& view)
{
    const auto& line = Shot(view).mond;
    return view.curvesShown && line && line->quality ? &*line->quality : nullptr;
}

// Passes a missing fit through as a missing value. There are two ways to get none: no quality
// because the curve is not drawn, or no result from ReducedChi2. By the definition in the table,
// χ² = 36 with N = 28 and k = 4 gives 36 / 24 = 1.5.
QuantityValue Reduced(const FitQuality* quality, int parameters)
{
    const std::optional<double> reduced = quality ? ReducedChi2(*quality, parameters) : std::nullopt;
    return reduced ? Number(*reduced) : QuantityValue{};
}

// The number a box shows; none where it shows none ("?", or nothing).
QuantityValue Shown(const LessonView& view, std::string text)
{
    // Boxes are written with the separator of the current setting, while the parser is given a
    // point: with ",", the text "12,50" becomes "12.50". Only the first occurrence is replaced.
    // The test for an empty separator matters because find("") matches at 0, which would turn
    // "12.50" into ".12.50".
    const std::string& separator = Shot(view).setting.separator;
    if (const std::size_t at = text.find(separator); !separator.empty() && at != std::string::npos)
        text.replace(at, separator.size(), ".");
    // A true result from ParseNumber is taken as failure, so a "?" ends as no value and the
    // initial 0 is never passed on.
    double value = 0;
    if (ParseNumber(text, value))
        return {};
    return value;
}

// Divides in long double and narrows afterwards, so the result is rounded to double only once, at
// the end.
QuantityValue BillionSuns(long double kg)
{
    return Number(static_cast<double>(kg / constants::BillionSolarMasses));
}

// The drawn curve's value at the read-out: km/s in velocity mode, 10⁹ M☉ in mass mode.
QuantityValue ReadOut(const LessonView& view, std::string_view curve)
{
    if (!view.readOutColumn || !view.samples || !view.curvesShown)
        return {};
    // Samples are found by curve name. Each set starts at its own column `first`, so the pointer's
    // column is shifted before indexing: with first = 2, column 100 reads values[98]. A column
    // before the start or past the end counts as no value, as does a curve that is not among the
    // samples.
    for (const CurveSamples& samples : *view.samples) {
        const int k = *view.readOutColumn - samples.first;
        if (samples.name != curve || k < 0 || k >= static_cast<int>(samples.values.size()))
            continue;
        const long double value = samples.values[static_cast<std::size_t>(k)];
        // Samples are in SI units, and the mode decides which: m/s in velocity mode, so 150000
        // gives 150 km/s, and kg in mass mode. A check on a read-out should therefore also fix the
        // mode if the unit matters to it.
        return Shot(view).setting.mode == CurveMode::Velocity ? Number(static_cast<double>(value) / MetresPerKilometre)
                                                              : BillionSuns(value);
    }
    return {};
}

// The measured velocity of the observed point nearest to the read-out's radius.
QuantityValue ObservedAtReadOut(const LessonView& view)
{
    // Does not ask for curvesShown or samples as ReadOut does, since the observed points do not
    // come from the model. In mass mode there is no value, because a velocity would not fit that
    // chart.
    if (!view.readOutColumn || Shot(view).setting.mode != CurveMode::Velocity)
        return {};
    // Column 100 stands for 5 kpc. The nearest point is sought by radius alone, however far away
    // it is; of two equally near points min_element keeps the first in the list.
    const double radius = *view.readOutColumn * KpcPerColumn;
    const auto points = ObservedPoints(*Shot(view).setting.galaxy);
    const auto nearest = std::min_element(points.begin(), points.end(), [&](const auto& a, const auto& b) {
        return std::abs(a.radius - radius) < std::abs(b.radius - radius);
    });
    // Already in km/s, unlike the samples in ReadOut, so nothing is divided here.
    return nearest == points.end() ? QuantityValue{} : QuantityValue{nearest->velocity};
}

// Guards the readers of the SPARC window. `value` is called only when the window is open and a
// galaxy is chosen, so the lambdas passed in may use the snapshot and setting.galaxy without
// testing them again.
QuantityValue Sparc(const LessonView& view, QuantityValue (*value)(const SparcSnapshot&))
{
    if (!view.sparc || !view.sparc->setting.galaxy)
        return {};
    return value(*view.sparc);
}

// The order here is the order of the README's list and of the indices in QuantityValues. Lambdas
// must capture nothing and return exactly QuantityValue to convert to Getter, hence the written
// return type wherever the body yields a bool, a double or a string. Counts are cast to double
// because the variant holds no integer.
constexpr QuantityEntry Entries[] = {
    {{"galaxy", QuantityKind::Text, "", 0, "the classroom galaxy: \"NGC 3198\", \"NGC 6503\", \"NGC 2403\", \"NGC 2903\""},
     [](const LessonView& v) -> QuantityValue { return std::string(Shot(v).setting.galaxy->name); }},
    {{"radius", QuantityKind::Number, "kpc", 0, "the galaxy's radius R, out to which the mass budget counts"},
     [](const LessonView& v) -> QuantityValue { return static_cast<double>(Shot(v).setting.galaxy->radiusKpc); }},
    {{"profile", QuantityKind::Text, "", 0, "the halo profile: \"isothermal\" or \"nfw\""},
     [](const LessonView& v) -> QuantityValue { return std::string(Entry(Shot(v).setting.profile).keyword); }},
    {{"mode", QuantityKind::Text, "", 0, "the curves: \"velocity\" or \"mass\" (cumulative masses)"},
     [](const LessonView& v) -> QuantityValue {
         return std::string(Shot(v).setting.mode == CurveMode::Velocity ? "velocity" : "mass");
     }},
    {{"components", QuantityKind::Flag, "", 0, "\"Halo / Disk\" is ticked: the curves of disk, halo (and gas)"},
     [](const LessonView& v) -> QuantityValue { return Shot(v).setting.components; }},
    {{"gas", QuantityKind::Flag, "", 0, "\"Gas (HI)\" is ticked"},
     [](const LessonView& v) -> QuantityValue { return Shot(v).setting.gas; }},
    {{"mond", QuantityKind::Flag, "", 0, "the MOND curve is shown"},
     [](const LessonView& v) -> QuantityValue { return Shot(v).setting.mond; }},
    {{"screen", QuantityKind::Text, "", 0, "what lies over the chart: \"chart\", \"info\", \"pictures\" or \"data\""},
     [](const LessonView& v) -> QuantityValue { return std::string(v.screen); }},
    {{"sigma0", QuantityKind::Number, "kg/m²", 2, "the disk's central surface density Σ0, as its box shows it"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.parameters[0]); }},
    {{"disk_scale", QuantityKind::Number, "kpc", 2, "the disk's scale length aD, likewise"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.parameters[1]); }},
    {{"halo_density", QuantityKind::Number, "kg/m³", 2, "the halo's central density ρ0, likewise"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.parameters[2]); }},
    {{"halo_scale", QuantityKind::Number, "kpc", 2, "the halo's scale length aH, likewise"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.parameters[3]); }},
    {{"disk_mass", QuantityKind::Number, "10⁹ M☉", 1, "the disk's mass, as the mass budget shows it"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.masses.disk); }},
    {{"halo_mass", QuantityKind::Number, "10⁹ M☉", 1, "the dark matter's mass within R, likewise"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.masses.halo); }},
    {{"gas_mass", QuantityKind::Number, "10⁹ M☉", 1, "the gas's mass within R while the gas is on, likewise"},
     [](const LessonView& v) { return Shown(v, Shot(v).texts.masses.gas); }},
    {{"disk_share", QuantityKind::Number, "%", 0, "the disk's share of the mass within R"},
     [](const LessonView& v) -> QuantityValue { return static_cast<double>(Shot(v).state.DiskPercent); }},
    {{"halo_share", QuantityKind::Number, "%", 0, "the dark matter's share of the mass within R"},
     [](const LessonView& v) -> QuantityValue { return static_cast<double>(Shot(v).state.HaloPercent); }},
    {{"gas_share", QuantityKind::Number, "%", 0, "the gas's share of the mass within R, while the gas is on"},
     [](const LessonView& v) -> QuantityValue {
         // No value while the gas is off, rather than 0: "gas_share < 10" is then not met instead
         // of being met by accident.
         return Shot(v).state.Gas ? QuantityValue{static_cast<double>(Shot(v).state.GasPercent)} : QuantityValue{};
     }},
    {{"points", QuantityKind::Number, "", 0, "N, the observed points the fit quality counts"},
     [](const LessonView& v) -> QuantityValue {
         return Total(v) ? QuantityValue{static_cast<double>(Total(v)->points)} : QuantityValue{};
     }},
    {{"chi2", QuantityKind::Number, "", 2, "χ² of the total curve with dark matter"},
     [](const LessonView& v) -> QuantityValue { return Total(v) ? Number(Total(v)->chi2) : QuantityValue{}; }},
    {{"chi2_per_point", QuantityKind::Number, "", 2, "χ²/N of the total curve with dark matter"},
     [](const LessonView& v) -> QuantityValue { return Total(v) ? Number(Total(v)->chi2PerPoint) : QuantityValue{}; }},
    {{"chi2_reduced", QuantityKind::Number, "", 2,
      "χ²/(N−k) of the total curve: k = 4 while the sliders stand at \"Beste Anpassung\", else 0"},
     [](const LessonView& v) { return Reduced(Total(v), Shot(v).total.parameters); }},
    {{"best_fit", QuantityKind::Flag, "", 0, "the sliders stand where \"Beste Anpassung\" put them"},
     [](const LessonView& v) -> QuantityValue { return Shot(v).total.parameters > 0; }},
    {{"mond_chi2_per_point", QuantityKind::Number, "", 2, "χ²/N of the MOND curve, while it is shown"},
     [](const LessonView& v) -> QuantityValue {
         return MondQuality(v) ? Number(MondQuality(v)->chi2PerPoint) : QuantityValue{};
     }},
    {{"mond_chi2_reduced", QuantityKind::Number, "", 2,
      "χ²/(N−k) of the MOND curve: k = 2 while MOND has the disk \"MOND anpassen\" fitted, else 0"},
     [](const LessonView& v) -> QuantityValue {
         // The curve is tested here although MondQuality tests it too: `parameters` is read while
         // the arguments are evaluated, before Reduced could notice a null quality.
         return Shot(v).mond ? Reduced(MondQuality(v), Shot(v).mond->parameters) : QuantityValue{};
     }},
    {{"mond_fit", QuantityKind::Flag, "", 0, "MOND has a disk of its own from \"MOND anpassen\""},
     [](const LessonView& v) -> QuantityValue { return Shot(v).mondDisk.has_value(); }},
    {{"readout_radius", QuantityKind::Number, "kpc", 2, "the radius under the pointer while the read-out shows"},
     [](const LessonView& v) -> QuantityValue {
         // Tests whether a column is present, not its number, so column 0 gives a radius of 0 kpc
         // and column 61 gives 3.05 kpc.
         return v.readOutColumn ? QuantityValue{*v.readOutColumn * KpcPerColumn} : QuantityValue{};
     }},
    {{"readout_disk", QuantityKind::Number, "km/s", 1,
      "the disk's curve at the read-out (km/s; 10⁹ M☉ in mass mode), while it is drawn"},
     [](const LessonView& v) { return ReadOut(v, "disk"); }},
    {{"readout_halo", QuantityKind::Number, "km/s", 1, "the halo's curve at the read-out, likewise"},
     [](const LessonView& v) { return ReadOut(v, "halo"); }},
    {{"readout_total", QuantityKind::Number, "km/s", 1, "the total curve at the read-out, likewise"},
     [](const LessonView& v) { return ReadOut(v, "total"); }},
    {{"readout_mond", QuantityKind::Number, "km/s", 1, "the MOND curve at the read-out, while it is drawn"},
     [](const LessonView& v) { return ReadOut(v, "mond"); }},
    {{"readout_observed", QuantityKind::Number, "km/s", 1,
      "the measured velocity of the observed point nearest to the read-out's radius"},
     ObservedAtReadOut},
    {{"sparc_open", QuantityKind::Flag, "", 0, "the \"SPARC-Galaxien\" window is open"},
     [](const LessonView& v) -> QuantityValue { return v.sparc != nullptr; }},
    {{"sparc_galaxy", QuantityKind::Text, "", 0, "the SPARC galaxy shown, as its file names it: \"DDO154\", \"NGC2841\""},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue { return s.setting.galaxy->name; });
     }},
    {{"sparc_tab", QuantityKind::Text, "", 0, "the SPARC window's tab: \"curve\", \"relation\" or \"data\""},
     [](const LessonView& v) -> QuantityValue { return v.sparc ? QuantityValue{std::string(v.sparcTab)} : QuantityValue{}; }},
    {{"sparc_halo", QuantityKind::Text, "", 0, "the SPARC window's halo: \"isothermal\", \"nfw\", \"burkert\", \"einasto\", \"none\""},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue {
             return std::string(Info(s.setting.model.halo.kind).keyword);
         });
     }},
    {{"sparc_mond", QuantityKind::Flag, "", 0, "the SPARC window shows the MOND curve"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue { return s.setting.mond; });
     }},
    {{"sparc_points", QuantityKind::Number, "", 0, "N, the SPARC galaxy's observed points"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue { return static_cast<double>(s.darkMatter.points); });
     }},
    {{"sparc_dark_matter_fitted", QuantityKind::Flag, "", 0, "the shown galaxy's halo has been fitted"},
     [](const LessonView& v) {
         // False is a real value here: an open window with an unfitted galaxy gives false, a
         // closed window gives none. sparc_open differs, being false when the window is closed.
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue { return s.darkMatter.fitted; });
     }},
    {{"sparc_dark_matter_chi2_reduced", QuantityKind::Number, "", 2, "χ²/(N−k) of the model with dark matter"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) { return Number(s.darkMatter.chi2PerDof); });
     }},
    {{"sparc_fitted_galaxies", QuantityKind::Number, "", 0, "how many SPARC galaxies have a halo fitted in this session"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue {
             // An entry in `fits` may exist without a dark matter fit, so entries are counted by
             // that member and not by the size of the container.
             return static_cast<double>(std::count_if(s.setting.fits.begin(), s.setting.fits.end(),
                                                      [](const auto& fits) { return fits.second.darkMatter.has_value(); }));
         });
     }},
    {{"sparc_mond_fitted", QuantityKind::Flag, "", 0, "MOND has been fitted to the shown galaxy"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) -> QuantityValue { return s.mond.fitted; });
     }},
    {{"sparc_mond_chi2_reduced", QuantityKind::Number, "", 2, "χ²/(N−k) of MOND"},
     [](const LessonView& v) {
         return Sparc(v, [](const SparcSnapshot& s) { return Number(s.mond.chi2PerDof); });
     }},
};

// The descriptions lie between function pointers in Entries, so no span can cover them there; this
// copy makes them contiguous.
const std::vector<QuantityInfo>& Table()
{
    // Built on the first call and constant afterwards. Spans handed out by LessonQuantities and
    // ValuesOf point into it, so it must never be refilled or become a local.
    static const std::vector<QuantityInfo> table = [] {
        std::vector<QuantityInfo> infos;
        for (const QuantityEntry& entry : Entries)
            infos.push_back(entry.info);
        return infos;
    }();
    return table;
}

}  // namespace

std::span<const QuantityInfo> LessonQuantities()
{
    return Table();
}

// Evaluates every quantity at once, whichever ones a check names. The results own their strings
// and numbers, so they stay usable after the view and its snapshots have changed; only `table`
// refers to shared storage.
QuantityValues ValuesOf(const LessonView& view)
{
    QuantityValues values{Table(), {}};
    // Exactly one value is pushed per entry, an empty one included. Skipping an entry would shift
    // all later values against their names.
    for (const QuantityEntry& entry : Entries)
        values.values.push_back(entry.value(view));
    return values;
}
