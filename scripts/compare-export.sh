#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the export tool of two builds over every galaxy, preset and curve mode (with components,
# MOND, both halo profiles, the best fit, positions the model cannot compute and both decimal
# separators) and compares the JSON, CSV, PNG and summary output byte for byte.
#
#   scripts/compare-export.sh BEFORE AFTER
#
# BEFORE and AFTER are each a build folder or a git revision of this repository; a revision is
# built in a temporary folder. All output stays in a temporary folder outside the repository,
# kept when something differs. Exit status 0 when every output is identical.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

if [[ $# -ne 2 ]]; then
    sed -n '3,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/compare-export.XXXXXX")
keep=false
trap '$keep || rm -rf "$work"' EXIT

# The export tool of a build folder, or of a revision built here.
tool() {
    local what=$1 side=$2
    if [[ -x "$what/export/rotationskurven-export" ]]; then
        echo "$what/export/rotationskurven-export"
        return
    fi
    local rev
    rev=$(git -C "$repo" rev-parse --verify "$what^{commit}") || {
        echo "neither a build folder nor a revision: $what" >&2
        exit 2
    }
    mkdir -p "$work/$side-src"
    git -C "$repo" archive "$rev" | tar -x -C "$work/$side-src"
    cmake -S "$work/$side-src" -B "$work/$side-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$work/$side-build" -j"$(nproc)" --target rotationskurven-export >/dev/null
    echo "$work/$side-build/export/rotationskurven-export"
}

before=$(tool "$1" before)
after=$(tool "$2" after)

# One case a line: a name, then the arguments.
cases() {
    local g p m
    for g in 3198 6503 2403 2903; do
        for p in start isothermal nfw; do
            for m in velocity mass; do
                echo "$g-$p-$m --galaxy $g --preset $p --mode $m"
                echo "$g-$p-$m-components --galaxy $g --preset $p --mode $m --components"
            done
            echo "$g-$p-mond --galaxy $g --preset $p --mode velocity --components --mond"
            echo "$g-$p-comma --galaxy $g --preset $p --decimal-separator ,"
        done
        echo "$g-start-nfw --galaxy $g --preset start --halo nfw --components"
        echo "$g-nfw-isothermal --galaxy $g --preset nfw --halo isothermal --mond"
        echo "$g-bestfit-isothermal --galaxy $g --best-fit --halo isothermal --components --mond"
        echo "$g-bestfit-nfw --galaxy $g --best-fit --halo nfw --mode mass"
        echo "$g-nodisk --galaxy $g --positions 100,-200,500,300 --components --mond"
        echo "$g-nohalo-nfw --galaxy $g --positions 100,50,500,-500 --halo nfw --components"
        echo "$g-nohalo-zero --galaxy $g --positions 100,50,500,-500 --mode mass"
        echo "$g-negative-isothermal --galaxy $g --positions 100,50,500,-550 --halo isothermal --components"
    done
}

run() {
    local exe=$1 out=$2 name=$3
    shift 3
    mkdir -p "$out"
    "$exe" "$@" --json "$out/$name.json" --csv "$out/$name.csv" --png "$out/$name.png" \
        >"$out/$name.out" 2>&1 || echo "exit $?" >>"$out/$name.out"
    "$exe" "$@" >"$out/$name.summary" 2>&1 || echo "exit $?" >>"$out/$name.summary"
}

count=0
while read -r name args; do
    # shellcheck disable=SC2086
    run "$before" "$work/before" "$name" $args
    # shellcheck disable=SC2086
    run "$after" "$work/after" "$name" $args
    count=$((count + 1))
done < <(cases)

files=$(find "$work/before" -type f | wc -l)
if diff -r "$work/before" "$work/after" >"$work/differences"; then
    echo "identical: $count cases, $files files (JSON, CSV, PNG, summary)"
else
    keep=true
    cat "$work/differences" | head -40
    echo "DIFFERENT: see $work"
    exit 1
fi
