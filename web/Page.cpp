// SPDX-License-Identifier: GPL-3.0-or-later
// What the page calls in the WebAssembly core: plain C functions that take and give text, so
// that the page reads the same JSON lines of snapshots that the comparison with the native
// build checks (CoreRecord), and needs no binding library's types. A setting comes as blank-
// separated integers in the order of ReadSetting; the returned text lives until the next call.

#include "CoreRecord.h"
#include "CurveStamp.h"
#include "NoticeTexts.h"
#include "NumberFormat.h"
#include "Wording.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string reply;
std::vector<std::int32_t> pixels;

// The words of the page's translator (web/src/translate.ts: the .ts files' table), which the
// page sets as the module's `translate`; count -1 for none.
EM_JS(char*, PageWords, (const char* context, const char* source, int count), {
    const text = Module.translate(UTF8ToString(context), UTF8ToString(source), count);
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
});

// The page's table has no disambiguations.
const Translate PageTranslate{[](const char* context, const char* source, const char*, int n) {
    char* const words = PageWords(context, source, n);
    std::string text(words);
    std::free(words);
    return text;
}};

class Fields {
public:
    explicit Fields(const char* text) : at_(text) {}
    int Next()
    {
        char* end = nullptr;
        const long value = std::strtol(at_, &end, 10);
        at_ = end;
        return static_cast<int>(value);
    }
    bool Flag() { return Next() != 0; }

private:
    const char* at_;
};

const GalaxyProfile& GalaxyAt(int index) { return Galaxies()[static_cast<std::size_t>(index)]; }
HaloProfile ProfileAt(int index) { return HaloProfiles()[static_cast<std::size_t>(index)].profile; }
int IndexOf(HaloProfile profile) { return static_cast<int>(Index(profile)); }

// galaxy p1 p2 p3 p4 profile gas
FitRecord ReadRecord(Fields& f)
{
    FitRecord r{&GalaxyAt(f.Next()), {f.Next(), f.Next(), f.Next(), f.Next()}, ProfileAt(f.Next()), f.Flag(), {}};
    for (bool& b : r.atBound)
        b = f.Flag();
    return r;
}

std::string RecordText(const FitRecord& r)
{
    std::string text = std::to_string(GalaxyIndex(*r.galaxy));
    for (const int p : {r.positions.p1, r.positions.p2, r.positions.p3, r.positions.p4})
        text += ' ' + std::to_string(p);
    text += ' ' + std::to_string(IndexOf(r.profile)) + (r.gas ? " 1" : " 0");
    for (const bool b : r.atBound)
        text += b ? " 1" : " 0";
    return text;
}

// galaxy p1 p2 p3 p4 profile gas mass-mode components mond point-separator,
// then 0, or 1 and the record of "Beste Anpassung", then the same for "MOND anpassen".
ClassroomSetting ReadSetting(const char* text)
{
    Fields f(text);
    ClassroomSetting s;
    s.galaxy = &GalaxyAt(f.Next());
    s.positions = {f.Next(), f.Next(), f.Next(), f.Next()};
    s.profile = ProfileAt(f.Next());
    s.gas = f.Flag();
    s.mode = f.Flag() ? CurveMode::Mass : CurveMode::Velocity;
    s.components = f.Flag();
    s.mond = f.Flag();
    s.separator = f.Flag() ? "." : ",";
    if (f.Flag())
        s.bestFit = ReadRecord(f);
    if (f.Flag())
        s.mondFit = ReadRecord(f);
    return s;
}

ClassroomSnapshot shown;
std::vector<CurveSamples> samples;
bool sampled = false;

}  // namespace

extern "C" {

// The snapshot of a setting as SnapshotJson writes it; its curves' pixels follow from
// rk_pixels, the read-out's values from rk_readout.
EMSCRIPTEN_KEEPALIVE const char* rk_snapshot(const char* setting)
{
    shown = Snapshot(ReadSetting(setting));
    sampled = false;
    reply = SnapshotJson(shown);
    return reply.c_str();
}

// The pixels the last snapshot's curves paint on the plot surface, as the desktop chart has
// them (ChartWithCurves): the count, then plot pixel index (row × width + column) and 0xRRGGBB
// of each, in painting order.
EMSCRIPTEN_KEEPALIVE const std::int32_t* rk_pixels()
{
    RecordingSurface surface;
    DrawCurves(shown.curves, surface);
    const QRect device(0, 0, ChartGeometry::PictureWidth, ChartGeometry::PictureHeight);
    const QPoint origin(ChartGeometry::PlotLeft, ChartGeometry::PlotTop);
    const QRect plot = curve_stamp::PlotRect.translated(origin) & device;
    pixels.assign(1, 0);
    StampCurves(device, origin, std::span<const QRect>(&plot, 1), surface, [&](int x, int y, std::uint32_t rgb) {
        pixels.push_back((y - origin.y()) * ChartGeometry::PlotWidth + (x - origin.x()));
        pixels.push_back(static_cast<std::int32_t>(rgb));
    });
    pixels[0] = static_cast<std::int32_t>(pixels.size() / 2);
    return pixels.data();
}

// "Beste Anpassung" for the setting, as a record for the next settings.
EMSCRIPTEN_KEEPALIVE const char* rk_best_fit(const char* setting)
{
    reply = RecordText(BestFitRecord(ReadSetting(setting)));
    return reply.c_str();
}

// "MOND anpassen" for the setting.
EMSCRIPTEN_KEEPALIVE const char* rk_mond_fit(const char* setting)
{
    reply = RecordText(MondFitRecord(ReadSetting(setting)));
    return reply.c_str();
}

// The read-out at a plot pixel as the window's: its rich text (ReadOutHtml) of the last
// snapshot's curves while they are drawn, in velocity mode with the observed point whose marker
// is there.
EMSCRIPTEN_KEEPALIVE const char* rk_readout(int column, int row, int drawn)
{
    if (drawn && !sampled) {
        samples = Samples(shown);
        sampled = true;
    }
    static const std::vector<CurveSamples> none;
    const bool velocity = shown.setting.mode == CurveMode::Velocity;
    const ObservedPoint* point =
        velocity ? ObservedPointAt(ObservedPoints(*shown.setting.galaxy), ChartGeometry::PictureColumn(column),
                                   ChartGeometry::PictureRow(row), MarkerReachPixels)
                 : nullptr;
    reply = ReadOutHtml(column, drawn ? samples : none, shown.setting.mode, point, shown.setting.separator, PageTranslate);
    return reply.c_str();
}

// The fit panel's words for the last snapshot, one a line, as the window words them: χ² of the
// total curve, its sliders at a bound, then while MOND's curve is shown the same for it.
EMSCRIPTEN_KEEPALIVE const char* rk_fit_texts()
{
    const std::string& separator = shown.setting.separator;
    const FitLine& total = shown.total;
    reply = FitLineText(total.quality, separator, total.parameters, PageTranslate) + '\n' +
            BoundText(total.atBound, PageTranslate);
    if (const std::optional<FitLine>& mond = shown.mond) {
        reply += '\n' + FitLineText(mond->quality, separator, mond->parameters, PageTranslate) + '\n' +
                 BoundText(mond->atBound, PageTranslate);
    }
    return reply.c_str();
}

// A number as the window lays it out (FormatFixed), for the texts the page fills in itself.
EMSCRIPTEN_KEEPALIVE const char* rk_format_fixed(double value, int digits, int decimals, int pointSeparator)
{
    reply = FormatFixed(value, digits, decimals, pointSeparator ? "." : ",");
    return reply.c_str();
}

// What the page needs of the catalogue: the galaxies with their presets, the sliders' ranges,
// the profiles' keywords and the notices' German words; JSON.
EMSCRIPTEN_KEEPALIVE const char* rk_catalogue()
{
    const auto positions = [](const SliderPositions& p) {
        return "[" + std::to_string(p.p1) + "," + std::to_string(p.p2) + "," + std::to_string(p.p3) + "," +
               std::to_string(p.p4) + "]";
    };
    reply = "{\"galaxies\":[";
    for (const GalaxyProfile& g : Galaxies()) {
        reply += (GalaxyIndex(g) ? "," : "");
        reply += "{\"name\":\"" + std::string(g.name) + "\",\"radiusKpc\":" + std::to_string(g.radiusKpc) +
                 ",\"points\":" + std::to_string(ObservedPoints(g).size()) + ",\"distance\":" + std::to_string(g.distance) +
                 ",\"start\":" + positions(g.startPreset) + ",\"examples\":[";
        for (std::size_t k = 0; k < HaloProfileCount; ++k)
            reply += (k ? "," : "") + positions(g.examples[k]);
        reply += "]}";
    }
    reply += "],\"sliders\":[";
    for (std::size_t k = 0; k < SliderRanges.size(); ++k) {
        const SliderRange& r = SliderRanges[k];
        reply += std::string(k ? "," : "") + "{\"minimum\":" + std::to_string(r.minimum) + ",\"maximum\":" +
                 std::to_string(r.maximum) + ",\"pageStep\":" + std::to_string(r.pageStep) + "}";
    }
    reply += "],\"profiles\":[";
    for (const HaloProfileEntry& e : HaloProfiles())
        reply += std::string(IndexOf(e.profile) ? "," : "") + "\"" + std::string(e.keyword) + "\"";
    reply += "],\"notices\":[";
    for (std::size_t k = 0; k < NoticeTexts.size(); ++k)
        reply += std::string(k ? "," : "") + "\"" + NoticeTexts[k] + "\"";
    reply += "]}";
    return reply.c_str();
}

}  // extern "C"
