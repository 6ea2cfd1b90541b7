#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the sets named (default: run), only those that are missing:
#   run      building and running the window and the export tool
#   display  a virtual X server, for the window on a machine without a desktop
#   test     the tests and memcheck
#   package  building the Debian package and checking it
#   bench    the benchmarks and their scipy peer
#   docs     the pictures of the windows in the README
#   web      the web build and its tests in a browser
set -euo pipefail

declare -A sets=(
  [run]="g++ cmake make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqcustomplot-dev libgl-dev
         libxkbcommon-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
         libalglib-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n"
  [display]="xvfb xauth"
  [test]="libgtest-dev libgmock-dev xvfb xauth x11-utils openbox valgrind locales-all poppler-utils"
  [package]="dpkg-dev file lintian desktop-file-utils appstream"
  [bench]="libbenchmark-dev libboost-math-dev python3 python3-numpy python3-scipy"
  [docs]="xvfb xauth xdotool imagemagick locales-all poppler-utils"
  [web]="emscripten nodejs chromium"
)

missing=()
for set in "${@:-run}"; do
  if [[ -z ${sets[$set]+set} ]]; then
    echo "setup.sh: unknown package set \"$set\" (run, display, test, package, bench, docs, web)" >&2
    exit 2
  fi
  for package in ${sets[$set]}; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" &&
       [[ " ${missing[*]} " != *" $package "* ]]; then
      missing+=("$package")
    fi
  done
done
((${#missing[@]})) || exit 0

prefix=()
if [[ $(id -u) -ne 0 ]]; then prefix=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing ${missing[*]} and what they need."
"${prefix[@]}" apt-get update -q
# apt's own summary: how much is downloaded and how much disk it takes.
"${prefix[@]}" apt-get install --no-install-recommends --assume-no "${missing[@]}" 2>/dev/null |
  grep -E '^(Need to get|After this operation|[0-9]+ upgraded)' || true

# The full apt and dpkg output goes to a log; the terminal sees its progress in steps of 10 %.
log=$(mktemp /tmp/rotationskurven-apt.XXXXXX.log)
set +e
"${prefix[@]}" apt-get install -y --no-install-recommends -o APT::Status-Fd=3 "${missing[@]}" \
  3>&1 >"$log" 2>&1 |
  while IFS=: read -r kind _ percent _; do
    case $kind in
      dlstatus) stage=Downloading ;;
      pmstatus) stage=Installing ;;
      *) continue ;;
    esac
    step=$(( ${percent%.*} / 10 * 10 ))
    if [[ $stage != "${last_stage:-}" || $step -gt ${last_step:--1} ]]; then
      echo "  $stage: $step %"
      last_stage=$stage last_step=$step
    fi
  done
status=${PIPESTATUS[0]}
set -e
if ((status)); then
  tail -n 30 "$log" >&2
  echo "setup.sh: apt-get failed (status $status); its whole output is in $log" >&2
  exit "$status"
fi
echo "  done; apt's output is in $log"
