#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program on a virtual X screen of the given size, at a desktop scaling given as a
# factor, with a window manager that keeps a task bar's strip of the given height free at
# the bottom: on-screen.sh 1366x768 1.25 40 program [arguments].
set -eu
size=$1 scale=$2 taskbar=$3
shift 3
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
cat > "$config/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$taskbar</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
xvfb-run -a -s "-screen 0 ${size}x24" sh -c '
  rc=$1 scale=$2
  shift 2
  openbox --config-file "$rc" >/dev/null 2>&1 &
  manager=$!
  status=0
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@" || status=$?
  kill "$manager" 2>/dev/null || true
  exit "$status"' on-screen "$config/rc.xml" "$scale" "$@"
