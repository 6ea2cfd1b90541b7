#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures of the "SPARC-Galaxien" window (docs/sparc-window.png and
# docs/sparc-relation.png): the program's windows on a virtual 1280 × 800 screen under the
# openbox window manager, as the on-screen tests run them. Uses the build folder given
# (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target sparc_window_screen_test
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
SPARC_PICTURES=$PWD/docs sh tests/on-screen.sh 1280x800 1 0 "$dir/tests/sparc_window_screen_test" takePictures
ls -l docs/sparc-window.png docs/sparc-relation.png
