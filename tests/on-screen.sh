#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a virtual X screen of the given size with a window manager, at a
# desktop scaling given as a factor: on-screen.sh 1366x768 1.25 program [arguments].
set -eu
size=$1 scale=$2
shift 2
config="$(cd "$(dirname "$0")" && pwd)/openbox-rc.xml"
exec xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
  config=$1 scale=$2
  shift 2
  openbox --config-file "$config" >/dev/null 2>&1 &
  manager=$!
  status=0
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@" || status=$?
  kill "$manager" 2>/dev/null || true
  exit "$status"' on-screen "$config" "$scale" "$@"
