#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web build and its tests. Installs what it needs (Debian's emscripten and chromium, ALGLIB's
# source from Debian's source package), compiles the core to WebAssembly into build-web/, and
# compares it with the native build on random classroom settings and on every example and best
# fit, then builds the page (build-web/rotationskurven.html, one file with everything in it, and
# build-web/site/ for a web server) and drives it in headless chromium against the native build.
#   bash scripts/web.sh [NATIVE_BUILD]              (default: build; built first if needed)
#   bash scripts/web.sh --release-check [NATIVE_BUILD]   the same with 1,000,000 settings
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

settings=100000
if [[ ${1:-} == --release-check ]]; then
  settings=1000000
  shift
fi
native=${1:-build}
out=build-web
jobs=$(($(nproc) < 5 ? $(nproc) : 5))
seed=${ROTATIONSKURVEN_WEB_SEED:-$(date +%Y%m%d)}

step() { echo "--- $1 ($(date +%H:%M:%S))"; }

step "packages"
bash scripts/setup.sh run web
# Debian's emscripten finds its JavaScript modules (acorn, …) in Debian's folder only; the
# machine's node may come from elsewhere.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# ALGLIB's C++ source, from the alglib source package of the system's own Debian sources,
# through a private list so that the system's apt setup stays as it is.
alglib=$out/alglib/alglib-cpp/src
if [[ ! -f $alglib/optimization.cpp ]]; then
  step "ALGLIB source"
  version=$(dpkg-query -W -f='${source:Upstream-Version}' libalglib-dev)
  apt_dir=$root/$out/apt
  mkdir -p "$apt_dir/etc" "$apt_dir/lists/partial" "$apt_dir/archives"
  for sources in /etc/apt/sources.list.d/*.sources; do
    [[ -f $sources ]] && sed 's/^Types: deb$/Types: deb-src/' "$sources" >"$apt_dir/etc/$(basename "$sources")"
  done
  if [[ -f /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/etc/sources.list"
  fi
  apt_options=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/etc"
               -o Dir::State::Lists="$apt_dir/lists" -o Debug::NoLocking=1)
  apt-get "${apt_options[@]}" update -q >/dev/null
  (cd "$apt_dir/archives" && apt-get "${apt_options[@]}" source --download-only "alglib=$(dpkg-query -W -f='${Version}' libalglib-dev)" >/dev/null 2>&1)
  mkdir -p "$out/alglib"
  tar xzf "$apt_dir/archives/alglib_${version}.orig.tar.gz" -C "$out/alglib"
fi

step "WebAssembly core"
emcmake cmake -S . -B "$out/core" -DCMAKE_BUILD_TYPE=Release -DALGLIB_SOURCE_DIR="$root/$alglib" >/dev/null
cmake --build "$out/core" -j"$jobs"

step "native tools: the comparison, the page's pictures and texts"
if [[ ! -f $native/CMakeCache.txt ]]; then
  cmake -S . -B "$native" >/dev/null
fi
cmake --build "$native" -j"$jobs" --target core-compare page-assets page-expected
rm -rf "$out/assets"
mkdir -p "$out/assets"
QT_QPA_PLATFORM=offscreen "$native/web/page-assets" "$out/assets"

step "the page"
(cd web && npm ci --no-audit --no-fund --loglevel=error)
node web/tools/build-page.mjs "$out/core/web/rotationskurven-core.js" "$out/assets" "$out"

# compare NAME ARGS...: the two builds' output for the same arguments, line for line; on a
# difference the first differing record, field by field.
compare() {
  local name=$1
  shift
  "$native/web/core-compare" "$@" >"$out/compare/$name.native" &
  local native_pid=$!
  node "$out/core/web/core-compare.js" "$@" >"$out/compare/$name.wasm"
  wait "$native_pid"
  cmp -s "$out/compare/$name.native" "$out/compare/$name.wasm"
}

show_difference() {
  local line=$1 index
  index=$(cut -d' ' -f1 <<<"$line")
  "$native/web/core-compare" show "$seed" "$index" | tr ',' '\n' >"$out/compare/first.native"
  node "$out/core/web/core-compare.js" show "$seed" "$index" | tr ',' '\n' >"$out/compare/first.wasm"
  echo "setting $index (seed $seed) differs:" >&2
  diff "$out/compare/first.native" "$out/compare/first.wasm" | head -n 20 >&2
}

mkdir -p "$out/compare"
step "native and WebAssembly: every example and best fit"
if ! compare examples examples; then
  echo "web.sh: the examples differ:" >&2
  diff <(tr ',' '\n' <"$out/compare/examples.native") <(tr ',' '\n' <"$out/compare/examples.wasm") | head -n 20 >&2
  exit 1
fi
echo "$(wc -l <"$out/compare/examples.native") snapshots equal"

step "native and WebAssembly: $settings random settings (seed $seed)"
chunks=$jobs
per_chunk=$(((settings + chunks - 1) / chunks))
pids=()
for ((c = 0; c < chunks; ++c)); do
  first=$((c * per_chunk))
  count=$((first + per_chunk > settings ? settings - first : per_chunk))
  compare "random-$c" random "$seed" "$first" "$count" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
if ((failed)); then
  for ((c = 0; c < chunks; ++c)); do
    line=$(diff "$out/compare/random-$c.native" "$out/compare/random-$c.wasm" | sed -n 's/^< //p' | head -n 1)
    if [[ -n $line ]]; then
      show_difference "$line"
      break
    fi
  done
  echo "web.sh: the builds differ" >&2
  exit 1
fi
echo "$settings settings equal"

step "the page in chromium"
ROTATIONSKURVEN_HTML=$out/rotationskurven.html ROTATIONSKURVEN_EXPORT=$native/export/rotationskurven-export \
  ROTATIONSKURVEN_EXPECTED=$native/web/page-expected \
  node --test --test-concurrency=1 web/tests/
