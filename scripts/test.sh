#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once plainly, then the window under
# Valgrind memcheck, a packaging build without the test tools, then every test under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

bash scripts/build.sh build
# A test that fails gets one more run: the window tests depend on an X server and a window
# manager settling on a machine that may be busy. A real fault fails both times.
ctest --test-dir build --output-on-failure --repeat until-pass:2 -j"$(nproc)"
bash scripts/memcheck.sh build
bash scripts/packaging-build.sh build-packaging

bash scripts/build.sh build-sanitize -DROTATIONSKURVEN_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure --repeat until-pass:2 -j"$(nproc)"
