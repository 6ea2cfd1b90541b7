#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a packaging build (without the tests) in the folder given
# (default: build-packaging) and checks it: lintian must find no error and no warning, and the
# desktop entry and the AppStream data must validate.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run package
dir=${1:-build-packaging}
bash scripts/packaging-build.sh "$dir"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/rotationskurven_*.deb)
desktop-file-validate assets/*.desktop
appstreamcli validate --no-net assets/*.metainfo.xml
# lintian warns against running as root; it only reads the package.
lintian_user=()
if [[ $(id -u) -eq 0 ]] && id nobody >/dev/null 2>&1; then lintian_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi
"${lintian_user[@]}" lintian --fail-on error,warning "$deb"
echo "lintian: no error, no warning in $deb"
