# shellcheck shell=bash
# Driving a program's real window in the X session of scripts/xsession.sh the way a person does: the mouse
# and the keyboard through xdotool, a control's text read back through the clipboard. Sourced, not run; it
# sources scripts/xsession.sh beside it. One program at a time. After xsession_start:
#
#   window_start PROGRAM [ARG...]      starts the program in the background; WINDOW_PID is its process id.
#                                      Its output goes where the call's goes: window_start PROGRAM >log 2>&1
#   window_wait TITLE [SECS]           waits up to SECS (30) for its window titled exactly TITLE; WINDOW_ID
#   window_focus [SECS]                activates the window and waits up to SECS (5) until it has the focus
#   window_click X Y                   clicks at X,Y of the window's client area
#   window_key KEY...                  presses keys as xdotool names them (ctrl+a Tab Escape alt+F4)
#   window_type TEXT                   types TEXT into the control that has the focus
#   window_type_into X Y TEXT          clicks the control at X,Y, then types TEXT
#   window_read X Y [EXPECTED] [SECS]  prints the text of the control at X,Y: clicks it, selects all of it and
#                                      copies it; waits up to SECS (10) for the clipboard to hold EXPECTED (or
#                                      anything, without it) and prints what it holds then
#   window_property NAME               prints the value of the window's property NAME as xprop shows it
#   window_pid                         prints the process id that the window names (_NET_WM_PID)
#   window_class                       prints the window's class (the second string of WM_CLASS)
#   window_outer                       prints the outer rectangle, frame included: "X Y WIDTH HEIGHT"
#   window_wait_exit [SECS]            waits up to SECS (10) for the program to end; WINDOW_STATUS is then
#                                      its exit code. Fails if it still runs
#   window_close [SECS]                Alt+F4, the window manager's close, then window_wait_exit SECS; focus
#                                      the window first
#   window_kill                        ends the program if it still runs (for an EXIT trap)
#
# Call them directly, not in $( ): they keep their state in WINDOW_PID, WINDOW_ID and WINDOW_STATUS. Those
# that fail return nonzero with a message on stderr; none of them exits the caller's shell. Needs xdotool,
# xprop and xwininfo (x11-utils), and xclip for window_read.

# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

WINDOW_PID=
WINDOW_ID=
WINDOW_STATUS=

window__fail() {
    echo "window: $*" >&2
    return 1
}

window_start() {
    [[ $# -gt 0 ]] || {
        window__fail "window_start needs a program"
        return 1
    }
    if [[ -n $WINDOW_PID ]] && kill -0 "$WINDOW_PID" 2>/dev/null; then
        window__fail "a program is running already (process $WINDOW_PID)"
        return 1
    fi
    "$@" &
    WINDOW_PID=$!
    WINDOW_ID=
    WINDOW_STATUS=
}

window_wait() {
    local id
    id=$(xsession_wait_window "$1" "${2:-30}") || return 1
    WINDOW_ID=$id
}

window_focus() {
    timeout "${1:-5}" xdotool windowactivate --sync "$WINDOW_ID" 2>/dev/null ||
        window__fail "window $WINDOW_ID could not be activated"
}

window_click() {
    xdotool mousemove --window "$WINDOW_ID" "$1" "$2" click 1
}

window_key() {
    xdotool key --clearmodifiers "$@"
}

window_type() {
    xdotool type --delay 20 "$1"
}

window_type_into() {
    window_click "$1" "$2" && window_type "$3"
}

window_read() {
    local x=$1 y=$2 expected=${3-} seconds=${4:-10}
    local deadline=$((SECONDS + seconds)) text=
    printf '' | xclip -selection clipboard
    window_click "$x" "$y" || return 1
    window_key ctrl+a ctrl+c || return 1
    while ((SECONDS < deadline)); do
        text=$(xclip -o -selection clipboard 2>/dev/null)
        if [[ -n $expected ]]; then
            [[ $text == "$expected" ]] && break
        else
            [[ -n $text ]] && break
        fi
        sleep 0.1
    done
    printf '%s\n' "$text"
}

window_property() {
    xprop -id "$WINDOW_ID" "$1" 2>/dev/null | sed -n 's/^[^=]*= *//p'
}

window_pid() {
    window_property _NET_WM_PID
}

window_class() {
    window_property WM_CLASS | sed -n 's/^"[^"]*", "\([^"]*\)"$/\1/p'
}

# The client area widened by the frame extents that the window manager reports; fails while they are not
# known yet.
window_outer() {
    local extents left right top bottom info x y width height
    extents=$(window_property _NET_FRAME_EXTENTS | tr -d ' ')
    [[ -n $extents ]] || return 1
    IFS=, read -r left right top bottom <<<"$extents"
    info=$(xwininfo -id "$WINDOW_ID") || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/.*Width: *//p' <<<"$info")
    height=$(sed -n 's/.*Height: *//p' <<<"$info")
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

window_wait_exit() {
    local seconds=${1:-10}
    local deadline=$((SECONDS + seconds)) status=0
    [[ -n $WINDOW_PID ]] || {
        window__fail "no program was started"
        return 1
    }
    while kill -0 "$WINDOW_PID" 2>/dev/null && ((SECONDS < deadline)); do
        sleep 0.1
    done
    if kill -0 "$WINDOW_PID" 2>/dev/null; then
        window__fail "the program still runs after $seconds s"
        return 1
    fi
    wait "$WINDOW_PID" || status=$?
    WINDOW_STATUS=$status
    WINDOW_PID=
}

window_close() {
    window_key alt+F4 || return 1
    window_wait_exit "${1:-10}"
}

window_kill() {
    local status=0
    [[ -n $WINDOW_PID ]] || return 0
    if kill -0 "$WINDOW_PID" 2>/dev/null; then
        kill "$WINDOW_PID" 2>/dev/null
    fi
    wait "$WINDOW_PID" 2>/dev/null || status=$?
    # shellcheck disable=SC2034 # read by the scripts that source this file
    WINDOW_STATUS=$status
    WINDOW_PID=
    return 0
}
