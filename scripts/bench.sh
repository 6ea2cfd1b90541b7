#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in Release with the benchmarks and runs them: the model,
# the Bessel implementations with their accuracy, the painted recompute, the SPARC model and
# its fits, the model again with each instruction set, then the real windows offscreen, and
# last the scipy peer with how many times faster the C++ model is with each set.
# Further arguments go to the benchmark programs, e.g. --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run bench
bash scripts/build.sh build-bench -DROTATIONSKURVEN_BENCH=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release

export QT_QPA_PLATFORM=offscreen
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
fi
lscpu | grep -E '^(Model name|CPU\(s\)|Thread\(s\) per core|Core\(s\) per socket):'

# Debian compiles Google Benchmark optimised but without NDEBUG, so the library warns that it
# was "built as DEBUG"; the code measured here is this Release build.
without_debug_note() { "$@" 2> >(grep -v '^\*\*\*WARNING\*\*\* Library was built as DEBUG' >&2); }
echo "Google Benchmark from Debian (optimised, without NDEBUG); the measured code is a Release build."

results=build-bench/bench/results.json
without_debug_note build-bench/bench/rotationskurven-bench --benchmark_out="$results" --benchmark_out_format=json "$@"
# The model once more with each instruction set forced (a set the processor lacks runs as the
# best it has, and the comparison skips it).
model_results=()
for set in sse2 avx2 avx512; do
  echo "The model with ROTATIONSKURVEN_SIMD=$set:"
  model_results+=("build-bench/bench/model-$set.json")
  ROTATIONSKURVEN_SIMD=$set without_debug_note build-bench/bench/rotationskurven-bench \
    --benchmark_out="${model_results[-1]}" --benchmark_out_format=json "$@" --benchmark_filter='^BM_Model'
done
without_debug_note build-bench/bench/rotationskurven-window-bench "$@"
/usr/bin/python3 bench/scipy_peer.py --cpp-json "${model_results[@]}"
