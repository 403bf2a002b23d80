#!/usr/bin/env bash
# Compiles a library's sources with a program that prints its results, with plain g++ -std=c++20 at -O0 and
# at -O2 (no FMA contraction at either, as in the build), and checks that both builds print the same bits.
#   optimisation_levels.sh SOURCE_DIR SOURCE...      (the sources relative to SOURCE_DIR, globs allowed)
set -euo pipefail
source_dir=$1
shift
sources=()
for pattern in "$@"; do
    # shellcheck disable=SC2206 # the pattern is meant to be expanded here, as a glob
    sources+=("$source_dir"/$pattern)
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for level in O0 O2; do
    g++ -std=c++20 "-$level" -ffp-contract=off -I"$source_dir" "${sources[@]}" -o "$work/results-$level"
    "$work/results-$level" >"$work/out-$level.txt"
done
if ! cmp -s "$work/out-O0.txt" "$work/out-O2.txt"; then
    echo "the -O0 and -O2 builds differ:"
    diff "$work/out-O0.txt" "$work/out-O2.txt" | head -n 20
    exit 1
fi
echo "-O0 and -O2 agree on $(wc -l <"$work/out-O0.txt") lines"
