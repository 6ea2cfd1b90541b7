#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds into the folder given (default: build). Further arguments go to CMake;
# names after "--" are the targets to build (default: all).
#   bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -- rotationskurven-bench
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
options=()
while (($#)) && [[ $1 != -- ]]; do
  options+=("$1")
  shift
done
shift || true
targets=()
if (($#)); then targets=(--target "$@"); fi
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
