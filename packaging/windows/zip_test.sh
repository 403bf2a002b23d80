#!/usr/bin/env bash
# The portable zip holds exactly corvalen.exe, corvalen-calc.exe and LICENSE.txt side by side, nothing in a
# folder: the programs just built, and the licence as the project's LICENSE with Windows line ends.
#   zip_test.sh CMAKE ZIP LICENSE PROGRAM.exe...
set -uo pipefail
cmake=$1
zip=$2
license=$3
shift 3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

entries=$("$cmake" -E tar tf "$zip" | LC_ALL=C sort | paste -sd ' ')
expected="LICENSE.txt corvalen-calc.exe corvalen.exe"
[[ $entries == "$expected" ]] || fail "the zip holds '$entries', expected '$expected'"

unpacked=$(mktemp -d "${TMPDIR:-/tmp}/corvalen-zip.XXXXXX") || exit 1
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && "$cmake" -E tar xf "$zip") || fail "the zip does not unpack"
for program in "$@"; do
    cmp -s "$program" "$unpacked/${program##*/}" || fail "the zip's ${program##*/} is not the one just built"
done
# Every line of LICENSE, ended by CR LF.
if ! awk '{ printf "%s\r\n", $0 }' "$license" | cmp -s - "$unpacked/LICENSE.txt"; then
    fail "the zip's LICENSE.txt is not LICENSE with CR LF line ends"
fi

echo "$entries; $failures failures"
((failures == 0))
