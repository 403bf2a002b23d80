#!/usr/bin/env bash
# The real program without a display it can open: with no display given at all (no DISPLAY, no
# WAYLAND_DISPLAY, no QT_QPA_PLATFORM, no -platform), with DISPLAY naming an X server that does not run,
# and with -platform naming a platform plugin that does not exist. Each time it ends at once, without
# aborting, with exit code 255 and one line on stderr that says why (the last line, after Qt's own
# warnings when Qt tried to open the display).
#
#   no_display_test.sh PROGRAM
set -uo pipefail

program=$1
failures=0
stderr_file=$(mktemp)
trap 'rm -f "$stderr_file"' EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the program without any of the settings that give a display, plus the given assignments
# (NAME=VALUE) and arguments after "--"; checks exit code 255 and the last line on stderr. With
# exactly_one_line, that line must be all the program wrote.
expect_failure() { # name expected_line exactly_one_line|last_line [NAME=VALUE...] -- [ARGUMENT...]
    local name=$1 expected=$2 lines=$3 status last count
    shift 3
    local assignments=()
    while (($# > 0)) && [[ $1 != -- ]]; do
        assignments+=("$1")
        shift
    done
    shift # --
    timeout --kill-after=5 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${assignments[@]}" \
        "$program" "$@" </dev/null >/dev/null 2>"$stderr_file"
    status=$?
    if ((status == 124 || status == 137)); then
        fail "$name: the program still ran after 20 s"
        return
    fi
    ((status == 255)) || fail "$name: exit code $status, expected 255"
    last=$(tail -n 1 "$stderr_file")
    [[ $last == "$expected" ]] || fail "$name: the last line on stderr is '$last', expected '$expected'"
    count=$(wc -l <"$stderr_file")
    if [[ $lines == exactly_one_line ]] && ((count != 1)); then
        fail "$name: stderr holds $count lines, expected just that one:"
        cat "$stderr_file" >&2
    fi
}

expect_failure "no display" \
    "corvalen: no display available: set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM" exactly_one_line --

# A display number that no X server listens on: no socket file, no abstract socket, no lock file.
number=90
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] ||
    grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; do
    number=$((number + 1))
done
expect_failure "DISPLAY=:$number without an X server" \
    "corvalen: the display cannot be opened (DISPLAY=:$number): Qt's platform plugin could not start" \
    last_line "DISPLAY=:$number" --

expect_failure "-platform of no plugin" \
    "corvalen: the display cannot be opened (-platform corvalen-none): Qt's platform plugin could not start" \
    last_line -- -platform corvalen-none

((failures == 0)) && echo "PASS: no display, an X server that does not run and an unknown platform end with 255"
exit $((failures > 0))
