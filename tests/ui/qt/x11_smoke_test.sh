#!/usr/bin/env bash
# The real program on a real X server with a window manager: the window opens centred at its outer size,
# a calculation typed and clicked by xdotool shows its results (read back through the clipboard), typing
# with Tab from box to box drops what is no number and rewrites each box as it is left, and Esc as well as
# the window manager's close end the program with exit code 0.
#
#   x11_smoke_test.sh PROGRAM XSESSION_LIBRARY
set -uo pipefail

program=$1
# shellcheck source=SCRIPTDIR/../../scripts/xsession.sh
source "$2"

title='Corvalen——Peltramo论坛作品'
failures=0
app=

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# shellcheck disable=SC2317 # runs from the EXIT trap
finish() {
    if [[ -n $app ]] && kill -0 "$app" 2>/dev/null; then
        kill "$app"
        wait "$app" 2>/dev/null
    fi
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
"$program" &
app=$!
window=$(xsession_wait_window "$title" 30) || exit 1

# The outer rectangle, frame included: the client area widened by the frame extents the window manager
# reports. Waits until they are known and the program has fitted its client area to them.
outer() {
    local extents left right top bottom x y width height
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$window" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$window" | sed -n 's/.*Height: *//p')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}
expected_outer="$(((1024 - 522) / 2)) $(((768 - 498) / 2)) 522 498"
deadline=$((SECONDS + 10))
until [[ $(outer) == "$expected_outer" ]] || ((SECONDS >= deadline)); do sleep 0.1; done
[[ $(outer) == "$expected_outer" ]] ||
    fail "outer rectangle (left top width height) is '$(outer)', expected '$expected_outer'"

# The window asks for no minimise and no maximise function or button (Motif hints: functions 0x08 and
# 0x10, decorations 0x20 and 0x40).
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr ',' ' ')
if [[ -z ${functions:-} ]] || ((functions & 0x18 || decorations & 0x60)); then
    fail "Motif hints ask for minimise or maximise: functions=${functions:-none} decorations=${decorations:-none}"
fi

click_at() { # client coordinates
    xdotool mousemove --window "$window" "$1" "$2" click 1
}
type_into() { # client coordinates of a box, then the text
    click_at "$1" "$2"
    xdotool type --delay 20 "$3"
}
# Selects all of a result box and copies it; prints the clipboard once it holds the expected text, or
# whatever it holds when the wait runs out.
copied_from() { # client coordinates, expected text
    local deadline=$((SECONDS + 10)) text=
    echo -n "" | xclip -selection clipboard
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    while ((SECONDS < deadline)); do
        text=$(xclip -o -selection clipboard 2>/dev/null)
        [[ $text == "$3" ]] && break
        sleep 0.1
    done
    echo "$text"
}

# The boxes' places in the client area; 编辑框r lies in 分组框1 at (336 + 48, 64 + 24).
timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
type_into 430 100 1.5   # 编辑框r
type_into 430 132 6     # 编辑框L
type_into 430 196 0.375 # 编辑框hi
type_into 430 164 1.2   # 编辑框h
click_at 420 276        # 按钮1

V=$(copied_from 430 356 44.17865)   # 编辑框V
Vh=$(copied_from 430 396 16.464)    # 编辑框Vh
[[ $V == 44.17865 ]] || fail "编辑框V shows '$V', expected '44.17865'"
[[ $Vh == 16.464 ]] || fail "编辑框Vh shows '$Vh', expected '16.464'"

# Typing as a user does: Tab from box to box, the keys that are no part of a number dropped as they are
# typed (the space, "m" and ","), and each box rewritten into the number form when it is left, the last
# one by the click on 按钮1 ("0" becomes empty). The vessel with flat heads. (Characters outside the
# keyboard map are left to the offscreen tests: xdotool types them by remapping the keyboard, and a click
# that follows at once is then sometimes lost before it reaches the program.)
click_at 430 100 # 编辑框r
retype() { # replaces the focused box's text by typing
    xdotool key ctrl+a
    xdotool type --delay 20 "$1"
}
retype "2.00 m"
xdotool key Tab # 编辑框L
retype "010"
xdotool key Tab # 编辑框h
retype "1.0,"
xdotool key Tab # 编辑框hi
retype "0"
click_at 420 276 # 按钮1

V=$(copied_from 430 356 125.66371)
Vh=$(copied_from 430 396 24.56739)
[[ $V == 125.66371 ]] || fail "编辑框V shows '$V' after typing with Tab, expected '125.66371'"
[[ $Vh == 24.56739 ]] || fail "编辑框Vh shows '$Vh' after typing with Tab, expected '24.56739'"
for box in "430 100 2 编辑框r" "430 132 10 编辑框L" "430 164 1 编辑框h"; do
    read -r x y expected name <<<"$box"
    shown=$(copied_from "$x" "$y" "$expected")
    [[ $shown == "$expected" ]] || fail "$name shows '$shown' after it was left, expected '$expected'"
done
# An empty box has nothing to copy; a 7 typed at its start shows whether anything was left in it.
click_at 430 196 # 编辑框hi
xdotool key Home
xdotool type --delay 20 "7"
hi=$(copied_from 430 196 7)
[[ $hi == 7 ]] || fail "编辑框hi shows '$hi' after typing 7 into it, expected '7': the \"0\" was not removed"

# Waits for the program to end by itself and checks its exit code.
ends_with_zero() { # how it was closed
    local deadline=$((SECONDS + 10)) status
    while kill -0 "$app" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        fail "the program still runs after $1"
        return
    fi
    wait "$app"
    status=$?
    app=
    ((status == 0)) || fail "the program ended with exit code $status after $1"
}

# Esc closes the window from whichever control has the focus, here 编辑框hi.
xdotool key Escape
ends_with_zero "Esc"

# Alt+F4 is the window manager's close.
"$program" &
app=$!
window=$(xsession_wait_window "$title" 30) || exit 1
timeout 5 xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key alt+F4
ends_with_zero "Alt+F4"

((failures == 0)) &&
    echo "PASS: window centred at 522 x 498, results $V and $Vh, typed input rewritten, Esc and Alt+F4 exit 0"
exit $((failures > 0))
