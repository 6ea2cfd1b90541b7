// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's "SPARC-Galaxien" view calls in the core, as Page.cpp does for the classroom:
// C functions of text. A model comes as blank-separated numbers in the order of ReadModel,
// each written by the page with every digit of its double.

#include "SparcCatalogue.h"
#include "SparcSession.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string reply;

// Every bit of a double, or null where it is not finite (JSON has no NaN).
std::string Real(double x)
{
    if (!std::isfinite(x))
        return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

class Numbers {
public:
    explicit Numbers(const char* text) : at_(text) {}
    double Next()
    {
        char* end = nullptr;
        const double value = std::strtod(at_, &end);
        at_ = end;
        return value;
    }
    int Index() { return static_cast<int>(Next()); }

private:
    const char* at_;
};

const std::vector<GalaxyData>& Catalogue() { return SparcCatalogue().galaxies; }

// Υ_disk Υ_bulge halo-kind density scale α interpolation a0
MassModel ReadModel(Numbers& n)
{
    MassModel m;
    m.upsilonDisk = n.Next();
    m.upsilonBulge = n.Next();
    m.halo.kind = HaloKinds()[static_cast<std::size_t>(n.Index())].kind;
    m.halo.density = n.Next();
    m.halo.scale = n.Next();
    m.halo.alpha = n.Next();
    m.interpolation = Interpolations()[static_cast<std::size_t>(n.Index())].function;
    m.a0 = n.Next();
    return m;
}

std::string ModelJson(const MassModel& m)
{
    std::string json = "[";
    for (const FitParameterInfo& p : FitParameters())
        json += (json.size() > 1 ? "," : "") + Real(ValueOf(m, p.parameter));
    return json + "]";
}

std::string RowsJson(const FitRows& rows)
{
    std::string json = "{\"fitted\":" + std::string(rows.fitted ? "true" : "false") + ",\"parameters\":[";
    bool first = true;
    for (const ParameterRow& p : rows.parameters) {
        json += (first ? "" : ",");
        first = false;
        json += "{\"value\":" + Real(p.value) + ",\"used\":" + (p.used ? "true" : "false") +
                ",\"fitted\":" + (p.fitted ? "true" : "false") + ",\"error\":" +
                std::to_string(static_cast<int>(p.error.form)) + ",\"errorValue\":" + Real(p.error.value) +
                ",\"digits\":" + std::to_string(p.error.digits) + "}";
    }
    json += "],\"chi2\":" + Real(rows.chi2) + ",\"points\":" + std::to_string(rows.points) +
            ",\"k\":" + std::to_string(rows.k) + ",\"dof\":" + std::to_string(rows.dof) +
            ",\"chi2PerDof\":" + Real(rows.chi2PerDof) + ",\"virial\":";
    if (rows.virial) {
        const NfwVirial& v = *rows.virial;
        json += "[" + Real(v.c200) + "," + Real(v.r200) + "," + Real(v.v200) + "," + Real(v.m200) + "," +
                Real(v.expectedC200) + "]";
    } else {
        json += "null";
    }
    return json + "}";
}

std::string Series(const std::vector<double>& values)
{
    std::string json = "[";
    for (std::size_t k = 0; k < values.size(); ++k)
        json += (k ? "," : "") + Real(values[k]);
    return json + "]";
}

std::string Accelerations(const std::vector<AccelerationPoint>& points)
{
    std::string json = "[";
    for (std::size_t k = 0; k < points.size(); ++k)
        json += (k ? "," : "") + ("[" + Real(points[k].baryonic) + "," + Real(points[k].observed) + "]");
    return json + "]";
}

// Radii for the drawn curves: the centre to the last observed point in this many steps.
constexpr int CurveSteps = 400;

}  // namespace

extern "C" {

// Where the page has written the SPARC files; before anything reads the catalogue.
EMSCRIPTEN_KEEPALIVE void rk_sparc_folder(const char* folder)
{
    setenv("ROTATIONSKURVEN_SPARC_DIR", folder, 1);
}

// The galaxies, the fitted parameters' ranges and the choices of halo and interpolation, with
// their German names; JSON.
EMSCRIPTEN_KEEPALIVE const char* rk_sparc_catalogue()
{
    reply = "{\"galaxies\":[";
    for (std::size_t k = 0; k < Catalogue().size(); ++k) {
        const GalaxyData& g = Catalogue()[k];
        reply += (k ? "," : "") + ("{\"name\":" + Quoted(g.name) + ",\"distance\":" + Real(g.distance) +
                                   ",\"points\":" + std::to_string(g.points.size()) +
                                   ",\"bulge\":" + (g.HasBulge() ? "true" : "false") + "}");
    }
    reply += "],\"parameters\":[";
    for (const FitParameterInfo& p : FitParameters())
        reply += std::string(p.parameter == FitParameters().front().parameter ? "" : ",") + "{\"key\":" +
                 Quoted(p.key) + ",\"minimum\":" + Real(p.minimum) + ",\"maximum\":" + Real(p.maximum) +
                 ",\"logarithmic\":" + (p.logarithmic ? "true" : "false") + "}";
    reply += "],\"halos\":[";
    for (const HaloKindInfo& h : HaloKinds())
        reply += std::string(h.kind == HaloKinds().front().kind ? "" : ",") + "{\"keyword\":" + Quoted(h.keyword) +
                 ",\"name\":" + Quoted(h.name) + "}";
    reply += "],\"interpolations\":[";
    for (const InterpolationInfo& i : Interpolations())
        reply += std::string(i.function == Interpolations().front().function ? "" : ",") + "{\"keyword\":" +
                 Quoted(i.keyword) + ",\"name\":" + Quoted(i.name) + "}";
    reply += "],\"start\":" + ModelJson(MassModel{}) + "}";
    return reply.c_str();
}

// The indices of the galaxies a search finds (GalaxyNameMatches); JSON.
EMSCRIPTEN_KEEPALIVE const char* rk_sparc_search(const char* typed)
{
    reply = "[";
    for (std::size_t k = 0; k < Catalogue().size(); ++k) {
        if (GalaxyNameMatches(Catalogue()[k].name, typed))
            reply += (reply.size() > 1 ? "," : "") + std::to_string(k);
    }
    reply += "]";
    return reply.c_str();
}

// A galaxy with the controls' model and, after a MOND fit, MOND's own: galaxy index, mond
// shown (0/1), the model, 1 and MOND's model or 0. The observed points, the curves from the
// centre to the last point, both predictions' residuals and unfitted rows, which controls
// apply, the galaxy's and the catalogue's points on the acceleration relation; JSON.
EMSCRIPTEN_KEEPALIVE const char* rk_sparc_snapshot(const char* text)
{
    Numbers n(text);
    SparcSetting s;
    s.galaxy = &Catalogue()[static_cast<std::size_t>(n.Index())];
    s.mond = n.Index() != 0;
    s.model = ReadModel(n);
    const GalaxyData& g = *s.galaxy;
    if (n.Index() != 0) {
        SparcFit mond{s.galaxy, Prediction::Mond, {}};
        mond.result.model = ReadModel(n);
        s.fits[s.galaxy].mond = mond;
    }
    const MassModel& mondModel = MondModel(s);
    std::vector<double> radii;
    const double last = g.points.back().radius;
    for (int k = 0; k <= CurveSteps; ++k)
        radii.push_back(last * k / CurveSteps);
    const CurveSet curves = CurvesAt(g, s.model, radii);
    const CurveSet mond = CurvesAt(g, mondModel, radii);
    std::vector<double> r, v, e;
    for (const RotationPoint& p : g.points) {
        r.push_back(p.radius);
        v.push_back(p.velocity);
        e.push_back(p.error);
    }
    reply = "{\"radius\":" + Series(r) + ",\"velocity\":" + Series(v) + ",\"error\":" + Series(e) +
            ",\"curves\":{\"radius\":" + Series(curves.radius) + ",\"gas\":" + Series(curves.gas) +
            ",\"disk\":" + Series(curves.disk) + ",\"bulge\":" + Series(curves.bulge) + ",\"baryons\":" +
            Series(curves.baryons) + ",\"halo\":" + Series(curves.halo) + ",\"total\":" + Series(curves.total) +
            ",\"mond\":" + Series(mond.mond) + "},\"residuals\":{\"darkMatter\":" +
            Series(Residuals(g, s.model, Prediction::DarkMatter)) +
            ",\"mond\":" + Series(Residuals(g, mondModel, Prediction::Mond)) + "},\"rows\":{\"darkMatter\":" +
            RowsJson(RowsOf(g, s.model, Prediction::DarkMatter)) +
            ",\"mond\":" + RowsJson(RowsOf(g, mondModel, Prediction::Mond)) + "},\"applies\":[";
    for (const FitParameterInfo& p : FitParameters())
        reply += std::string(p.parameter == FitParameters().front().parameter ? "" : ",") +
                 (Applies(s, p.parameter) ? "true" : "false");
    reply += "],\"relation\":" + Accelerations(::Accelerations(g, s.model.upsilonDisk, s.model.upsilonBulge)) + "}";
    return reply.c_str();
}

// The catalogue's points on the acceleration relation at the model's Υ's; JSON.
EMSCRIPTEN_KEEPALIVE const char* rk_sparc_cloud(double upsilonDisk, double upsilonBulge)
{
    const CatalogueRelation relation = CatalogueAccelerations(Catalogue(), RelationPoints::All, upsilonDisk, upsilonBulge);
    reply = "{\"galaxies\":" + std::to_string(relation.galaxies) + ",\"points\":" + Accelerations(relation.points) + "}";
    return reply.c_str();
}

// A fit of a galaxy: galaxy index, prediction (0 dark matter, 1 MOND), α freed, a0 freed, the
// start model. Its model and rows; JSON. The page runs it in a worker, which it ends to cancel.
EMSCRIPTEN_KEEPALIVE const char* rk_sparc_fit(const char* text)
{
    Numbers n(text);
    SparcSetting s;
    s.galaxy = &Catalogue()[static_cast<std::size_t>(n.Index())];
    const Prediction prediction = n.Index() != 0 ? Prediction::Mond : Prediction::DarkMatter;
    s.fitOptions.freeAlpha = n.Index() != 0;
    s.fitOptions.freeA0 = n.Index() != 0;
    s.model = ReadModel(n);
    const SparcFit fit = RunFit(s, prediction);
    reply = "{\"model\":" + ModelJson(fit.result.model) + ",\"rows\":" + RowsJson(RowsOf(fit)) + "}";
    return reply.c_str();
}

}  // extern "C"
