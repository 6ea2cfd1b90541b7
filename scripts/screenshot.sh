#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/window.png: the window on a virtual X server after NGC 3198's isothermal example,
# with the disk and halo curves and the fit panel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run docs
bash scripts/build.sh build -- rotationskurven

# Centres of "Beispiel für Isotherme Gaskugel" (Button3) and of the " Halo / Disk" box
# (CheckBox1), and the extent of the window's controls, in window pixels; German numbers.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  ./build/ui/rotationskurven &
  window=$(xdotool search --sync --onlyvisible --pid $! | head -n 1)
  sleep 1
  xdotool mousemove --window "$window" 866 288 click 1
  sleep 1
  xdotool mousemove --window "$window" 770 437 click 1
  sleep 1
  xdotool mousemove --window "$window" 1200 1000
  sleep 0.5
  import -window "$window" -crop 1033x979+0+0 +repage docs/window.png
  kill %1'
echo "docs/window.png taken"
