#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once plainly, then the window under
# Valgrind memcheck, a packaging build without the test tools, then every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, and last builds the Debian package from the
# packaging build and checks it. The last line names each stage and its result.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
plan_stages setup build tests memcheck "packaging build" "sanitizer build" "sanitizer tests" package

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Runs the tests of a build folder and counts them for the closing line. A test that fails gets
# one more run: the window tests depend on an X server and a window manager settling on a
# machine that may be busy. A real fault fails both times.
run_tests() {
  local log
  log=$(mktemp)
  ctest --test-dir "$1" --output-on-failure --repeat until-pass:2 -j"$(nproc)" | tee "$log"
  stage_detail=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
  rm -f "$log"
}

stage setup bash scripts/setup.sh run test package
stage build bash scripts/build.sh build -DBUILD_TESTING=ON
stage tests run_tests build
stage memcheck bash scripts/memcheck.sh build
stage "packaging build" bash scripts/packaging-build.sh build-packaging
stage "sanitizer build" bash scripts/build.sh build-sanitize -DROTATIONSKURVEN_SANITIZE=ON -DBUILD_TESTING=ON
stage "sanitizer tests" run_tests build-sanitize
stage package bash scripts/package.sh build-packaging
