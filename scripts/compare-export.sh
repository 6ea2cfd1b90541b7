#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the export tool of two builds over every galaxy, preset and curve mode (with components,
# MOND, both halo profiles, the best fit, positions the model cannot compute and both decimal
# separators), over SPARC galaxies and mass-model files (every halo profile, both MOND
# interpolations, both fits, the whole catalogue, broken files), over wrong options and --help,
# and compares the JSON, CSV, PNG, summary and error output byte for byte; in English too when
# both builds have --lang.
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
    sed -n '3,14p' "$0" | sed 's/^# \{0,1\}//'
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
english=false
"$before" --lang en --help >/dev/null 2>&1 && "$after" --lang en --help >/dev/null 2>&1 && english=true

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
    echo "error-preset --preset einasto"
    echo "error-halo --halo none"
    echo "error-positions --positions 1,2,3"
    echo "error-range --positions 1,2,3,9999"
    echo "error-galaxy --galaxy M33"
    echo "error-separator --decimal-separator 0"
    echo "error-option --colour red"
    echo "error-flag-value --mond=yes"
    echo "error-option-as-value --csv --components"
    echo "error-file-name --csv="
    echo "error-negative-position --positions -601,1,1,1"
    echo "help --help"
    if $english; then
        echo "en-3198-bestfit --lang en --galaxy 3198 --best-fit --components --mond"
        echo "en-2903-nfw-mass --lang en --galaxy 2903 --preset nfw --mode mass --components"
        echo "en-6503-mondfit --lang en --galaxy 6503 --gas --mond-fit --components"
        echo "en-2403-nodisk --lang en --galaxy 2403 --positions 100,-200,500,300 --decimal-separator ,"
        echo "en-error-positions --lang en --positions 1,2,3"
        echo "en-error-lang --lang fr"
    fi
}

# The same for galaxies from mass-model files: JSON, CSV and summary.
sparc_cases() {
    local g h
    for g in NGC3198 "NGC 2403" DDO154 UGC02953; do
        for h in isothermal nfw burkert einasto none; do
            echo "${g// /}-$h --sparc=$g --halo $h"
        done
        echo "${g// /}-bestfit --sparc=$g --halo nfw --best-fit"
        echo "${g// /}-einasto-fit --sparc=$g --halo einasto --best-fit"
        echo "${g// /}-mondfit-rar --sparc=$g --mond-fit --interpolation rar"
        echo "${g// /}-mondfit-simple --sparc=$g --mond-fit --interpolation simple --decimal-separator ,"
        echo "${g// /}-parameters --sparc=$g --halo burkert --upsilon-disk 0.7 --halo-density 0.05 --halo-scale 3 --a0 1e-10"
    done
    echo "all-mondfit --sparc all --mond-fit --interpolation simple"
    local f
    for f in "$work"/rotmod/*; do
        echo "rotmod-$(basename "$f") --rotmod $f --best-fit --mond-fit"
    done
    echo "rotmod-missing --rotmod $work/rotmod/missing.dat"
    echo "sparc-unknown --sparc NGC9999"
    echo "sparc-both --sparc NGC3198 --rotmod $work/rotmod/good.dat"
    echo "sparc-upsilon --sparc NGC3198 --upsilon-disk 9"
    echo "sparc-option --sparc NGC3198 --components"
    echo "sparc-flag-value --sparc NGC3198 --mond=1"
    echo "sparc-needs-value --sparc NGC3198 --halo"
    echo "sparc-file-name --sparc NGC3198 --csv="
    echo "sparc-help --sparc NGC3198 --help"
    if $english; then
        echo "en-NGC3198-bestfit --lang en --sparc=NGC3198 --halo nfw --best-fit --mond-fit"
        echo "en-UGC02953-einasto --lang en --sparc=UGC02953 --halo einasto --best-fit --decimal-separator ,"
        echo "en-rotmod-text --lang en --rotmod $work/rotmod/text.dat"
        echo "en-sparc-both --lang en --sparc NGC3198 --rotmod $work/rotmod/good.dat"
    fi
}

# Teachers' own files: a good one with CRLF line ends, and one of each fault.
rotmod_files() {
    local dir=$work/rotmod good=galaxies/data/sparc/NGC3198_rotmod.dat
    mkdir -p "$dir"
    sed 's/$/\r/' "$good" >"$dir/good.dat"
    grep -v Distance "$good" >"$dir/no-distance.dat"
    sed '1s/13.8/-1/' "$good" >"$dir/bad-distance.dat"
    sed '5s/\t0.00$//' "$good" >"$dir/columns.dat"
    sed '6s/^0.96/abc/' "$good" >"$dir/text.dat"
    sed '6s/^0.96/nan/' "$good" >"$dir/nan.dat"
    sed '6s/16.10/0/' "$good" >"$dir/error-zero.dat"
    sed '7s/^1.28/0.5/' "$good" >"$dir/not-increasing.dat"
    head -3 "$good" >"$dir/no-rows.dat"
    head -c 1100000 /dev/zero | tr '\0' '#' >"$dir/huge.dat"
}

run() {
    local exe=$1 out=$2 name=$3
    shift 3
    mkdir -p "$out"
    "$exe" "$@" --json "$out/$name.json" --csv "$out/$name.csv" --png "$out/$name.png" \
        >"$out/$name.out" 2>&1 || echo "exit $?" >>"$out/$name.out"
    "$exe" "$@" >"$out/$name.summary" 2>&1 || echo "exit $?" >>"$out/$name.summary"
}

sparc_run() {
    local exe=$1 out=$2 name=$3
    shift 3
    mkdir -p "$out"
    local json=(--json "$out/$name.json")
    [[ $name == all-* ]] && json=()  # the whole catalogue is one table, CSV only
    "$exe" "$@" "${json[@]}" --csv "$out/$name.csv" >"$out/$name.out" 2>&1 || echo "exit $?" >>"$out/$name.out"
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

rotmod_files
while IFS= read -r line; do
    name=${line%% *}
    args=${line#* }
    # "--sparc=NGC 2403" keeps its blank: split the arguments at " --" only.
    mapfile -t argv < <(sed 's/ --/\n--/g' <<<"$args" | sed 's/^\(--[a-z0-9-]*\) \(.*\)$/\1\n\2/')
    sparc_run "$before" "$work/before" "$name" "${argv[@]}"
    sparc_run "$after" "$work/after" "$name" "${argv[@]}"
    count=$((count + 1))
done < <(sparc_cases)

files=$(find "$work/before" -type f | wc -l)
if diff -r "$work/before" "$work/after" >"$work/differences"; then
    echo "identical: $count cases, $files files (JSON, CSV, PNG, summary, errors)"
else
    keep=true
    head -40 "$work/differences"
    echo "DIFFERENT: see $work"
    exit 1
fi
