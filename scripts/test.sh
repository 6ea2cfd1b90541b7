#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test: once plainly, then the web build's
# (scripts/web.sh: the core as WebAssembly against the native build), the window under
# Valgrind memcheck, a packaging build without the test tools, then every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, and last builds the Debian package from the
# packaging build and checks it. The last line names each stage and its result.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
plan_stages setup build tests web memcheck "packaging build" "sanitizer build" "sanitizer tests" package

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# Runs the tests of a build folder and counts those that passed for the closing line. Only the
# tests on a virtual X server with a window manager (label "display") get one more run when
# they fail: they depend on the server and the manager settling on a machine that may be busy,
# and a real fault fails both times. Every other test runs once, so that a flaky one shows.
run_tests() {
  local status=0
  stage_detail=0
  ctest_counted "$1" --label-exclude display || status=$?
  ctest_counted "$1" --label-regex display --repeat until-pass:2 || status=$?
  return "$status"
}

# ctest_counted DIR OPTIONS...: runs the tests that the options select and adds those that
# passed to stage_detail.
ctest_counted() {
  local dir=$1 log passed status=0
  shift
  log=$(mktemp)
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" "$@" | tee "$log" || status=$?
  passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
  stage_detail=$((stage_detail + ${passed:-0}))
  rm -f "$log"
  return "$status"
}

stage setup bash scripts/setup.sh run test package
stage build bash scripts/build.sh build -DBUILD_TESTING=ON
stage tests run_tests build
stage web bash scripts/web.sh build
stage memcheck bash scripts/memcheck.sh build
stage "packaging build" bash scripts/packaging-build.sh build-packaging
stage "sanitizer build" bash scripts/build.sh build-sanitize -DROTATIONSKURVEN_SANITIZE=ON -DBUILD_TESTING=ON
stage "sanitizer tests" run_tests build-sanitize
stage package bash scripts/package.sh build-packaging
