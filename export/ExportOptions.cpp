// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

#include "Fill.h"

#include <QCoreApplication>

#include <charconv>
#include <clocale>
#include <string_view>
#include <vector>

std::string UsageText()
{
    return QCoreApplication::translate(
               "Export",
               "Aufruf: rotationskurven-export [Optionen]\n"
               "Rechnet eine Einstellung des Galaxienmodells und gibt sie aus.\n\n"
               "  --galaxy NAME               \"NGC 3198\", \"NGC 6503\", \"NGC 2403\", \"NGC 2903\" (oder 3198 ...)\n"
               "  --preset start|isothermal|nfw   Reglerstellungen (Vorgabe: start; nfw wählt das NFW-Profil)\n"
               "  --positions P1,P2,P3,P4     Reglerstellungen statt der Vorgabe\n"
               "  --halo isothermal|nfw       Dichtefunktion des Halos\n"
               "  --mode velocity|mass        Rotationsgeschwindigkeit oder Massen (Vorgabe: velocity)\n"
               "  --components                auch Scheibe und Halo einzeln zeichnen\n"
               "  --mond                      MOND-Kurve der Scheibe allein dazu (nur Geschwindigkeit)\n"
               "  --best-fit                  zuerst die beste Anpassung an die Messpunkte suchen\n"
               "  --gas                       das Gas der Galaxie (SPARC) dazu, wie \"Gas (HI)\"\n"
               "  --mond-fit                  danach die Scheibe an MOND anpassen, wie \"MOND anpassen\"\n"
               "                              (ScrollBar1 und ScrollBar2; zeigt die MOND-Kurve)\n"
               "  --decimal-separator SEP     Dezimaltrennzeichen (Vorgabe: aus der Spracheinstellung)\n"
               "  --lang de|en                Sprache der Ausgabe (Vorgabe: die bevorzugte des Systems, sonst de)\n"
               "  --json DATEI|-              Texte, Balken und Kurvenzeilen als JSON\n"
               "  --csv DATEI|-               Radius (kpc) und jede Kurve (km/s oder Mrd. Sonnenmassen)\n"
               "  --png DATEI                 das Diagramm mit den Kurven als Bild\n"
               "  --help                      diese Hilfe\n"
               "Ein Wert, der mit -- beginnt, wird mit = angehängt: --json=--datei.json\n"
               "Ohne --json, --csv und --png wird eine Zusammenfassung ausgegeben.\n")
        .toStdString();
}

std::string UsageHint()
{
    return QCoreApplication::translate("Export", "Aufruf: rotationskurven-export --help").toStdString();
}

namespace {

std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::string ParsePositions(std::string_view text, SliderPositions& out)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 4)
        return Fill(QCoreApplication::translate("Export", "--positions braucht vier ganze Zahlen P1,P2,P3,P4, nicht \"%1\""),
                    {text});
    int values[4];
    for (std::size_t k = 0; k < 4; ++k) {
        const SliderRange& range = SliderRanges[k];
        const std::optional<int> value = ParseInt(parts[k]);
        if (!value || *value < range.minimum || *value > range.maximum) {
            return Fill(QCoreApplication::translate("Export", "Stellung \"%1\" von ScrollBar%2 liegt nicht in %3 .. %4"),
                        {parts[k], std::to_string(k + 1), std::to_string(range.minimum),
                         std::to_string(range.maximum)});
        }
        values[k] = *value;
    }
    out = {values[0], values[1], values[2], values[3]};
    return {};
}

template <typename T, std::size_t N>
std::optional<T> Choose(std::string_view text, const std::pair<std::string_view, T> (&choices)[N])
{
    for (const auto& [name, value] : choices) {
        if (text == name)
            return value;
    }
    return std::nullopt;
}

// "isothermal, nfw": the halo profiles' keywords.
std::string ProfileKeywords()
{
    std::string list;
    for (const HaloProfileEntry& entry : HaloProfiles())
        list += (list.empty() ? "" : ", ") + std::string(entry.keyword);
    return list;
}

std::string UnsuitableSeparatorText(std::string_view text)
{
    return Fill(QCoreApplication::translate("Export", "ungeeignetes Dezimaltrennzeichen \"%1\": ein Zeichen, keine "
                                                      "Ziffer, kein Vorzeichen, kein E, kein Anführungszeichen "
                                                      "und kein Steuerzeichen"),
                {text});
}

// One character (a whole UTF-8 sequence) that cannot be read as part of a number, end a CSV
// field or a JSON string, or break a line. The CSV field separator adapts to it (";" after a
// comma, "," otherwise), so it never equals it.
bool SuitableSeparator(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || text.size() != length)
        return false;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return false;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter would be overlong
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
        return false;
    return std::u32string_view(U"0123456789+-Ee\"'").find(code) == std::u32string_view::npos;
}

std::string UnknownOptionText(std::string_view option)
{
    return Fill(QCoreApplication::translate("Export", "unbekannte Option \"%1\" (siehe --help)"), {option});
}

}  // namespace

Option DecimalSeparator(std::string& target)
{
    return {.name = "--decimal-separator", .take = [&target](std::string_view value) {
                if (!SuitableSeparator(value))
                    return UnsuitableSeparatorText(value);
                target = value;
                return std::string();
            }};
}

std::string LocaleSeparator()
{
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

std::string PngToStandardOutputText()
{
    return QCoreApplication::translate("Export", "--png schreibt nur in eine Datei, nicht auf die Standardausgabe")
        .toStdString();
}

std::string UnknownHaloText(std::string_view value, std::string_view keywords)
{
    return Fill(QCoreApplication::translate("Export", "unbekanntes Halo-Profil \"%1\"; möglich: %2"), {value, keywords});
}

ParseResult ParseOptions(int argc, char** argv)
{
    static const std::pair<std::string_view, CurveMode> modes[] = {
        {"velocity", CurveMode::Velocity}, {"mass", CurveMode::Mass}};

    ParseResult result;
    ExportOptions& o = result.options;
    const Option options[] = {
        Flag("--help", o.help),
        Flag("-h", o.help),
        Flag("--components", o.components),
        Flag("--mond", o.mond),
        Flag("--best-fit", o.bestFit),
        Flag("--gas", o.gas),
        Flag("--mond-fit", o.mondFit),
        {.name = "--galaxy", .take = [&o](std::string_view value) -> std::string {
             o.galaxy = FindGalaxy(value);
             if (!o.galaxy) {
                 std::string names;
                 for (const GalaxyProfile& galaxy : Galaxies())
                     names.append(names.empty() ? "" : ", ").append(galaxy.name);
                 return Fill(QCoreApplication::translate("Export", "unbekannte Galaxie \"%1\"; möglich: %2"),
                             {value, names});
             }
             return {};
         }},
        {.name = "--preset", .take = [&o](std::string_view value) -> std::string {
             const std::optional<HaloProfile> example = HaloProfileByKeyword(value);
             if (!example && value != "start")
                 return Fill(QCoreApplication::translate("Export", "unbekannte Vorgabe \"%1\"; möglich: start, %2"),
                             {value, ProfileKeywords()});
             o.preset = example;
             return {};
         }},
        {.name = "--positions", .take = [&o](std::string_view value) {
             SliderPositions positions{};
             std::string error = ParsePositions(value, positions);
             if (error.empty())
                 o.positions = positions;
             return error;
         }},
        {.name = "--halo", .take = [&o](std::string_view value) -> std::string {
             o.halo = HaloProfileByKeyword(value);
             if (!o.halo)
                 return UnknownHaloText(value, ProfileKeywords());
             return {};
         }},
        {.name = "--mode", .take = [&o](std::string_view value) -> std::string {
             const auto mode = Choose(value, modes);
             if (!mode)
                 return Fill(QCoreApplication::translate("Export", "unbekannte Kurvenart \"%1\"; möglich: velocity, mass"),
                             {value});
             o.mode = *mode;
             return {};
         }},
        DecimalSeparator(o.separator),
        FileName("--json", o.json),
        FileName("--csv", o.csv),
        FileName("--png", o.png)};
    result.error = ReadOptions(argc, argv, options, UnknownOptionText);
    if (result.error.empty() && o.png == "-")
        result.error = PngToStandardOutputText();
    if (o.separator.empty())
        o.separator = LocaleSeparator();
    return result;
}
