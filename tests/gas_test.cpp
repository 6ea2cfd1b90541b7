// SPDX-License-Identifier: GPL-3.0-or-later
// The gas of the classroom galaxies: read from the SPARC files, moved to the classroom's
// distance, and added to the curves, the budget and MOND as the SPARC conventions say.
#include "ClassroomGas.h"
#include "Constants.h"
#include "MassBudget.h"
#include "MassModel.h"
#include "ModelUpdate.h"
#include "Mond.h"
#include "Plotter.h"
#include "SparcCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using constants::G;
using constants::Kiloparsec;

const GalaxyData& Sparc(const GalaxyProfile& galaxy)
{
    const GalaxyData* data = FindByName(SparcCatalogue().galaxies, galaxy.sparcName);
    if (!data)
        throw std::runtime_error("no SPARC file for " + std::string(galaxy.name));
    return *data;
}

class GasOfEachGalaxy : public testing::TestWithParam<int> {
protected:
    const GalaxyProfile& galaxy() const { return Galaxies()[static_cast<std::size_t>(GetParam())]; }
};

// At every radius of the file, moved by D/D_SPARC, the gas has the file's Vgas·|Vgas| times
// D/D_SPARC; beyond the last one its enclosed mass stays that of the last radius.
TEST_P(GasOfEachGalaxy, FollowsItsFileAtTheClassroomDistance)
{
    const GasComponent* gas = ClassroomGas(galaxy());
    ASSERT_NE(gas, nullptr);
    const GalaxyData& data = Sparc(galaxy());
    const double scale = galaxy().distance / data.distance;
    for (const RotationPoint& p : data.points) {
        const long double r = p.radius * scale * Kiloparsec;
        const double expected = p.gas * std::abs(p.gas) * scale * 1e6;  // m²/s²
        EXPECT_NEAR(static_cast<double>(gas->SignedSquare(r)), expected, 1e-9 * std::max(1e6, std::abs(expected)))
            << p.radius << " kpc";
        EXPECT_NEAR(static_cast<double>(gas->Velocity(r)), std::copysign(std::sqrt(std::abs(expected)), p.gas), 1e-6);
    }
    const long double last = data.points.back().radius * scale * Kiloparsec;
    const long double lastMass = gas->MassWithin(last);
    EXPECT_GT(lastMass, 0);
    for (const long double factor : {1.5L, 3.0L, 10.0L}) {
        EXPECT_NEAR(static_cast<double>(gas->MassWithin(factor * last) / lastMass), 1.0, 1e-12);
        EXPECT_NEAR(static_cast<double>(gas->SignedSquare(factor * last) * factor / gas->SignedSquare(last)), 1.0, 1e-12);
    }
    // Towards the centre it vanishes.
    const double firstSquare = data.points.front().gas * std::abs(data.points.front().gas) * scale * 1e6;
    const double nearCentre = static_cast<double>(gas->SignedSquare(1e-4L * data.points.front().radius * scale * Kiloparsec));
    EXPECT_LE(std::abs(nearCentre), 1e-3 * std::max(1e6, std::abs(firstSquare)));
}

// The totals add the gas as a signed square, checked against the closed form
// v² = vDisk² + vHalo² + vGas·|vGas| and against MOND's law written out.
TEST_P(GasOfEachGalaxy, EntersTheTotalAndMondAsASignedSquare)
{
    const SliderPositions p = Preset(galaxy(), HaloProfile::Isothermal);
    const ModelState without = StateAt(galaxy(), p, HaloProfile::Isothermal);
    const ModelState s = StateAt(galaxy(), p, HaloProfile::Isothermal, ClassroomGas(galaxy()));
    for (const long double kpc : {0.3L, 1.0L, 4.0L, 12.0L, 25.0L, 40.0L}) {
        const long double r = kpc * Kiloparsec;
        const long double vd = DiskVelocity(s, r);
        const long double vh = HaloVelocity(s, r);
        const long double gas = s.Gas->SignedSquare(r);
        const long double total = TotalVelocity(s, r);
        EXPECT_NEAR(static_cast<double>(total * total / (vd * vd + vh * vh + gas)), 1.0, 1e-12) << kpc;
        const long double gN = (vd * vd + gas) / r;
        const long double g = gN * (0.5L + std::sqrt(0.25L + mond::A0 / gN));
        EXPECT_NEAR(static_cast<double>(MondVelocity(s, r) / std::sqrt(g * r)), 1.0, 1e-12) << kpc;
        EXPECT_NEAR(static_cast<double>(TotalMassWithin(s, r) - TotalMassWithin(without, r) - s.Gas->MassWithin(r)),
                    0.0, 1e-12 * static_cast<double>(TotalMassWithin(s, r)));
        EXPECT_EQ(TotalVelocity(without, r), TotalVelocityFromMasses(r, vd, HaloMassWithin(s, r)));
    }
}

// The budget counts the gas within the galaxy radius among the total and shows its share.
TEST_P(GasOfEachGalaxy, CountsInTheBudget)
{
    ModelState without = StateAt(galaxy(), Preset(galaxy(), HaloProfile::Isothermal), HaloProfile::Isothermal);
    const ShareTextPair sharesWithout = ShareTexts(without);
    ModelState s = StateAt(galaxy(), Preset(galaxy(), HaloProfile::Isothermal), HaloProfile::Isothermal,
                           ClassroomGas(galaxy()));
    EXPECT_EQ(s.GasMass, s.Gas->MassWithin(galaxy().radius));
    EXPECT_EQ(s.TotalMass, without.TotalMass + s.GasMass);
    EXPECT_EQ(s.HaloMass, without.HaloMass);
    const ShareTextPair shares = ShareTexts(s);
    EXPECT_EQ(s.GasPercent, static_cast<int>(std::lround(static_cast<double>(s.GasMass / s.TotalMass * 100))));
    EXPECT_EQ(shares.gas, std::to_string(s.GasPercent) + " %");
    EXPECT_TRUE(sharesWithout.gas.empty());
    EXPECT_EQ(BarWidths(s).gas, static_cast<int>(std::lround(static_cast<double>(s.GasMass * BarScale))) + 1);
    EXPECT_FALSE(MassTexts(s, ",").gas.empty());
    EXPECT_TRUE(MassTexts(without, ",").gas.empty());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, GasOfEachGalaxy, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                             return "NGC" + std::string(Galaxies()[static_cast<std::size_t>(info.param)].name.substr(4));
                         });

// The gas is a curve of its own where the components are drawn and in mass mode, teal; the
// other curves are those without gas where it is off.
TEST(GasCurve, DrawnWithTheComponentsAndInMassMode)
{
    const GalaxyProfile& galaxy = Galaxies()[0];
    ModelState s = StateAt(galaxy, Preset(galaxy, HaloProfile::Isothermal), HaloProfile::Isothermal);
    const auto names = [&](CurveMode mode, bool components) {
        std::vector<std::string> out;
        for (const Curve& c : ComputeCurves(s, galaxy, mode, components, true))
            out.emplace_back(std::string(c.name) + (c.name == "gas" ? (c.pen == Pen{mode == CurveMode::Mass ? 2 : 1, Teal} ? "+" : "?") : ""));
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(CurveMode::Velocity, true), (Names{"disk", "halo", "total", "mond"}));
    s.Gas = ClassroomGas(galaxy);
    EXPECT_EQ(names(CurveMode::Velocity, true), (Names{"disk", "halo", "gas+", "total", "mond"}));
    EXPECT_EQ(names(CurveMode::Velocity, false), (Names{"total", "mond"}));
    EXPECT_EQ(names(CurveMode::Mass, false), (Names{"disk", "halo", "gas+", "total"}));
    for (const CurveSamples& c : SampleCurves(s, CurveMode::Mass, false)) {
        if (c.name == "gas") {
            EXPECT_EQ(c.values.back(), s.Gas->MassWithin(ChartGeometry::SampleRadius(ChartGeometry::LastSample)));
        }
    }
}

}  // namespace
