#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures, with the build folder given (default: build):
#   docs/window.png          the window on a virtual X server after NGC 3198's isothermal
#                            example, with the disk and halo curves and the fit panel
#   docs/fit-panel.png       the same with the MOND curve and the chart's read-out
#   docs/sparc-window.png    the "SPARC-Galaxien" window and its acceleration relation, also
#   docs/sparc-relation.png  with the quality cut (docs/sparc-relation-cut.png), on a virtual
#                            1280 × 800 screen under the openbox window manager, as the
#                            on-screen tests run them (tests/sparc_window_pictures.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run test docs
dir=${1:-build}
bash scripts/build.sh "$dir" -DBUILD_TESTING=ON -- rotationskurven sparc_window_pictures
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

# The window on a 1280 × 1024 screen with German numbers, after the pointer's steps ("x y" moves
# there, "x y click 1" clicks there; window pixels), a second apart.
window_picture() {
  local picture=$1
  shift
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    dir=$1 picture=$2
    shift 2
    "$dir/ui/rotationskurven" &
    window=$(xdotool search --sync --onlyvisible --pid $! | head -n 1)
    sleep 1
    for step in "$@"; do
      xdotool mousemove --window "$window" $step
      sleep 1
    done
    import -window "$window" -crop 1033x961+0+0 +repage "$picture"
    kill %1' screenshots "$dir" "$picture" "$@"
}

# Centres of "Beispiel für Isotherme Gaskugel" (Button3), of the " Halo / Disk" box (CheckBox1)
# and of the MOND box; the read-out at the point at 13.6 kpc is reached in two moves.
window_picture docs/window.png "866 288 click 1" "770 437 click 1" "1200 1000"
window_picture docs/fit-panel.png "866 288 click 1" "800 902 click 1" "947 902 click 1" "340 131" "342 129"

sh tests/on-screen.sh 1280x800 1 0 "$dir/tests/sparc_window_pictures" "$PWD/docs"
ls -l docs/window.png docs/fit-panel.png docs/sparc-window.png docs/sparc-relation.png docs/sparc-relation-cut.png
