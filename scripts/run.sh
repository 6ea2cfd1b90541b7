#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and shows NGC 3198's isothermal example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
./build/export/rotationskurven-export --galaxy "NGC 3198" --preset isothermal --components --json -
