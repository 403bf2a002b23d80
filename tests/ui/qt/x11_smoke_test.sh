#!/usr/bin/env bash
# The real program on a real X server with a window manager: the window opens centred at its outer size,
# a calculation typed and clicked by xdotool shows its results (read back through the clipboard), typing
# with Tab from box to box drops what is no number and rewrites each box as it is left, and Esc as well as
# the window manager's close end the program with exit code 0.
#
#   x11_smoke_test.sh PROGRAM XSESSION_LIBRARY
#
# XSESSION_LIBRARY is scripts/xsession.sh; the window is driven with scripts/window_driver.sh beside it.
set -uo pipefail

program=$1
# shellcheck source=SCRIPTDIR/../../../scripts/window_driver.sh
source "$(dirname "$2")/window_driver.sh"

title='Corvalen——Peltramo论坛作品'
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck disable=SC2317 # runs from the EXIT trap
finish() {
    window_kill
    xsession_stop
}
trap finish EXIT

for tool in Xvfb openbox xdotool xprop xwininfo xclip import; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed" >&2
        exit 77
    fi
done

xsession_start 1024x768 || exit 1
window_start "$program"
window_wait "$title" 30 || exit 1

# The outer rectangle, frame included. Waits until the window manager has reported its frame and the
# program has fitted its client area to it.
expected_outer="$(((1024 - 522) / 2)) $(((768 - 498) / 2)) 522 498"
deadline=$((SECONDS + 10))
until [[ $(window_outer) == "$expected_outer" ]] || ((SECONDS >= deadline)); do sleep 0.1; done
[[ $(window_outer) == "$expected_outer" ]] ||
    fail "outer rectangle (left top width height) is '$(window_outer)', expected '$expected_outer'"

# The window asks for no minimise and no maximise function or button (Motif hints: functions 0x08 and
# 0x10, decorations 0x20 and 0x40).
read -r _ functions decorations _ < <(window_property _MOTIF_WM_HINTS | tr ',' ' ')
if [[ -z ${functions:-} ]] || ((functions & 0x18 || decorations & 0x60)); then
    fail "Motif hints ask for minimise or maximise: functions=${functions:-none} decorations=${decorations:-none}"
fi

# The boxes' places in the client area; 编辑框r lies in 分组框1 at (336 + 48, 64 + 24). A box is read by
# selecting all of it and copying it, waiting for the clipboard to hold the expected text.
window_focus 5 || true
window_type_into 430 100 1.5   # 编辑框r
window_type_into 430 132 6     # 编辑框L
window_type_into 430 196 0.375 # 编辑框hi
window_type_into 430 164 1.2   # 编辑框h
window_click 420 276           # 按钮1

V=$(window_read 430 356 44.17865) # 编辑框V
Vh=$(window_read 430 396 16.464)  # 编辑框Vh
[[ $V == 44.17865 ]] || fail "编辑框V shows '$V', expected '44.17865'"
[[ $Vh == 16.464 ]] || fail "编辑框Vh shows '$Vh', expected '16.464'"

# Typing as a user does: Tab from box to box, the keys that are no part of a number dropped as they are
# typed (the space, "m" and ","), and each box rewritten into the number form when it is left, the last
# one by the click on 按钮1 ("0" becomes empty). The vessel with flat heads. (Characters outside the
# keyboard map are left to the offscreen tests: xdotool types them by remapping the keyboard, and a click
# that follows at once is then sometimes lost before it reaches the program.)
window_click 430 100 # 编辑框r
retype() { # replaces the focused box's text by typing
    window_key ctrl+a
    window_type "$1"
}
retype "2.00 m"
window_key Tab # 编辑框L
retype "010"
window_key Tab # 编辑框h
retype "1.0,"
window_key Tab # 编辑框hi
retype "0"
window_click 420 276 # 按钮1

V=$(window_read 430 356 125.66371)
Vh=$(window_read 430 396 24.56739)
[[ $V == 125.66371 ]] || fail "编辑框V shows '$V' after typing with Tab, expected '125.66371'"
[[ $Vh == 24.56739 ]] || fail "编辑框Vh shows '$Vh' after typing with Tab, expected '24.56739'"
for box in "430 100 2 编辑框r" "430 132 10 编辑框L" "430 164 1 编辑框h"; do
    read -r x y expected name <<<"$box"
    shown=$(window_read "$x" "$y" "$expected")
    [[ $shown == "$expected" ]] || fail "$name shows '$shown' after it was left, expected '$expected'"
done
# An empty box has nothing to copy; a 7 typed at its start shows whether anything was left in it.
window_click 430 196 # 编辑框hi
window_key Home
window_type 7
hi=$(window_read 430 196 7)
[[ $hi == 7 ]] || fail "编辑框hi shows '$hi' after typing 7 into it, expected '7': the \"0\" was not removed"

# Checks that the program has ended by itself within 10 s, with exit code 0; ends it otherwise.
ended_with_zero() { # how it was closed; the status of window_wait_exit or window_close
    if (($2 != 0)); then
        fail "the program still runs after $1"
        window_kill
    elif ((WINDOW_STATUS != 0)); then
        fail "the program ended with exit code $WINDOW_STATUS after $1"
    fi
}

# Esc closes the window from whichever control has the focus, here 编辑框hi.
window_key Escape
window_wait_exit 10
ended_with_zero Esc $?

# Alt+F4 is the window manager's close.
window_start "$program"
window_wait "$title" 30 || exit 1
window_focus 5 || true
window_close 10
ended_with_zero Alt+F4 $?

((failures == 0)) &&
    echo "PASS: window centred at 522 x 498, results $V and $Vh, typed input rewritten, Esc and Alt+F4 exit 0"
exit $((failures > 0))
