#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures, with the build folder given (default: build):
#   docs/window.png          the window on a virtual X server after NGC 3198's isothermal
#                            example, with the disk and halo curves and the fit panel
#   docs/fit-panel.png       the same with the MOND curve and the chart's read-out
#   docs/task-panel.png      the task panel beside the window, its first task done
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

# The window on a 1440 × 1024 screen with German numbers, after the pointer's steps ("x y" moves
# there, "x y click 1" clicks there; window pixels), a second apart; the picture is the layout's
# WIDTHxHEIGHT from the top left.
window_picture() {
  local picture=$1 size=$2
  shift 2
  LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1440x1024x24" bash -c '
    set -euo pipefail
    dir=$1 picture=$2 size=$3
    shift 3
    "$dir/ui/rotationskurven" &
    window=$(xdotool search --sync --onlyvisible --pid $! | head -n 1)
    xdotool windowsize "$window" "${size%x*}" "${size#*x}"
    sleep 1
    for step in "$@"; do
      xdotool mousemove --window "$window" $step
      sleep 1
    done
    import -window "$window" -crop "$size+0+0" +repage "$picture"
    kill %1' screenshots "$dir" "$picture" "$size" "$@"
}

# Centres of "Beispiel für Isotherme Gaskugel" (Button3), of the " Halo / Disk" box (CheckBox1)
# and of the MOND box; the read-out at the point at 13.6 kpc is reached in two moves.
window_picture docs/window.png 1033x961 "866 288 click 1" "770 437 click 1" "1200 1000"
window_picture docs/fit-panel.png 1033x961 "866 288 click 1" "800 902 click 1" "947 902 click 1" "340 131" "342 129"
# "Aufgaben", then the first task done: "Start", " Halo / Disk", the pointer at 30 kpc.
window_picture docs/task-panel.png 1361x961 "903 932 click 1" "798 115 click 1" "770 437 click 1" "600 300" "669 300"

sh tests/on-screen.sh 1280x800 1 0 "$dir/tests/sparc_window_pictures" "$PWD/docs"
ls -l docs/window.png docs/fit-panel.png docs/task-panel.png docs/sparc-window.png docs/sparc-relation.png docs/sparc-relation-cut.png
