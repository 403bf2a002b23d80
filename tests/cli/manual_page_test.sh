#!/usr/bin/env bash
# The manual page of corvalen-calc says what the program's help says: every command with each of its
# options and their meanings and its example, every head type, how numbers are written and the exit
# status, all read from the real program's --help and `help COMMAND`; and man shows it without a warning.
#   manual_page_test.sh CORVALEN_CALC CORVALEN_CALC_MANUAL VERSION
set -uo pipefail
calc=$1
manual=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Words separated by single spaces, so that a text can be found however man broke its lines.
flatten() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }

"$manual" "$work/corvalen-calc.1" "$version" 2026-12-13 "Copyright (c) 2026 The Corvalen developers" ||
    { echo "FAIL: corvalen-calc-manual did not write the page"; exit 1; }
# Wide enough that no paragraph is broken, so that no word is hyphenated.
MANWIDTH=2000 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$work/corvalen-calc.1" >"$work/page" 2>"$work/warnings" ||
    fail "man cannot show the page"
[[ ! -s $work/warnings ]] || fail "man warns: $(cat "$work/warnings")"
grep -q "^Corvalen $version  *2026-12-13 " "$work/page" || fail "the page's footer does not name Corvalen $version"

# One section, or one command's subsection, of the rendered page, flattened.
section() { awk -v heading="$1" '$0 == heading { on = 1; next } on && /^ {0,3}[^ ]/ { exit } on' "$work/page" | flatten; }

general=$("$calc" --help) || fail "corvalen-calc --help failed"
commands=$(sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z]*\)  .*/\1/p' <<<"$general")
[[ -n $commands ]] || fail "no commands found in corvalen-calc --help"
for command in $commands; do
    text=$(section "   $command")
    [[ -n $text ]] || { fail "the page has no subsection for the command $command"; continue; }
    help=$("$calc" help "$command") || fail "corvalen-calc help $command failed"
    options=0
    # "  --r R                    inner radius of the vessel in m, greater than 0"
    while IFS= read -r line; do
        [[ $line =~ ^\ \ (--[a-z0-9]+( [^ ]+)?)\ {2,}(.*)$ ]] || continue
        options=$((options + 1))
        label=${BASH_REMATCH[1]} meaning=${BASH_REMATCH[3]}
        [[ " $text " == *" $label $meaning "* ]] ||
            fail "the page's $command does not give $label with \"$meaning\""
    done < <(sed -n '/^Options:$/,/^$/p' <<<"$help")
    ((options > 1)) || fail "no options found in corvalen-calc help $command"
    example=$(sed -n 's/^  \$ //p' <<<"$help")
    [[ " $text " == *" \$ $example "* ]] || fail "the page's $command does not show the example \$ $example"
    # The lines the example prints follow it in the help, indented by two spaces.
    printed=$(sed -n '/^  \$ /,/^$/p' <<<"$help" | sed '1d; /^$/d' | flatten)
    [[ " $text " == *" $printed "* ]] || fail "the page's $command does not show what its example prints"
done

heads=$(section "HEAD TYPES")
while IFS= read -r line; do
    [[ $line =~ ^\ \ ([a-z0-9-]+)\ {2,}(.*)$ ]] || continue
    [[ " $heads " == *" ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"* ]] ||
        fail "the page's head types lack ${BASH_REMATCH[1]}: ${BASH_REMATCH[2]}"
done < <(sed -n '/^Heads:/,/^$/p' <<<"$general")

numbers=$(sed -n '/^Lengths are in m/,/^$/p' <<<"$general" | flatten)
[[ " $(section NUMBERS) " == *" $numbers "* ]] || fail "the page's NUMBERS is not what --help says of numbers"
exit_status=$(sed -n '/^Exit status: /,/^$/p' <<<"$general" | sed '1s/^Exit status: //' | flatten)
[[ " $(section "EXIT STATUS") " == *" $exit_status "* ]] || fail "the page's EXIT STATUS is not --help's"

echo "$(wc -w <<<"$commands") commands, $failures failures"
((failures == 0))
