#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds as a distribution package would, with -DBUILD_TESTING=OFF, into the folder given
# (default: build-packaging), and fails when that build asks for GoogleTest, QtTest, Google
# Benchmark or xvfb-run: CMake refuses a required package that is switched off.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-packaging}
# The switches are unused exactly when the build is right, which CMake would warn of.
bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF --no-warn-unused-cli \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
if grep -E '^XVFB_RUN:' "$dir/CMakeCache.txt"; then
    echo "the packaging build looked for xvfb-run" >&2
    exit 1
fi
for program in ui/rotationskurven export/rotationskurven-export; do
    [[ -x $dir/$program ]] || { echo "the packaging build made no $program" >&2; exit 1; }
done
echo "packaging build without test tools: $dir"
