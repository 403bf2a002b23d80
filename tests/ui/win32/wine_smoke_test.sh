#!/usr/bin/env bash
# The real corvalen.exe under wine, on a virtual X server without a window manager (wine draws the frame),
# driven as a person drives it: its window appears with its title, outer size and centred place; the worked
# example typed into the four boxes with Tab between them and the start button clicked gives V = 44.17865 and
# Vh = 16.464, read back from the result boxes through the clipboard; Esc ends the program with exit code 0.
#   wine_smoke_test.sh CORVALEN_EXE WINDOW_CLIENT_ORIGIN_EXE WINE_PREFIX
# Runs in the display of a wine session (scripts/wine_session.sh) when DISPLAY is set, else starts its own.
# Exit code 77 (skipped) when the program or the tools are missing. Leaves a screenshot of the screen,
# wine_smoke.png, in the directory it runs in.
set -uo pipefail
program=$1
client_origin=$2
prefix=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
title="Corvalen——Peltramo论坛作品"
outer_width=522
outer_height=498

skip() {
    echo "skipped: $*"
    exit 77
}
[[ -n $program && -f $program ]] || skip "corvalen.exe is not built"
for tool in wine Xvfb xdotool xwininfo xclip import; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done

# shellcheck source=SCRIPTDIR/../../../scripts/wine_session.sh
source "$root/scripts/wine_session.sh"
# shellcheck source=SCRIPTDIR/../../../scripts/window_driver.sh
source "$root/scripts/window_driver.sh"

own_session=no
cleanup() {
    window_kill
    [[ $own_session == yes ]] && wine_session_stop
}
trap cleanup EXIT
if [[ -n ${DISPLAY-} ]]; then
    wine_env "$prefix" && wine_prefix_ensure || exit 1
else
    wine_session_start "$prefix" || exit 1
    own_session=yes
fi

failures=0
check() { # what, expected, actual
    if [[ $2 == "$3" ]]; then
        echo "ok: $1 is $3"
    else
        echo "FAIL: $1 is '$3', expected '$2'"
        failures=$((failures + 1))
    fi
}

window_start wine "$program"
window_wait "$title" 60 || {
    xsession_screenshot wine_smoke.png
    exit 1
}

# With Managed=N and Decorated=N the X window is the whole Windows window, frame included.
info=$(xwininfo -id "$WINDOW_ID")
x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
width=$(sed -n 's/.*Width: *//p' <<<"$info")
height=$(sed -n 's/.*Height: *//p' <<<"$info")
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
check "the outer size" "${outer_width}x$outer_height" "${width}x$height"
check "the place on the ${screen_width}x$screen_height screen" \
    "$(((screen_width - outer_width) / 2)),$(((screen_height - outer_height) / 2))" "$x,$y"

# The client area's place in the window, as wine lays out the frame it draws.
origin=$("$root/scripts/wine-run" --prefix "$prefix" "$client_origin" Corvalen | tr -d '\r')
read -r frame top <<<"$origin"
if [[ -z $frame || -z $top ]]; then
    echo "FAIL: the client area of the window was not found"
    exit 1
fi
echo "the client area starts at $frame,$top in the window"

# The worked example r = 1.5, L = 6, h = 1.2, hi = 0.375, typed with Tab between the boxes; the focus is on
# 编辑框r from the start. Then 按钮1 at (336, 248), 168 x 56, clicked in its middle.
window_type "1.5" && window_key Tab && window_type "6" && window_key Tab && window_type "1.2" &&
    window_key Tab && window_type "0.375"
xdotool mousemove --window "$WINDOW_ID" $((frame + 336 + 84)) $((top + 248 + 28)) click 1

# A result box's text: clicked, selected from its end to its start (wine's edit box takes Ctrl+A as a
# character), copied, read from the clipboard.
read_box() { # client x, y of the box's middle, expected text
    local deadline=$((SECONDS + 10)) text=
    # xclip stays in the background to hold the selection: not with this function's output.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool mousemove --window "$WINDOW_ID" $((frame + $1)) $((top + $2)) click 1
    window_key End shift+Home ctrl+c
    while ((SECONDS < deadline)); do
        text=$(xclip -o -selection clipboard 2>/dev/null)
        [[ $text == "$3" ]] && break
        sleep 0.2
    done
    printf '%s\n' "$text"
}
check "编辑框V" 44.17865 "$(read_box $((384 + 48)) $((344 + 12)) 44.17865)"
check "编辑框Vh" 16.464 "$(read_box $((384 + 48)) $((384 + 12)) 16.464)"
xsession_screenshot wine_smoke.png

window_key Escape
if window_wait_exit 15; then
    check "the exit code after Esc" 0 "$WINDOW_STATUS"
else
    failures=$((failures + 1))
fi

if ((failures == 0)); then
    echo "corvalen.exe under wine: every check passed"
fi
((failures == 0))
