// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoreRecord.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Turns a classroom snapshot into a single line of JSON. Json appends to one string, and its
// writing methods return the object itself, so calls chain in the order of the output. The flag
// fresh_ tells whether the next item goes without a comma: opening a bracket or finishing a key
// sets it, writing a value or closing a bracket clears it. Brackets are not checked, so the caller
// must pair them. SnapshotJson fixes the order of the keys and hands fit lines and slider
// positions to the two Write overloads.
class Json {
public:
    Json& Key(std::string_view key)
    {
        Separate();
        String(key);
        out_ += ':';
        fresh_ = true;
        return *this;
    }
    Json& Open(char bracket)
    {
        Separate();
        out_ += bracket;
        fresh_ = true;
        return *this;
    }
    Json& Close(char bracket)
    {
        out_ += bracket;
        // This holds after an empty pair too, so a value following [] gets its comma.
        fresh_ = false;
        return *this;
    }
    Json& String(std::string_view text)
    {
        Separate();
        out_ += '"';
        for (const char c : text) {
            if (c == '"' || c == '\\') {
                out_ += '\\';
                out_ += c;
            } else if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out_ += escaped;
            } else {
                out_ += c;
            }
        }
        out_ += '"';
        fresh_ = false;
        return *this;
    }
    Json& Number(long long value)
    {
        Separate();
        out_ += std::to_string(value);
        fresh_ = false;
        return *this;
    }
    // Every bit of a double, the same in both C libraries' printf.
    Json& Real(double value)
    {
        Separate();
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", value);
        out_ += text;
        fresh_ = false;
        return *this;
    }
    Json& Bool(bool value)
    {
        Separate();
        out_ += value ? "true" : "false";
        fresh_ = false;
        return *this;
    }
    Json& Null()
    {
        Separate();
        out_ += "null";
        fresh_ = false;
        return *this;
    }
    // Moves the text out, so this must be the last call on a writer.
    std::string Take() { return std::move(out_); }

private:
    void Separate()
    {
        if (!fresh_)
            out_ += ',';
        // Key calls Separate and then String, which calls it again; the flag set here keeps that
        // second call from adding another comma.
        fresh_ = true;
    }
    std::string out_;
    bool fresh_ = true;
};

// The residual strip's markers to 1/4096 σ, far finer than its pixels. The builds' long double
// (x87's 80 bits, WebAssembly's binary128) leave a residual's last bit apart now and then; such
// a grid is crossed by that only with a chance of about 10^-12 a value.
constexpr double ResidualGrid = 4096;

// Without a quality, points and chi2 are both null; chi2 is also null when ReducedChi2Text returns
// nothing. The keys are written either way.
void Write(Json& j, const FitLine& line, std::string_view separator)
{
    j.Open('{').Key("points");
    if (line.quality)
        j.Number(line.quality->points);
    else
        j.Null();
    j.Key("chi2");
    const std::optional<std::string> chi2 =
        line.quality ? ReducedChi2Text(*line.quality, line.parameters, separator) : std::nullopt;
    if (chi2)
        j.String(*chi2);
    else
        j.Null();
    j.Key("parameters").Number(line.parameters);
    j.Key("atBound").Open('[');
    for (const bool b : line.atBound)
        j.Bool(b);
    j.Close(']').Key("residuals").Open('[');
    // Only the value is rounded: 0.3 × 4096 = 1228.8 becomes 1229, written as 0.300048828125.
    for (const Residual& r : line.residuals)
        j.Open('[').Real(r.radius).Real(std::nearbyint(r.value * ResidualGrid) / ResidualGrid).Close(']');
    j.Close(']').Close('}');
}

void Write(Json& j, const SliderPositions& p)
{
    j.Open('[').Number(p.p1).Number(p.p2).Number(p.p3).Number(p.p4).Close(']');
}

}  // namespace

std::string SnapshotJson(const ClassroomSnapshot& snapshot)
{
    const ClassroomSetting& s = snapshot.setting;
    Json j;
    j.Open('{').Key("galaxy").Number(static_cast<long long>(GalaxyIndex(*s.galaxy)));
    j.Key("positions");
    Write(j, s.positions);
    j.Key("profile").String(Entry(s.profile).keyword);
    j.Key("texts").Open('[');
    for (const std::string& text : snapshot.texts.parameters)
        j.String(text);
    const DisplayTexts& t = snapshot.texts;
    // These follow the parameter texts in one flat array, told apart by position alone; masses
    // start with the disk, shares with the halo.
    j.String(t.masses.disk).String(t.masses.halo).String(t.masses.gas);
    j.String(t.shares.halo).String(t.shares.disk).String(t.shares.gas).Close(']');
    j.Key("bars").Open('[').Number(snapshot.bars.halo).Number(snapshot.bars.disk).Number(snapshot.bars.gas).Close(']');
    j.Key("notices").Open('[');
    for (const Notice n : snapshot.notices)
        j.Number(static_cast<long long>(n));
    j.Close(']').Key("curves").Open('[');
    for (const Curve& c : snapshot.curves) {
        j.Open('{').Key("name").String(c.name).Key("width").Number(c.pen.width).Key("rgb").Number(c.pen.rgb);
        j.Key("first").Number(c.first).Key("rows").Open('[');
        for (const std::int32_t row : c.rows)
            j.Number(row);
        j.Close(']').Close('}');
    }
    j.Close(']').Key("total");
    Write(j, snapshot.total, s.separator);
    j.Key("mond");
    if (snapshot.mond)
        Write(j, *snapshot.mond, s.separator);
    else
        j.Null();
    j.Key("mondDisk");
    if (snapshot.mondDisk)
        j.Open('[').String((*snapshot.mondDisk)[0]).String((*snapshot.mondDisk)[1]).Close(']');
    else
        j.Null();
    j.Close('}');
    return j.Take();
}
