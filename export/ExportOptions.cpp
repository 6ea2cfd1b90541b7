// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportOptions.h"

#include "Constants.h"
#include "Fill.h"
#include "NumberWriters.h"
#include "SettingFile.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <clocale>
#include <cmath>
#include <string_view>
#include <vector>

// Turns the export tool's command line into one checked ExportOptions, and holds the help and
// refusal texts that go with it. ParseOptions builds a table of Option entries that write straight
// into the result, and ReadOptions runs the arguments through it up to the first refusal. An entry
// judges its own value alone; rules that join several options, such as --setting against the model
// options, are applied after the reading. The options count only while the error is empty, since a
// failed lookup can leave an empty target behind.
std::string UsageText()
{
    // The German text is also the lookup key: Qt returns it unchanged when no translation is
    // found, so editing a word here detaches existing translations of the whole block.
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

std::string MoreUsageText()
{
    // Opens with a line break, so that printed straight after UsageText it is set off by a blank
    // line.
    return QCoreApplication::translate(
               "Export",
               "\nFür Arbeitsblätter, Bilder und Einstellungen:\n"
               "  --sigma0 X                  Anfangsflächendichte in kg/m² (setzt ScrollBar1 auf die nächste Stellung)\n"
               "  --disk-scale X              Skalenlänge der Scheibe in kpc (ScrollBar2)\n"
               "  --halo-density X            Anfangsdichte des Halos in kg/m³ (ScrollBar3)\n"
               "  --halo-scale X              Skalenlänge des Halos in kpc (ScrollBar4)\n"
               "  --observed                  --csv und --json: die Messpunkte (Radius, Geschwindigkeit, Fehler)\n"
               "                              mit den Kurven des Modells an ihren Radien\n"
               "  --svg DATEI                 das Diagramm als Vektorgrafik (SVG)\n"
               "  --pdf DATEI                 das Diagramm als PDF\n"
               "  --legend                    die Bilder mit einer Legende unter dem Diagramm\n"
               "  --background designed|white Hintergrund des Diagramms (Vorgabe: designed, grau)\n"
               "  --setting DATEI             die Einstellung aus einer gespeicherten Datei (Strg+S im Fenster)\n"
               "Zahlen nehmen einen Punkt oder das Dezimalzeichen der Spracheinstellung (0,5).\n"
               "Ein Bildname, dessen Endung ein anderes Format verlangt (.jpg), wird abgelehnt.\n")
        .toStdString();
}

std::string UsageHint()
{
    return QCoreApplication::translate("Export", "Aufruf: rotationskurven-export --help").toStdString();
}

namespace {

// Accepts a whole decimal integer and nothing else: from_chars skips no blanks and takes no plus
// sign, so "-3" gives -3, while " 3" and "+3" give none.
std::optional<int> ParseInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An end pointer short of the text's end means trailing characters: for "12a" it rests on the
    // a. A number too large for int is reported through ec.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Splits at the commas, checks each part against its own slider's range and returns the refusal,
// or an empty string on success. The positions are written to out only at the end, so a refused
// list leaves it as it was.
std::string ParsePositions(std::string_view text, SliderPositions& out)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // After the last comma, find gives npos; the length npos - start is then far too long and
        // substr cuts it to the rest of the text. A trailing comma adds an empty part, so
        // "1,2,3,4," has five and fails the count below.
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
        // Both limits belong to the range. An empty part, as in "1,,3,4", yields no number and is
        // refused here as well.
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
    // The lead byte fixes the length: 0xxxxxxx means one byte, 110xxxxx two, 1110xxxx three,
    // 11110xxx four, and anything else gives 0. Demanding exactly that size also refuses two
    // characters in a row, such as ",,".
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || text.size() != length)
        return false;
    // Strips the length bits from the lead byte; the loop then appends six bits from each
    // following byte. For the bytes D9 AB: D9 & 1F = 19, then 19 << 6 | 2B = 66B, the code U+066B.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return false;
        code = code << 6 | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter would be overlong
    // Length 0 has returned above, so the table is indexed with 1 to 4. The bytes C0 AC would
    // decode to 2C, a comma, but 2C is below the 80 required of two bytes. Surrogates and codes
    // past 10FFFF are no characters either.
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

// The entry keeps a reference to target, which must outlive it. An empty value is refused like any
// unsuitable one, so a target that began empty and still is means that the option was not given.
Option DecimalSeparator(std::string& target)
{
    return {.name = "--decimal-separator", .take = [&target](std::string_view value) {
                if (!SuitableSeparator(value))
                    return UnsuitableSeparatorText(value);
                target = value;
                return std::string();
            }};
}

// Reads the C library's current locale, so the answer depends on the setlocale calls made before.
// The result is a copy, because a later localeconv or setlocale may overwrite the text behind the
// pointer.
std::string LocaleSeparator()
{
    const char* point = std::localeconv()->decimal_point;
    return point && *point ? point : ".";
}

namespace {

// Expects a point whatever the locale, which from_chars ignores. "1e3" gives 1000 and "0.5 " is
// refused for its trailing blank; "inf" and "nan" are accepted by from_chars and stopped by the
// isfinite check.
std::optional<double> ReadPointNumber(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct PictureFormat {
    std::string_view extension;
    std::string_view format;
};

// Extensions stand in lower case, as FormatOfName lowers a name's before the search. The rows for
// formats without an option of their own matter too: without the jpg row, "--png chart.jpg" would
// have an unknown extension and pass.
constexpr PictureFormat PictureFormats[] = {
    {"png", "PNG"}, {"svg", "SVG"}, {"pdf", "PDF"}, {"jpg", "JPEG"}, {"jpeg", "JPEG"}, {"gif", "GIF"},
    {"bmp", "BMP"}, {"tif", "TIFF"}, {"tiff", "TIFF"}, {"webp", "WebP"}, {"eps", "EPS"},
};

// The picture format a file name's extension asks for, blind to case; none for another one.
std::string_view FormatOfName(std::string_view file)
{
    const std::size_t dot = file.rfind('.');
    // A slash behind the last dot puts that dot in a directory's name: "run.2/chart" has no
    // extension.
    if (dot == std::string_view::npos || file.find('/', dot) != std::string_view::npos)
        return {};
    std::string extension(file.substr(dot + 1));
    // The parameter's type turns bytes above 7F into positive values; tolower is undefined for a
    // negative one other than EOF.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto known = std::ranges::find(PictureFormats, extension, &PictureFormat::extension);
    return known == std::end(PictureFormats) ? std::string_view() : known->format;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text)
{
    if (const std::optional<double> value = ReadPointNumber(text))
        return value;
    const std::string mark = LocaleSeparator();
    const std::size_t at = text.find(mark);
    // Exactly one mark may be swapped for a point. With a comma as the mark, "1,234" is 1.234 and
    // not 1234, "1,2,3" is refused here, and "1.234,5" becomes "1.234.5", which ReadPointNumber
    // refuses.
    if (mark == "." || at == std::string_view::npos || text.find(mark, at + 1) != std::string_view::npos)
        return std::nullopt;
    std::string pointed(text);
    pointed.replace(at, mark.size(), ".");
    return ReadPointNumber(pointed);
}

// Wraps a FileName entry: the extension is judged first, then the wrapped entry refuses an empty
// name or stores the value. The views name and format are kept, so their text must outlive the
// Option, as the literals in ParseOptions do.
Option PictureFileName(std::string_view name, std::string_view format, std::string& target)
{
    const Option file = FileName(name, target);
    return {.name = name, .take = [name, format, file](std::string_view value) -> std::string {
                const std::string_view asked = FormatOfName(value);
                // Only a known extension of another format is refused. For --png, "chart.PNG" and
                // "chart" both pass, as does "-", while "chart.svg" does not.
                if (!asked.empty() && asked != format)
                    return Fill(QCoreApplication::translate("Export", "%1 schreibt %2, aber \"%3\" verlangt %4; "
                                                                      "bitte die Endung des Formats wählen"),
                                {name, format, value, asked});
                return file.take(value);
            }};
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

namespace {

// The sliders' physical companions of --positions, in the units their boxes show.
struct PhysicalOption {
    std::string_view name;
    std::string_view unit;
    long double toSi;  // the option's unit in the model's
};

// Row k belongs to slider k, in the same order as SliderRanges, the arrays in PhysicalAt and
// ExportOptions::physical; moving one row alone would tie an option to the wrong slider.
constexpr PhysicalOption PhysicalOptions[] = {
    {"--sigma0", "kg/m²", 1},
    {"--disk-scale", "kpc", constants::Kiloparsec},
    {"--halo-density", "kg/m³", 1},
    {"--halo-scale", "kpc", constants::Kiloparsec},
};

// A slider's parameter at a position, in its option's unit.
double PhysicalAt(std::size_t slider, int position)
{
    // The other sliders merely complete the set, as only the asked slider's parameter is read
    // back. Going through ParametersFromPositions keeps the bounds quoted in a refusal in step
    // with the model's own mapping.
    SliderPositions p{1, 0, 0, 0};
    int* positions[] = {&p.p1, &p.p2, &p.p3, &p.p4};
    *positions[slider] = position;
    const Parameters parameters = ParametersFromPositions(p, HaloProfile::Isothermal);
    const long double values[] = {parameters.Sigma0, parameters.DiskScale, parameters.HaloDensity,
                                  parameters.HaloScale};
    return static_cast<double>(values[slider] / PhysicalOptions[slider].toSi);
}

// Converts the number to the model's unit, asks PositionValueOf where it lies on the slider and
// rounds that to a whole position. The text is stored beside it, so that PhysicalRoundingText can
// repeat it as typed.
Option Physical(std::size_t slider, std::optional<PhysicalValue>& target)
{
    const PhysicalOption& option = PhysicalOptions[slider];
    return {.name = option.name, .take = [slider, &option, &target](std::string_view value) -> std::string {
                const SliderRange& range = SliderRanges[slider];
                const std::optional<double> x = ParseNumber(value);
                // Rounding comes before the range check, so a value less than half a step past an
                // end still counts: with a maximum of 100, 100.4 becomes 100 and passes, while
                // 100.5 becomes 101 and is refused. The 0 for unreadable text is never used,
                // because !x refuses first.
                const long double position = x ? std::round(PositionValueOf(slider, *x * option.toSi)) : 0;
                if (!x || position < range.minimum || position > range.maximum)
                    return Fill(QCoreApplication::translate("Export", "%1 \"%2\" liegt nicht in %3 .. %4 %5 "
                                                                      "(den Stellungen von ScrollBar%6)"),
                                {option.name, value, PlainNumber(PhysicalAt(slider, range.minimum)),
                                 PlainNumber(PhysicalAt(slider, range.maximum)), option.unit,
                                 std::to_string(slider + 1)});
                target = PhysicalValue{std::string(value), static_cast<int>(position)};
                return {};
            }};
}

}  // namespace

// Sets the value as typed against the one the slider really took, since rounding may have moved
// it. The unit, %3, appears after both; slider counts from 0, but the bar's name from 1.
std::string PhysicalRoundingText(std::size_t slider, const PhysicalValue& given, const std::string& shown)
{
    const PhysicalOption& option = PhysicalOptions[slider];
    return Fill(QCoreApplication::translate("Export", "%1 %2 %3: ScrollBar%4 auf der nächsten Stellung %5, %6 %3"),
                {option.name, given.text, option.unit, std::to_string(slider + 1), std::to_string(given.position),
                 shown});
}

// Works in three stages: read the arguments through the table, check combinations, then fill in
// what was left open. An option given twice simply overwrites its earlier value, so the last one
// wins.
ParseResult ParseOptions(int argc, char** argv)
{
    // Static, so that the lambda for --mode can use the table without capturing it.
    static const std::pair<std::string_view, CurveMode> modes[] = {
        {"velocity", CurveMode::Velocity}, {"mass", CurveMode::Mass}};

    ParseResult result;
    ExportOptions& o = result.options;
    // The entries hold references into result.options, so the table is of use only while result
    // stays in place.
    const Option options[] = {
        Flag("--help", o.help),
        Flag("-h", o.help),
        Flag("--components", o.components),
        Flag("--mond", o.mond),
        Flag("--best-fit", o.bestFit),
        Flag("--gas", o.gas),
        Flag("--mond-fit", o.mondFit),
        Flag("--help-all", o.helpAll),
        Flag("--observed", o.observed),
        Flag("--legend", o.legend),
        Physical(0, o.physical[0]),
        Physical(1, o.physical[1]),
        Physical(2, o.physical[2]),
        Physical(3, o.physical[3]),
        {.name = "--background", .take = [&o](std::string_view value) -> std::string {
             const auto backgrounds = ChartBackgrounds();
             const auto found = std::ranges::find(backgrounds, value, &ChartBackground::keyword);
             if (found == backgrounds.end())
                 return Fill(QCoreApplication::translate("Export", "unbekannter Hintergrund \"%1\"; möglich: designed, white"),
                             {value});
             o.background = &*found;
             return {};
         }},
        {.name = "--setting", .take = [&o](std::string_view value) -> std::string {
             // A string_view promises no terminating zero, so its length is passed along.
             const SettingRead read = ReadSettingFile(QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size())));
             if (!read.lesson)
                 return Fill(QCoreApplication::translate("Export", "--setting: %1"), {read.error.toStdString()});
             // Stored without looking at the other options; the check after the reading finds a
             // clash whether --setting stands before or after them.
             o.setting = read.lesson->classroom;
             return {};
         }},
        {.name = "--galaxy", .take = [&o](std::string_view value) -> std::string {
             // A failed lookup replaces the default galaxy with null, so the pointer may be
             // followed only when no error is returned.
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
             // An empty lookup is accepted for "start" alone, and that empty value is then itself
             // stored as the preset.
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
        PictureFileName("--png", "PNG", o.png),
        PictureFileName("--svg", "SVG", o.svg),
        PictureFileName("--pdf", "PDF", o.pdf)};
    result.error = ReadOptions(argc, argv, options, UnknownOptionText);
    // FileName takes "-" for any output, so the exception for PNG has to be made here.
    if (result.error.empty() && o.png == "-")
        result.error = PngToStandardOutputText();
    // The file holds the whole setting; an option that would change it is a contradiction.
    for (int k = 1; result.error.empty() && o.setting && k < argc; ++k) {
        // Looks at argv again, because the parsed options cannot tell a default from the same
        // value given outright: "--mode velocity" changes nothing in them. Cutting at the equals
        // sign catches "--mode=mass" too. ReadOptions has already refused detached values that
        // begin with "--", so a match is an option and not another one's value.
        const std::string_view name = std::string_view(argv[k]).substr(0, std::string_view(argv[k]).find('='));
        for (const std::string_view setter : {"--galaxy", "--preset", "--positions", "--halo", "--mode", "--components",
                                              "--mond", "--best-fit", "--gas", "--mond-fit", "--sigma0", "--disk-scale",
                                              "--halo-density", "--halo-scale"}) {
            if (name == setter)
                result.error = Fill(QCoreApplication::translate(
                                        "Export", "--setting nimmt die ganze Einstellung aus der Datei; %1 geht nicht dazu"),
                                    {name});
        }
    }
    // Comes after the reading, so that a given separator wins. It shapes output only: ParseNumber
    // goes by the locale's mark, whatever --decimal-separator says.
    if (o.separator.empty())
        o.separator = LocaleSeparator();
    // --help-all implies --help, so a caller can test help alone and consult helpAll just for the
    // longer text.
    o.help = o.help || o.helpAll;
    return result;
}
