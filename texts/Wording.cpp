// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wording.h"

#include "Constants.h"
#include "Domain.h"
#include "NumberFormat.h"

#include <cstdio>

namespace {

constexpr int ReadOutDigits = 7;  // significant digits at most; the decimals decide
constexpr int RadiusDecimals = 2;
constexpr int ValueDecimals = 1;
constexpr long double MetresPerSecondPerKmS = 1000;

// The parameters of ScrollBar1 .. ScrollBar4 as the information screen names them.
constexpr std::array<const char*, 4> SliderSymbols{"Σ0", "aD", "ρ0", "aH"};

// The one way numbers get into the read-out, so that all of them share the digit limit and the
// caller's decimal separator.
std::string Number(long double value, int decimals, std::string_view separator)
{
    return FormatFixed(value, ReadOutDigits, decimals, separator);
}

// Compares with the internal curve names, which are not shown themselves. A name not listed here
// falls through to "Gesamt", so a new kind of curve needs its own branch.
std::string CurveName(std::string_view name, const Translate& words)
{
    if (name == "disk")
        return words.translate("ReadOut", "Scheibe");
    if (name == "halo")
        return words.translate("ReadOut", "Halo");
    if (name == "mond")
        return words.translate("ReadOut", "MOND");
    if (name == "gas")
        return words.translate("ReadOut", "Gas");
    return words.translate("ReadOut", "Gesamt");
}

}  // namespace

// Replaces %1 to %9 in a single pass over the pattern. Inserted values are not scanned again, so a
// "%1" inside a value stays as it is.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        // The '\0' stands in for the character after the last one, so a '%' at the very end is
        // copied like any other character.
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        // "%2" gives place 1. Anything but a digit from 1 to 9 gives values.size(), which fails
        // the test below; with two values so does "%3", and the marker stays in the text.
        const std::size_t place = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
        if (pattern[k] == '%' && place < values.size()) {
            out += values.begin()[place];
            // Skips the digit as well; the loop itself steps over only one character.
            ++k;
        } else {
            out += pattern[k];
        }
    }
    return out;
}

std::string FitLineText(const std::optional<FitQuality>& fit, std::string_view separator, int freeParameters,
                        const Translate& words)
{
    const std::string name =
        freeParameters ? "χ²/(N−" + std::to_string(freeParameters) + ") = " : std::string("χ²/N = ");
    // Empty without a fit, and also when ReducedChi2Text has no value to give; both end in the
    // undefined text. Past that check fit is known to be set, so fit->points can be read.
    const std::optional<std::string> reduced = fit ? ReducedChi2Text(*fit, freeParameters, separator) : std::nullopt;
    if (!reduced)
        return name + UndefinedText;
    return name + *reduced + " (" + words.translate("Texts", "%n Messpunkte", nullptr, fit->points) + ")";
}

// Joins the symbols of the sliders whose flag is set: flags 1 and 4 give "Σ0, aH". With none set
// the result is an empty string, not a sentence without names.
std::string BoundText(const std::array<bool, 4>& atBound, const Translate& words)
{
    std::string sliders;
    for (std::size_t k = 0; k < atBound.size(); ++k) {
        if (atBound[k])
            sliders += (sliders.empty() ? "" : ", ") + std::string(SliderSymbols[k]);
    }
    if (sliders.empty())
        return {};
    return FillIn(words.translate("TForm1", "am Rand des Reglers: %1"), {sliders});
}

// Builds the heading, one table row for each curve that has a sample at this column, and last the
// observed point if there is one.
std::string ReadOutHtml(int column, const std::vector<CurveSamples>& curves, CurveMode mode,
                        const ObservedPoint* point, std::string_view separator, const Translate& words)
{
    std::string html = "<b>r = " + Number(ChartGeometry::ColumnKpc(column), RadiusDecimals, separator) + " kpc</b>";

    std::string rows;
    for (const CurveSamples& curve : curves) {
        // A curve's samples begin at its own first column: with first = 10, column 12 reads sample
        // 2, while column 9 gives -1 and the curve is left out.
        const int k = column - curve.first;
        if (k < 0 || k >= static_cast<int>(curve.values.size()))
            continue;
        const long double value = curve.values[static_cast<std::size_t>(k)];
        // The temporary strings from Number live until the whole expression ends, so the views
        // FillIn gets stay valid while it copies them.
        const std::string shown =
            mode == CurveMode::Velocity
                ? Number(value / MetresPerSecondPerKmS, ValueDecimals, separator) + " km/s"
                : FillIn(words.translate("ReadOut", "%1 Mrd. Sonnenmassen"),
                         {Number(value / constants::BillionSolarMasses, ValueDecimals, separator)});
        // Room for six hex digits and the closing zero. The padding matters for dark colours: 0xff
        // has to become "0000ff" to be a valid colour.
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06x", static_cast<unsigned>(curve.pen.rgb));
        rows += "<tr><td><span style=\"color:#" + std::string(colour) + ";\">\u25A0</span> " +
                CurveName(curve.name, words) + "&nbsp;&nbsp;</td><td align=\"right\">" + shown + "</td></tr>";
    }
    if (!rows.empty())
        html += "<table cellspacing=\"0\" cellpadding=\"0\">" + rows + "</table>";

    // Shown in either mode, always as a velocity. The point's values are already in km/s and are
    // not divided by 1000 as the curve values are.
    if (point) {
        std::string value = Number(point->velocity, ValueDecimals, separator);
        if (point->error)
            value += " \u00B1 " + Number(*point->error, ValueDecimals, separator);
        html += FillIn(words.translate("ReadOut", "<div>Messpunkt bei %1 kpc: <b>%2 km/s</b></div>"),
                       {Number(point->radius, RadiusDecimals, separator), value});
    }
    return html;
}
