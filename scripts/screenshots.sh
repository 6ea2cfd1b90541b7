#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures, with the build folder given (default: build):
#   docs/window.png          the window on a virtual X server after NGC 3198's isothermal
#                            example, with the disk and halo curves and the fit panel
#   docs/fit-panel.png       the same with the MOND curve and the chart's read-out
#   docs/sparc-window.png    the "SPARC-Galaxien" window and its acceleration relation, on a
#   docs/sparc-relation.png  virtual 1280 × 800 screen under the openbox window manager, as
#                            the on-screen tests run them
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run test docs
dir=${1:-build}
bash scripts/build.sh "$dir" -DBUILD_TESTING=ON -- rotationskurven sparc_window_screen_test
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# Centres of "Beispiel für Isotherme Gaskugel" (Button3) and of the " Halo / Disk" box
# (CheckBox1), and the extent of the window's controls, in window pixels; German numbers.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$1/ui/rotationskurven" &
  window=$(xdotool search --sync --onlyvisible --pid $! | head -n 1)
  sleep 1
  xdotool mousemove --window "$window" 866 288 click 1
  sleep 1
  xdotool mousemove --window "$window" 770 437 click 1
  sleep 1
  xdotool mousemove --window "$window" 1200 1000
  sleep 0.5
  import -window "$window" -crop 1033x961+0+0 +repage docs/window.png
  kill %1' screenshots "$dir"

# The same example with the MOND curve (its check box) and the read-out at the point at 13.6 kpc.
LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  "$1/ui/rotationskurven" &
  window=$(xdotool search --sync --onlyvisible --pid $! | head -n 1)
  sleep 1
  xdotool mousemove --window "$window" 866 288 click 1
  sleep 1
  xdotool mousemove --window "$window" 744 846 click 1
  sleep 1
  xdotool mousemove --window "$window" 340 131
  sleep 0.3
  xdotool mousemove --window "$window" 342 129
  sleep 1.5
  import -window "$window" -crop 1033x961+0+0 +repage docs/fit-panel.png
  kill %1' screenshots "$dir"

SPARC_PICTURES=$PWD/docs sh tests/on-screen.sh 1280x800 1 0 "$dir/tests/sparc_window_screen_test" takePictures
ls -l docs/window.png docs/fit-panel.png docs/sparc-window.png docs/sparc-relation.png
