// SPDX-License-Identifier: GPL-3.0-or-later
// Writes digests of everything the Bessel functions reach: their values over the whole
// argument range, the disk velocity at every column for every position of ScrollBar2, and the
// curves' rows and the eight texts and bar widths over a sweep of slider positions, both halo
// profiles, both velocity scales and both modes. Built once with the model's Bessel functions
// and once with ALGLIB's; the two outputs must be equal. Raised floating-point flags of the
// Bessel functions go to stderr, how far the run is to stdout.
#include "Bessel.h"
#include "Catalogue.h"
#include "MassBudget.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Parameters.h"
#include "Plotter.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// FNV-1a, 64 bits.
class Digest {
public:
    void Add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t k = 0; k < size; ++k)
            hash_ = (hash_ ^ bytes[k]) * 0x100000001b3ULL;
    }
    void Add(double value) { Add(&value, sizeof value); }
    // The 80 significant bits, without the padding.
    void Add(long double value) { Add(&value, 10); }
    void Add(std::int32_t value) { Add(&value, sizeof value); }
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

constexpr int BesselArguments = 2'000'000;
constexpr int BesselChunks = 20;

// Log-uniform arguments from 1e-4 to 2000, the split points of the expansions and the
// overflow limit, with their neighbours.
std::vector<double> BesselGrid()
{
    std::vector<double> grid;
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> exponent(std::log(1e-4), std::log(2000.0));
    for (int k = 0; k < BesselArguments; ++k)
        grid.push_back(std::exp(exponent(random)));
    for (const double y : {2.0, 8.0, bessel::OverflowArgument}) {
        grid.push_back(std::nextafter(y, 0.0));
        grid.push_back(y);
        grid.push_back(std::nextafter(y, 1e9));
    }
    return grid;
}

void CompareBessel(std::ostream& out)
{
    const std::vector<double> grid = BesselGrid();
    const std::size_t chunk = grid.size() / BesselChunks + 1;
    int flags = 0;
    for (std::size_t first = 0; first < grid.size(); first += chunk) {
        Digest digest;
        for (std::size_t k = first; k < std::min(grid.size(), first + chunk); ++k) {
            const double y = grid[k];
            std::feclearexcept(FE_ALL_EXCEPT);
            digest.Add(bessel::DiskBesselTerm(y));
            flags |= std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW);
            if (y <= bessel::OverflowArgument) {
                digest.Add(bessel::I0(y));
                digest.Add(bessel::I1(y));
                digest.Add(bessel::I1(-y));
            }
            digest.Add(bessel::K0(y));
            digest.Add(bessel::K1(y));
        }
        out << "bessel " << first << ' ' << digest.Value() << '\n';
    }
    std::cerr << "floating-point flags raised by DiskBesselTerm: "
              << ((flags & FE_DIVBYZERO) ? "divide-by-zero " : "") << ((flags & FE_INVALID) ? "invalid " : "")
              << ((flags & FE_OVERFLOW) ? "overflow " : "") << (flags ? "" : "none") << '\n';
}

void AddCurves(Digest& digest, const std::vector<Curve>& curves)
{
    for (const Curve& curve : curves) {
        digest.Add(std::string(curve.name));
        digest.Add(curve.first);
        for (const std::int32_t row : curve.rows)
            digest.Add(row);
    }
}

void AddTexts(Digest& digest, const DisplayTexts& texts, const BarWidthPair& widths)
{
    for (const std::string& text : texts.parameters)
        digest.Add(text);
    for (const std::string* text : {&texts.masses.disk, &texts.masses.halo, &texts.shares.halo,
                                    &texts.shares.disk})
        digest.Add(*text);
    digest.Add(widths.halo);
    digest.Add(widths.disk);
}

// Everything one state shows: texts, bars, and the curves of both modes at both scales.
void AddState(Digest& digest, const SliderPositions& positions, HaloProfile profile,
              const GalaxyProfile& galaxy)
{
    ModelState s;
    AddTexts(digest, UpdateModel(s, positions, profile, galaxy, ","), BarWidths(s));
    // Both velocity scales, 0.00238 and 0.001904.
    for (const char* scaleOf : {"NGC 3198", "NGC 2903"})
        AddCurves(digest, ComputeCurves(s, *FindGalaxy(scaleOf), CurveMode::Velocity, true));
    AddCurves(digest, ComputeCurves(s, galaxy, CurveMode::Mass, true));
}

void CompareSweep(std::ostream& out)
{
    const GalaxyProfile& galaxy = Galaxies()[0];
    const SliderRange& diskScale = SliderRanges[1];
    const int positions = diskScale.maximum - diskScale.minimum + 1;
    for (int p2 = diskScale.minimum; p2 <= diskScale.maximum; ++p2) {
        const int done = p2 - diskScale.minimum;
        const int tenths = 10 * done / positions;
        if (done == 0 || tenths != 10 * (done - 1) / positions)
            std::cout << "  " << 10 * tenths << " %" << std::endl;
        Digest disk;
        const ModelState s = StateAt(galaxy, {138, p2, -1000, 105}, HaloProfile::Isothermal);
        if (s.DiskScale > 0) {
            for (int i = 1; i <= ChartGeometry::LastSample; ++i)
                disk.Add(DiskVelocity(s, ChartGeometry::SampleRadius(i)));
        }
        Digest shown;
        for (const int p1 : {1, 138, 450})
            for (const int p3 : {-1000, -233, 0, 1106, 2500})
                for (const int p4 : {-600, -245, 0, 105, 1950, 2500})
                    for (const HaloProfileEntry& entry : HaloProfiles())
                        AddState(shown, {p1, p2, p3, p4}, entry.profile, galaxy);
        out << "p2 " << p2 << ' ' << disk.Value() << ' ' << shown.Value() << '\n';
    }
}

void ComparePresets(std::ostream& out)
{
    Digest digest;
    for (const GalaxyProfile& galaxy : Galaxies())
        for (const PresetKind kind : {StartPreset, PresetKind(HaloProfile::Isothermal), PresetKind(HaloProfile::Nfw)})
            for (const HaloProfileEntry& entry : HaloProfiles())
                AddState(digest, Preset(galaxy, kind), entry.profile, galaxy);
    out << "presets " << digest.Value() << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT\n";
        return 2;
    }
    // A run takes minutes: each part is announced.
    const std::string name = std::filesystem::path(argv[0]).filename().string();
    std::ofstream out(argv[1]);
    std::cout << name << ": the Bessel functions at " << BesselArguments << " arguments" << std::endl;
    CompareBessel(out);
    std::cout << name << ": the presets" << std::endl;
    ComparePresets(out);
    std::cout << name << ": every position of the disk scale" << std::endl;
    CompareSweep(out);
    return out ? 0 : 1;
}
