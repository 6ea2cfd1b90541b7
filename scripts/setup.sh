#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail

packages=(
  g++ cmake make
  qt6-base-dev qt6-base-dev-tools libgl-dev libqcustomplot-dev qt6-svg-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools linguist-qt6
  libalglib-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  fonts-liberation
  xvfb xauth x11-apps x11-utils imagemagick openbox
  valgrind
  python3 python3-numpy python3-scipy
  dpkg-dev file
  desktop-file-utils appstream librsvg2-bin
  locales-all
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  prefix=()
  if [[ $(id -u) -ne 0 ]]; then prefix=(sudo); fi
  "${prefix[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${prefix[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
