#!/usr/bin/env bash
# The numeric core built for Windows gives the very bits of the Linux build: print_vectors (tests/calc),
# which prints the core's results for 20,000 seeded inputs as bit patterns and texts, built with the cross
# compiler and run under wine, prints what the same source built with the Linux compiler prints.
#   calc_bits_match_linux.sh SOURCE_DIR WINDOWS_PRINT_VECTORS WINE_PREFIX
set -uo pipefail
source_dir=$1
windows=$2
prefix=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v g++ >/dev/null; then
    echo "g++ is not installed: no Linux build to compare with"
    exit 77
fi
# The flags that matter for the numbers are the project's: C++20, optimised, no contraction.
g++ -std=c++20 -O2 -ffp-contract=off -I"$source_dir" "$source_dir"/calc/*.cpp \
    "$source_dir"/tests/calc/print_vectors.cpp -o "$work/print_vectors" || exit 1
"$work/print_vectors" >"$work/linux.txt" || exit 1
"$source_dir/scripts/wine-run" --prefix "$prefix" "$windows" >"$work/windows-crlf.txt" || exit 1
# "\r\n" becomes "\n"; a "\r" anywhere else stays and makes a difference.
sed 's/\r$//' "$work/windows-crlf.txt" >"$work/windows.txt"
if ! cmp -s "$work/linux.txt" "$work/windows.txt"; then
    echo "the Windows build of the numeric core differs from the Linux build:"
    diff --label linux --label windows -u "$work/linux.txt" "$work/windows.txt" | head -n 20
    exit 1
fi
echo "Windows and Linux agree on all $(wc -l <"$work/linux.txt") lines"
