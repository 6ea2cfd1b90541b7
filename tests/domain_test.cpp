// SPDX-License-Identifier: GPL-3.0-or-later
// Every slider position, including those the model cannot compute: nothing throws, no
// floating-point fault is raised (also by the fit quality), every text is well formed, and the next valid position
// computes as if nothing had happened.
#include "Catalogue.h"
#include "Domain.h"
#include "Fit.h"
#include "ModelUpdate.h"
#include "ClassroomSession.h"
#include "Plotter.h"
#include "RecordingSurface.h"
#include "TestNames.h"
#include "Texts.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cfenv>

namespace {

// Everything one slider position yields, gathered so that two computations compare with a single
// ==. The defaulted operator goes member by member and compares the doubles exactly, without
// tolerance; two empty chi2 values count as equal.
struct Result {
    DisplayTexts texts;
    BarWidthPair bars;
    std::vector<PlotOp> ops;
    std::vector<Notice> notices;
    std::optional<double> chi2;  // of the total velocity curve, and of the MOND curve
    std::optional<double> mondChi2;
    friend bool operator==(const Result&, const Result&) = default;
};

// Takes one position the whole way: setting, snapshot, drawing, fit qualities. The state in s is
// replaced by the snapshot's, so a caller may ask DiskDefined and HaloDefined about it only
// afterwards. The surface belongs to the caller, who hands in the same one for a whole sweep.
Result Recompute(ModelState& s, RecordingSurface& surface, const SliderPositions& p,
                 HaloProfile halo, CurveMode mode)
{
    const GalaxyProfile& galaxy = Galaxies()[0];
    ClassroomSetting setting;
    setting.galaxy = &galaxy;
    setting.positions = p;
    setting.profile = halo;
    setting.mode = mode;
    // The pen count in the sweep relies on this: with components, disk and halo are drawn as
    // curves beside the total.
    setting.components = true;
    const ClassroomSnapshot shot = Snapshot(setting);
    s = shot.state;
    Result r;
    r.texts = shot.texts;
    DrawCurves(shot.curves, surface);
    r.bars = shot.bars;
    r.ops = surface.ops();
    r.notices = shot.notices;
    if (const std::optional<FitQuality>& fit = shot.total.quality)
        r.chi2 = fit->chi2;
    // Computed here, inside the caller's window between clearing and reading the floating-point
    // flags, so a fault in the MOND fit is noticed too.
    if (const std::optional<FitQuality> fit = MondFit(s, galaxy))
        r.mondChi2 = fit->chi2;
    return r;
}

// One sweep: the slider with this index runs through its whole range while the other three stay at
// base. The base value of the moving slider is overwritten at each step and has no effect.
struct SweepCase {
    const char* name;
    int slider;  // 0 .. 3
    SliderPositions base;
};

// Qt's expressions rather than <regex>, whose GCC 12 headers warn falsely under the sanitizers.
QRegularExpression Whole(const char* pattern)
{
    // The anchored pattern groups its argument, so an alternation such as a|b must match the whole
    // text in each branch. UTF-8 is decoded explicitly because two patterns contain the dash for
    // undefined values.
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
}

bool Matches(const std::string& text, const QRegularExpression& pattern)
{
    return pattern.match(QString::fromStdString(text)).hasMatch();
}

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class EverySliderPosition : public testing::TestWithParam<SweepCase> {};

TEST_P(EverySliderPosition, StaysSoundAndRecovers)
{
    const SweepCase& c = GetParam();
    // The decimal comma is part of the rule: "1,38" passes, while "1.38", "nan" and "inf" do not.
    const QRegularExpression fixed2 = Whole(R"(-?\d+,\d\d)");
    const QRegularExpression exponent = Whole(R"(\d,\d\dE[+-]\d\d)");
    // Three forms: one decimal as in "28,7", a power of ten with an optional fraction as in "1E15"
    // or "1,2E15", or the dash.
    const QRegularExpression mass = Whole(R"(\d+,\d|\d(,\d+)?E\d+|–)");
    const QRegularExpression share = Whole(R"(\d{1,3} %|–)");
    const SliderRange& range = SliderRanges[c.slider];

    for (const HaloProfile profile : {HaloProfile::Isothermal, HaloProfile::Nfw}) {
        for (CurveMode mode : {CurveMode::Velocity, CurveMode::Mass}) {
            ModelState s;
            RecordingSurface surface;
            // State and surface are declared outside the position loop on purpose: whatever an
            // undefined position leaves behind is carried into the next one, where the comparison
            // below can find it.
            bool previousInvalid = false;
            for (int p = range.minimum; p <= range.maximum; ++p) {
                SliderPositions positions = c.base;
                (&positions.p1)[c.slider] = p;
                // Streamed behind an assertion, so it is evaluated just when that assertion fails;
                // the long sweep builds no messages otherwise.
                const auto where = [&] {
                    return testing::Message() << "position " << p << " " << Entry(profile).keyword
                                              << (mode == CurveMode::Velocity ? " v" : " m");
                };
                // The flags are sticky. Without clearing them, a fault raised earlier would be
                // blamed on this position.
                std::feclearexcept(FE_ALL_EXCEPT);
                Result r;
                ASSERT_NO_THROW(r = Recompute(s, surface, positions, profile, mode)) << where();
                // Inexact and underflow are left out, since ordinary rounding sets the inexact
                // flag all the time.
                ASSERT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW)) << where();

                const bool disk = DiskDefined(s);
                const bool halo = HaloDefined(s);
                // One notice for each undefined part: none, one or two.
                ASSERT_EQ(r.notices.size(), (disk ? 0u : 1u) + (halo ? 0u : 1u)) << where();
                ASSERT_TRUE(Matches(r.texts.parameters[0], fixed2)) << where();
                ASSERT_TRUE(Matches(r.texts.parameters[1], fixed2)) << where();
                ASSERT_TRUE(Matches(r.texts.parameters[2], exponent)) << where();
                ASSERT_TRUE(Matches(r.texts.parameters[3], fixed2)) << where();
                ASSERT_TRUE(Matches(r.texts.masses.disk, mass)) << where();
                ASSERT_TRUE(Matches(r.texts.masses.halo, mass)) << where();
                ASSERT_TRUE(Matches(r.texts.shares.halo, share)) << where();
                ASSERT_TRUE(Matches(r.texts.shares.disk, share)) << where();
                ASSERT_EQ(r.texts.masses.disk == UndefinedText, !disk) << where();
                ASSERT_EQ(r.texts.masses.halo == UndefinedText, !halo) << where();
                // A share needs both masses, so one undefined part blanks it: with the halo
                // undefined, the disk still has a mass but no share of a total.
                ASSERT_EQ(r.texts.shares.halo == UndefinedText, !(disk && halo)) << where();
                if (!disk) {
                    ASSERT_EQ(r.bars.disk, 1) << where();
                }
                if (!halo) {
                    ASSERT_EQ(r.bars.halo, 1) << where();
                }
                const auto pens = std::count_if(r.ops.begin(), r.ops.end(), [](const PlotOp& op) {
                    return op.kind == PlotOp::Kind::SetPen;
                });
                // One pen per curve drawn, and the total exists only if both parts do: 3 with
                // both, 1 with either alone, 0 with none.
                ASSERT_EQ(pens, (disk ? 1 : 0) + (halo ? 1 : 0) + (disk && halo ? 1 : 0)) << where();

                // The first defined position after an undefined one is computed again from a new
                // state and a new surface; any leftover in the reused ones makes the two results
                // differ.
                if (previousInvalid && disk && halo) {
                    ModelState fresh;
                    RecordingSurface freshSurface;
                    ASSERT_EQ(r, Recompute(fresh, freshSurface, positions, profile, mode)) << where();
                }
                previousInvalid = !disk || !halo;
            }
        }
    }
}

// The rows with changed base values cross two troubles: ScrollBar3 runs while the halo scale is
// already zero or negative, and ScrollBar4 runs with the density slider at -1000 or a tiny disk.
INSTANTIATE_TEST_SUITE_P(Ngc3198, EverySliderPosition, testing::Values(
    SweepCase{"ScrollBar1", 0, {138, 39, -233, 105}},
    SweepCase{"ScrollBar2", 1, {138, 39, -233, 105}},
    SweepCase{"ScrollBar3", 2, {138, 39, -233, 105}},
    SweepCase{"ScrollBar3 at zero halo scale", 2, {138, 39, -233, -500}},
    SweepCase{"ScrollBar3 at negative halo scale", 2, {138, 39, -233, -550}},
    SweepCase{"ScrollBar4", 3, {138, 39, -233, 105}},
    SweepCase{"ScrollBar4 without halo", 3, {138, 39, -1000, 105}},
    SweepCase{"ScrollBar4 with a tiny disk", 3, {138, -199, -233, 105}}),
    RowName());

// The codes of the model and the sentences the window and the export tool show for them.
std::vector<std::string> NoticeTexts(const ModelState& s)
{
    std::vector<std::string> texts;
    for (const Notice notice : Notices(s))
        texts.push_back(NoticeText(notice));
    return texts;
}

// One state is altered step by step, so each expectation builds on the assignments before it. The
// order of the notices counts as well: disk first, then halo.
TEST(Domain, NoticesNameTheCause)
{
    ModelState s;
    s.DiskScale = 0;
    s.HaloDensity = 1e-21L;
    s.HaloScale = 0;
    s.Halo = HaloProfile::Isothermal;
    EXPECT_EQ(Notices(s), (std::vector<Notice>{Notice::DiskScaleNotPositive, Notice::HaloScaleZero}));
    EXPECT_EQ(NoticeTexts(s), (std::vector<std::string>{
                                  "Die Skalenlänge der Scheibe muss größer als 0 sein.",
                                  "Die Skalenlänge des Halos darf nicht 0 sein."}));
    // The isothermal halo accepts a negative scale, however large, and rejects zero; NFW rejects
    // both. The same numbers therefore give a notice as soon as the profile changes.
    s.DiskScale = 1e19L;
    s.HaloScale = -1e19L;
    EXPECT_TRUE(Notices(s).empty());
    s.Halo = HaloProfile::Nfw;
    EXPECT_EQ(Notices(s), std::vector<Notice>{Notice::NfwScaleNotPositive});
    EXPECT_EQ(NoticeTexts(s), (std::vector<std::string>{
                                  "Das NFW-Profil braucht eine Skalenlänge des Halos größer als 0."}));
    // Without density there is no halo to compute, so its scale no longer matters and the notice
    // goes away.
    s.HaloDensity = 0;
    EXPECT_TRUE(Notices(s).empty());
}

}  // namespace
