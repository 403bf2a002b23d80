#!/usr/bin/env bash
# corvalen-calc.exe under wine prints what the Linux corvalen-calc prints and ends with the same status: for
# every example of the README (the "$ corvalen-calc ..." lines and the help sections) and for the commands
# below (each command, its help, its errors, long output). Standard output and standard error are compared
# byte for byte, except that the Windows program ends its lines with "\r\n".
#   calc_matches_linux.sh LINUX_PROGRAM WINDOWS_PROGRAM README WINE_PREFIX
# Exit status 77 (skipped) when there is no Linux program to compare with.
set -uo pipefail
linux=$1
windows=$2
readme=$3
prefix=$4
wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/wine-run

if [[ ! -x $linux ]]; then
    echo "no Linux corvalen-calc to compare with ('$linux'): configure with -DCORVALEN_LINUX_CALC=PATH"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case is one line of arguments separated by blanks; '' stands for an empty argument.
cases=()
in_block=no
while IFS= read -r line; do
    if [[ $line == '```'* ]]; then
        [[ $in_block == no ]] && in_block=yes || in_block=no
    elif [[ $in_block == yes && $line == '$ corvalen-calc '* ]]; then
        cases+=("${line#'$ corvalen-calc '}")
    elif [[ $in_block == no && $line =~ ^'### `corvalen-calc '(.*)'`'$ ]]; then
        cases+=("${BASH_REMATCH[1]}")
    fi
done <"$readme"
if ((${#cases[@]} < 8)); then
    echo "found only ${#cases[@]} examples in $readme"
    exit 1
fi

vessel='--r 1 --L 1 --hi 0.5'
cases+=(
    # The three commands with numbers written in every way the window reads them.
    'volume --r=1.5 --L=6 --h=1.2 --hi=0.375'
    'volume --hi 0.375 --h 1.2 --L 6 --r 1.5'
    'volume --r .5 --L 5. --h 0.25 --hi 1.5e-1'
    'volume --r 1.5d0 --L 6D0 --h 12E-1 --hi +0.375'
    'volume --r 1 --L 0 --h 0 --hi 0'
    'volume --r 1 --L 0 --h 2 --hi 0'
    'volume --r 1e-5 --L 1e-5 --h 1e-5 --hi 1e-5'
    'volume --r 123456.789 --L 98765.4321 --h 100000 --hi 5000'
    'volume --r 3.7 --L 11.2 --h 0.000001 --hi 0.9'
    'volume --r 0.1 --L 0.3 --h 0.19999999999 --hi 0.07'
    "level $vessel --volume 0"
    "level $vessel --volume 5.23599"
    "level $vessel --volume 1e-12"
    'level --r 2 --L 10 --hi 0 --volume 24.56739'
    'level --r 1.2 --L 4 --hi 0.3 --volume 9.50018'
    "chart $vessel --step 0.3"
    "chart $vessel --step 0.07 --format csv"
    "chart $vessel --step 0.001 --format table"
    'chart --r 1 --L 2 --hi 0 --step 2'
    'chart --r 1 --L 2 --hi 0 --step 5'
    'chart --r 0.123456789 --L 1 --hi 0.1 --step 0.0123'
    'chart --r 12345.6789 --L 1 --hi 1 --step 1000 --format csv'
    # Help.
    '--help'
    'volume --help'
    'chart --help'
    'level --help'
    "volume $vessel --h 1 --help"
    # Errors: status 2 and one line naming the option.
    ''
    'area'
    '--r 1'
    "volume $vessel --h 1 --x 1"
    "volume $vessel --h 1 --step 1"
    "volume $vessel --H 1"
    "volume $vessel --h 1 --r 2"
    "volume $vessel --h"
    "volume $vessel --h 1 2"
    "volume $vessel -h 1"
    'volume --r 1 --L 1 --h 1'
    "chart $vessel"
    "level $vessel"
    "volume $vessel --h="
    "volume $vessel --h ''"
    'volume --r 1.5m --L 1 --h 1 --hi 0.5'
    "volume $vessel --h 1e"
    "chart $vessel --step 0,5"
    "level $vessel --volume half"
    "volume $vessel --h 0x1"
    "volume $vessel --h 77777777777777777777777777777777777777777777777777777777777777777777777777777777x"
    'volume --r 1 --L 1e999 --h 1 --hi 0.5'
    'volume --r 0 --L 1 --h 1 --hi 0.5'
    'chart --r -0 --L 1 --hi 0.5 --step 0.1'
    'level --r -1 --L 1 --hi 0.5 --volume 1'
    'volume --r 1 --L -1 --h 1 --hi 0.5'
    'chart --r 1 --L 1 --hi -0.1 --step 0.1'
    "volume $vessel --h -0.1"
    "volume $vessel --h 2.0000001"
    "level $vessel --volume -1"
    "level $vessel --volume 5.236"
    "chart $vessel --step 0"
    "chart $vessel --step -0.1"
    "chart $vessel --step 1e-7"
    "chart $vessel --step 1e-400"
    "chart $vessel --step 0.1 --format xml"
    'chart --r 1 --L 0 --hi 0 --step 0.1'
    'level --r 1 --L 0 --hi 0 --volume 0'
    'level --r 1e-200 --L 1e-200 --hi 0 --volume 0'
    'volume --r 1e200 --L 1 --h 1 --hi 0.5'
    'volume --r 1e151 --L 1e2 --h 1 --hi 0'
)

# What a program printed and its status, as one file: "status N", then standard output, then standard
# error, each after a marker line.
run() { # output file, program..., then the case's arguments in the array "arguments"
    local out=$1 status=0
    shift
    "$@" "${arguments[@]}" >"$out.stdout" 2>"$out.stderr" </dev/null || status=$?
    {
        echo "status $status"
        echo "--- standard output"
        cat "$out.stdout"
        echo "--- standard error"
        cat "$out.stderr"
    } >"$out"
}

failures=0
for case in "${cases[@]}"; do
    arguments=()
    read -ra arguments <<<"$case"
    for i in "${!arguments[@]}"; do
        [[ ${arguments[i]} == "''" ]] && arguments[i]=
    done
    run "$work/linux" "$linux"
    run "$work/windows" "$wine_run" --prefix "$prefix" "$windows"
    # "\r\n" becomes "\n"; a "\r" anywhere else stays and makes a difference.
    sed -i 's/\r$//' "$work/windows"
    if ! cmp -s "$work/linux" "$work/windows"; then
        failures=$((failures + 1))
        echo "FAIL: corvalen-calc $case"
        diff -a --label linux --label windows -u "$work/linux" "$work/windows" | head -n 20 | sed 's/^/    /'
    fi
done
echo "${#cases[@]} commands, $((${#cases[@]} - failures)) alike, $failures differ"
((failures == 0))
