#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window offscreen through start-up and a few hundred random actions under Valgrind
# memcheck; any memory error or definitely lost block fails. Builds the driver in the folder
# given (default: build). MEMCHECK_ACTIONS sets the number of actions.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stages.sh
bash scripts/setup.sh run test
dir=${1:-build}
bash scripts/build.sh "$dir" -- monkey_test
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
actions=${MEMCHECK_ACTIONS:-300}
echo "Valgrind memcheck of the window with $actions random actions (about 2 minutes on 2 cores)"
QT_QPA_PLATFORM=offscreen MONKEY_ACTIONS=$actions with_heartbeat \
  valgrind -q --tool=memcheck --error-exitcode=1 --leak-check=full \
  --errors-for-leak-kinds=definite --num-callers=30 --suppressions=tests/valgrind.supp \
  "$dir/tests/monkey_test"
