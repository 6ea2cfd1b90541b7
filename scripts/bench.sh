#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in Release with the benchmarks and runs them: the model,
# the Bessel implementations with their accuracy, the painted recompute, the SPARC model and
# its fits, then the real windows offscreen, and last the scipy peer with how many times
# faster the C++ model is.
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

results=build-bench/bench/results.json
build-bench/bench/rotationskurven-bench --benchmark_out="$results" --benchmark_out_format=json "$@"
build-bench/bench/rotationskurven-window-bench "$@"
/usr/bin/python3 bench/scipy_peer.py --cpp-json "$results"
