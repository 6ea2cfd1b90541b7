#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the window and the export tool (not the tests), and opens
# the window. Without a display it says so, builds all the same, and tells how to go on;
# "--xvfb" opens the window on a virtual X server instead.
set -euo pipefail
cd "$(dirname "$0")/.."

xvfb=
if [[ ${1:-} == --xvfb ]]; then
  xvfb=yes
elif [[ $# -gt 0 ]]; then
  echo "Usage: bash scripts/run.sh [--xvfb]" >&2
  exit 2
fi
no_display=
if [[ -z $xvfb && -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  no_display=yes
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the window cannot open."
  echo "Building it all the same; at the end you read how to go on."
fi

sets=(run)
if [[ -n $xvfb ]]; then sets+=(display); fi
bash scripts/setup.sh "${sets[@]}"
# A first build leaves the tests out; a folder that test.sh has set up keeps them.
options=()
if [[ ! -f build/CMakeCache.txt ]]; then options=(-DBUILD_TESTING=OFF); fi
bash scripts/build.sh build "${options[@]}" -- rotationskurven rotationskurven-export

if [[ -n $xvfb ]]; then
  echo "The window runs on a virtual X server, where nobody sees it; Ctrl+C ends it."
  exec xvfb-run -a -s "-screen 0 1280x1280x24" ./build/ui/rotationskurven
fi
if [[ -n $no_display ]]; then
  cat <<'TEXT'

Built build/ui/rotationskurven (the window) and build/export/rotationskurven-export.
There is no display here, so the window was not opened. Ways on:
  - on a desktop, or over "ssh -X", run:  bash scripts/run.sh
  - on a virtual X server (it runs, but nobody sees it):  bash scripts/run.sh --xvfb
  - without any window, the export tool draws the chart:
      build/export/rotationskurven-export --galaxy 3198 --preset isothermal --png /tmp/chart.png
TEXT
  exit 0
fi
exec ./build/ui/rotationskurven
