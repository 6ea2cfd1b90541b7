// SPDX-License-Identifier: GPL-3.0-or-later
// Prints classroom snapshots as JSON lines, built natively and for WebAssembly (run in node), so
// that scripts/web.sh can compare the two builds line for line:
//   core-compare random SEED FIRST COUNT   one line "INDEX DIGEST" per random setting
//   core-compare show SEED INDEX           the whole record of one random setting
//   core-compare examples                  every preset of every galaxy, and every best fit

#include "CoreRecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// SplitMix64 (Steele, Lea & Flood 2014): the same numbers in both builds.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Between(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool Coin() { return (Next() & 1) != 0; }

private:
    std::uint64_t state_;
};

SliderPositions RandomPositions(Random& random)
{
    std::array<int, 4> p{};
    for (std::size_t k = 0; k < p.size(); ++k)
        p[k] = random.Between(SliderRanges[k].minimum, SliderRanges[k].maximum);
    return {p[0], p[1], p[2], p[3]};
}

// Any setting the window can reach, and fit records as if a fit had left the sliders there, so
// that the lines count its parameters and MOND gets a disk of its own without a fit being run.
ClassroomSetting RandomSetting(std::uint64_t seed, std::uint64_t index)
{
    Random random(seed ^ (index * 0xD1B54A32D192ED03ULL));
    ClassroomSetting s;
    s.galaxy = &Galaxies()[static_cast<std::size_t>(random.Between(0, GalaxyCount - 1))];
    s.positions = RandomPositions(random);
    s.profile = HaloProfiles()[static_cast<std::size_t>(random.Between(0, HaloProfileCount - 1))].profile;
    s.gas = random.Coin();
    s.mode = random.Coin() ? CurveMode::Mass : CurveMode::Velocity;
    s.components = random.Coin();
    s.mond = random.Coin();
    s.separator.assign(1, random.Coin() ? ',' : '.');
    if (random.Between(0, 3) == 0) {
        std::array<bool, 4> atBound{};
        for (bool& b : atBound)
            b = random.Between(0, 3) == 0;
        s.bestFit = FitRecord{s.galaxy, s.positions, s.profile, s.gas, atBound};
    }
    if (s.mond && random.Coin())
        s.mondFit = FitRecord{s.galaxy, RandomPositions(random), s.profile, s.gas, {}};
    return s;
}

// FNV-1a, 64 bits.
std::uint64_t Digest(std::string_view text)
{
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ULL;
    }
    return h;
}

void Print(const ClassroomSetting& setting)
{
    std::puts(SnapshotJson(Snapshot(setting)).c_str());
}

// Every preset in both modes, with and without the gas and MOND, and the two fits of every
// galaxy and halo profile, with and without the gas.
void Examples()
{
    for (const GalaxyProfile& galaxy : Galaxies()) {
        std::array<PresetKind, HaloProfileCount + 1> kinds{StartPreset};
        for (std::size_t k = 0; k < HaloProfileCount; ++k)
            kinds[k + 1] = HaloProfiles()[k].profile;
        for (const PresetKind kind : kinds) {
            for (const int variant : {0, 1, 2, 3}) {
                ClassroomSetting s;
                s.galaxy = &galaxy;
                s.positions = Preset(galaxy, kind);
                s.profile = PresetProfile(kind);
                s.gas = (variant & 1) != 0;
                s.mond = (variant & 2) != 0;
                s.components = true;
                for (const CurveMode mode : {CurveMode::Velocity, CurveMode::Mass}) {
                    s.mode = mode;
                    Print(s);
                }
            }
        }
        for (const HaloProfileEntry& entry : HaloProfiles()) {
            for (const bool gas : {false, true}) {
                ClassroomSetting s;
                s.galaxy = &galaxy;
                s.profile = entry.profile;
                s.gas = gas;
                s.components = true;
                s.bestFit = BestFitRecord(s);
                s.positions = s.bestFit->positions;
                s.mond = true;
                s.mondFit = MondFitRecord(s);
                Print(s);
            }
        }
    }
}

int Usage()
{
    std::fputs("usage: core-compare random SEED FIRST COUNT | show SEED INDEX | examples\n", stderr);
    return 2;
}

std::uint64_t Number(const char* text) { return std::strtoull(text, nullptr, 10); }

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "random" && argc == 5) {
        const std::uint64_t seed = Number(argv[2]);
        const std::uint64_t first = Number(argv[3]);
        const std::uint64_t end = first + Number(argv[4]);
        for (std::uint64_t i = first; i < end; ++i)
            std::printf("%llu %016llx\n", static_cast<unsigned long long>(i),
                        static_cast<unsigned long long>(Digest(SnapshotJson(Snapshot(RandomSetting(seed, i))))));
        return 0;
    }
    if (command == "show" && argc == 4) {
        Print(RandomSetting(Number(argv[2]), Number(argv[3])));
        return 0;
    }
    if (command == "examples" && argc == 2) {
        Examples();
        return 0;
    }
    return Usage();
}
