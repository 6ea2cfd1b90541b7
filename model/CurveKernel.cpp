// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveKernel.h"

#include <cstdlib>

namespace kernel {

namespace sse2 {
// Settles once per process which build of the curve shapes runs. Active keeps the instruction set
// that Choose finds with the help of Supported, and ActiveShapes keeps the table ShapesFor returns
// for it. The tables are only declared here, one per namespace, and WebAssembly has the SSE2 one
// alone.
extern const Shapes shapes;
}
#ifndef __wasm__
namespace avx2 {
extern const Shapes shapes;
}
namespace avx512 {
extern const Shapes shapes;
}
#endif

namespace {

InstructionSet Choose()
{
    // An emulator such as Valgrind may not run every set the processor reports; the variable
    // picks a narrower one.
    if (const char* forced = std::getenv("ROTATIONSKURVEN_SIMD")) {
        // An unknown name or an unsupported set is passed over silently, and the automatic choice
        // below applies.
        if (const std::optional<InstructionSet> set = ParseInstructionSet(forced); set && Supported(*set))
            return *set;
    }
    // Widest first, because the first supported set wins.
    for (const InstructionSet set : {InstructionSet::Avx512, InstructionSet::Avx2Fma}) {
        if (Supported(set))
            return set;
    }
    return InstructionSet::Sse2;
}

}  // namespace

bool Supported(InstructionSet set)
{
    switch (set) {
    case InstructionSet::Sse2:
        return true;
#ifdef __wasm__
    // WebAssembly builds the two-lane kernel alone.
    case InstructionSet::Avx2Fma:
    case InstructionSet::Avx512:
        return false;
#else
    case InstructionSet::Avx2Fma:
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    case InstructionSet::Avx512:
        // Requiring AVX2 and FMA too means that wherever Avx512 is supported, Avx2Fma can be
        // forced as well.
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               Supported(InstructionSet::Avx2Fma);
#endif
    }
    return false;
}

const Shapes& ShapesFor([[maybe_unused]] InstructionSet set)
{
#ifndef __wasm__
    switch (set) {
    case InstructionSet::Avx2Fma:
        return avx2::shapes;
    case InstructionSet::Avx512:
        return avx512::shapes;
    case InstructionSet::Sse2:
        break;
    }
#endif
    return sse2::shapes;
}

InstructionSet Active()
{
    // Initialised on the first call, so changing the environment variable later has no effect;
    // concurrent first calls wait for a single Choose.
    static const InstructionSet set = Choose();
    return set;
}

const Shapes& ActiveShapes()
{
    static const Shapes& shapes = ShapesFor(Active());
    return shapes;
}

std::string_view Name(InstructionSet set)
{
    switch (set) {
    case InstructionSet::Avx2Fma:
        return "avx2";
    case InstructionSet::Avx512:
        return "avx512";
    case InstructionSet::Sse2:
        break;
    }
    return "sse2";
}

std::optional<InstructionSet> ParseInstructionSet(std::string_view name)
{
    // Comparing with Name keeps one spelling for both directions; the match is exact, so "AVX2"
    // gives none.
    for (const InstructionSet set : {InstructionSet::Sse2, InstructionSet::Avx2Fma, InstructionSet::Avx512}) {
        if (name == Name(set))
            return set;
    }
    return std::nullopt;
}

}  // namespace kernel
