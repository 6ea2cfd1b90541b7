#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window offscreen through start-up and a few hundred random actions under Valgrind
# memcheck; any memory error or definitely lost block fails. Builds the driver in the folder
# given (default: build). MEMCHECK_ACTIONS sets the number of actions.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
dir=${1:-build}
cmake -S . -B "$dir" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target monkey_test
QT_QPA_PLATFORM=offscreen MONKEY_ACTIONS=${MEMCHECK_ACTIONS:-300} \
  valgrind -q --tool=memcheck --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite --num-callers=30 --suppressions=tests/valgrind.supp \
  "$dir/tests/monkey_test"
