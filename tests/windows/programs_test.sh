#!/usr/bin/env bash
# The Windows programs as files: each imports only DLLs that ship with Windows (the C and C++ runtimes are
# linked in), carries the program icon, the version information of the project's version with its copyright
# and licence, and a manifest, and, in a release build, no symbols.
#   programs_test.sh OBJDUMP WINDRES VERSION STRIPPED(yes|no) PROGRAM.exe...
set -uo pipefail
objdump=$1
windres=$2
version=$3
stripped=$4
shift 4
# The system's own DLLs that the programs may use.
system_dlls=" KERNEL32.dll USER32.dll GDI32.dll COMCTL32.dll ole32.dll OLEAUT32.dll windowscodecs.dll IMM32.dll
              msvcrt.dll "
# The version information's values as the Details tab of a program's properties shows them.
expected_values=(
    "ProductName=Corvalen"
    "ProductVersion=$version"
    "LegalCopyright=Copyright (c) 2026 The Corvalen developers"
    "Comments=Licensed under the MIT licence; see LICENSE.txt"
)
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

for program in "$@"; do
    name=${program##*/}
    dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
    [[ -n $dlls ]] || fail "$name imports nothing (is it a Windows program?)"
    for dll in $dlls; do
        [[ $system_dlls == *" $dll "* ]] || fail "$name imports $dll, which Windows does not ship"
    done
    echo "$name imports: $(echo "$dlls" | paste -sd ' ')"

    resources=$("$windres" -i "$program" -O rc 2>/dev/null)
    grep -q '^1 14 /\* RT_GROUP_ICON \*/' <<<"$resources" || fail "$name has no icon 1"
    grep -q '^1 24 /\* RT_MANIFEST \*/' <<<"$resources" || fail "$name has no manifest"
    for expected in "${expected_values[@]}"; do
        key=${expected%%=*} want="\"${expected#*=}\""
        value=$(sed -n "s/^ *VALUE \"$key\", //p" <<<"$resources")
        [[ $value == "$want" ]] || fail "$name's $key is ${value:-missing}, expected $want"
    done

    if [[ $stripped == yes ]] && "$objdump" -h "$program" | grep -q ' \.debug_'; then
        fail "$name holds debugging information in a release build"
    fi
    if [[ $stripped == yes ]] && "$objdump" -t "$program" | grep -q '^\[ *[0-9]*\]'; then
        fail "$name holds symbols in a release build"
    fi
done
echo "$# programs, $failures failures"
((failures == 0))
