# shellcheck shell=bash
# The wine environment in which the Windows programs run on Linux: a wine prefix of the project's own, made
# offline, with fonts that show Chinese, and wine drawing the Windows frames itself. Source it, then:
#
#   wine_env [PREFIX]           exports WINEARCH, WINEPREFIX, WINEDLLOVERRIDES and WINEDEBUG for the prefix
#                               (default: build-windows/wine-prefix), and LC_ALL=C.UTF-8; wine and
#                               wineserver then use it
#   wine_prefix_ensure          makes the prefix of wine_env once; quick when it is made already. Safe to call
#                               from several processes at once (the first makes it, the others wait)
#   wine_server_start LINGER    starts the prefix's wine server, staying LINGER seconds after the last program
#                               (or "forever"), and wine's own services, unless a server runs already
#   wine_session_start [PREFIX] wine_env and wine_prefix_ensure, a virtual X server without a window manager
#                               when there is no display (scripts/xsession.sh), and a wine server that stays
#                               up between programs, so that each start is quick
#   wine_session_stop           ends that wineserver, the X server if it started one, and restores DISPLAY
#
# The prefix (about 700 MB, made in about 15 s):
#   - 64-bit only (WINEARCH=win64); wine never offers to download Mono or Gecko (mscoree and mshtml
#     disabled) and makes no menu entries or file associations on the Linux desktop (winemenubuilder).
#   - Fonts: "宋体" and "SimSun" are Noto Serif CJK SC; the default GUI font's face, Tahoma (DEFAULT_GUI_FONT
#     is "MS Shell Dlg", which wine substitutes with Tahoma) and "MS Shell Dlg" itself are Noto Sans CJK SC,
#     so that Chinese texts show instead of empty boxes. marlett.ttf is in C:\windows\Fonts for the caption
#     buttons' symbols.
#   - The X11 driver neither lets a window manager manage the windows (Managed=N) nor asks for its
#     decorations (Decorated=N): wine draws the frame and caption, and the X window is the whole Windows
#     window, frame included, placed where Windows places it.
# Every function returns nonzero with a message on stderr when it fails; none exits the caller's shell, also
# under set -e.
# Needs wine, wine64, fonts-wine, fonts-noto-cjk, and for the X server Xvfb, xdotool, x11-utils, imagemagick.

# shellcheck source=SCRIPTDIR/xsession.sh
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

WINE_SESSION_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What wine_prefix_ensure writes into a prefix; a prefix made with an older list is made again.
WINE_PREFIX_STAMP="corvalen-wine-prefix 1"
WINE_SESSION_SERVER=
WINE_SESSION_X=

wine__fail() {
    echo "wine session: $*" >&2
    return 1
}

wine_env() {
    local prefix=${1:-${WINEPREFIX:-$WINE_SESSION_ROOT/build-windows/wine-prefix}}
    mkdir -p "$(dirname "$prefix")" || return 1
    WINEPREFIX=$(cd "$(dirname "$prefix")" && pwd)/$(basename "$prefix")
    export WINEPREFIX
    export WINEARCH=win64
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    export WINEDEBUG=-all
    # wine passes window titles, command lines and file names through the Linux locale's character set, and
    # the X tools read titles in it: UTF-8 keeps Chinese intact whatever locale the caller has.
    export LC_ALL=C.UTF-8
}

# The registry settings of the prefix, as a .reg file in UTF-16 (the only encoding in which regedit reads the
# Chinese value names whatever the Linux locale is).
wine__registry() {
    local serif="Noto Serif CJK SC" sans="Noto Sans CJK SC"
    printf '%s\r\n' \
        'Windows Registry Editor Version 5.00' '' \
        '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
        "\"宋体\"=\"$serif\"" \
        "\"SimSun\"=\"$serif\"" \
        "\"NSimSun\"=\"$serif\"" \
        "\"Tahoma\"=\"$sans\"" \
        "\"MS Shell Dlg\"=\"$sans\"" \
        "\"MS Shell Dlg 2\"=\"$sans\"" '' \
        '[HKEY_CURRENT_USER\Software\Wine\X11 Driver]' \
        '"Managed"="N"' \
        '"Decorated"="N"' '' |
        iconv -f UTF-8 -t UTF-16 # with a byte order mark
}

wine_prefix_ensure() {
    [[ -n ${WINEPREFIX-} ]] || wine_env || return 1
    [[ -f $WINEPREFIX/.corvalen && $(<"$WINEPREFIX/.corvalen") == "$WINE_PREFIX_STAMP" ]] && return 0
    local tool
    for tool in wine wineboot wineserver iconv flock; do
        command -v "$tool" >/dev/null || {
            wine__fail "$tool is not installed"
            return 1
        }
    done
    (
        flock 9 || exit 1
        # Another process may have made it while this one waited.
        [[ -f $WINEPREFIX/.corvalen && $(<"$WINEPREFIX/.corvalen") == "$WINE_PREFIX_STAMP" ]] && exit 0
        echo "wine session: making the wine prefix $WINEPREFIX" >&2
        # A prefix left half made, or made by an older version of this script, is made again from nothing.
        wineserver -k 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        # wineboot finds no display to show its progress window on, and needs none.
        env -u DISPLAY wineboot -i >/dev/null 2>&1 || {
            wine__fail "wineboot -i failed in $WINEPREFIX"
            exit 1
        }
        local reg status=0
        reg=$(mktemp "${TMPDIR:-/tmp}/wine-prefix.XXXXXX.reg") || exit 1
        wine__registry >"$reg" || exit 1
        env -u DISPLAY wine regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1 || status=$?
        rm -f "$reg"
        ((status == 0)) || {
            wine__fail "the registry settings could not be written into $WINEPREFIX"
            exit 1
        }
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || exit 1
        # The registry reaches the disk when the server ends.
        wineserver -w || true
        echo "$WINE_PREFIX_STAMP" >"$WINEPREFIX/.corvalen"
    ) 9>"$WINEPREFIX.lock"
}

# Starts the prefix's wine server unless one runs already; it stays up LINGER seconds after the last program
# ends, or until it is stopped when LINGER is "forever". A new server's first program starts wine's own services in the background,
# which would inherit that program's standard output and hold it open after the program ends (ctest waits
# for the end of a test's output): they are started here instead, their output going nowhere.
wine_server_start() {
    local linger=$1
    [[ $linger == forever ]] && linger=
    wineserver "-p$linger" 2>/dev/null || return 0 # one runs already
    wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || {
        wine__fail "wine does not start in $WINEPREFIX"
        return 1
    }
}

wine_session_start() {
    [[ -z $WINE_SESSION_SERVER ]] || {
        wine__fail "a session is running already with $WINEPREFIX"
        return 1
    }
    wine_env "$@" && wine_prefix_ensure || return 1
    if [[ -z ${DISPLAY-} ]]; then
        xsession_start 1024x768 --no-window-manager || return 1
        WINE_SESSION_X=yes
    fi
    # A server left by an earlier run would end on its own time; this one stays until wine_session_stop.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    WINE_SESSION_SERVER=yes
    wine_server_start forever || {
        wine_session_stop
        return 1
    }
}

wine_session_stop() {
    if [[ -n $WINE_SESSION_SERVER ]]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    WINE_SESSION_SERVER=
    if [[ -n $WINE_SESSION_X ]]; then
        xsession_stop || true
    fi
    WINE_SESSION_X=
    return 0
}
