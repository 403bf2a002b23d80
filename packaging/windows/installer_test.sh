#!/usr/bin/env bash
# The Windows installer under wine, silently, for everyone (/AllUsers) and then for the current user only
# (/CurrentUser): it installs both programs and the licence where Windows keeps them, a Start menu entry and
# an uninstaller registered in Apps & features; the installed corvalen-calc.exe computes the worked example;
# the registered uninstaller (/S) removes all of it again, leaving no file and no registry key behind.
#   installer_test.sh INSTALLER VERSION WINE_PREFIX
set -uo pipefail
installer=$1
version=$2
prefix=$3
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=SCRIPTDIR/../../scripts/wine_session.sh
source "$root/scripts/wine_session.sh"
wine_env "$prefix" && wine_prefix_ensure && wine_server_start 60 || exit 1

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
check() { # what, expected, actual
    if [[ $2 == "$3" ]]; then
        echo "ok: $1 is $3"
    else
        fail "$1 is '$3', expected '$2'"
    fi
}

# A value of a registry key as reg.exe prints it, or nothing.
registry_value() { # key, name
    wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
unix_path() {
    winepath -u "$1" 2>/dev/null | tr -d '\r'
}
# Waits up to 30 s for a command to succeed: the uninstaller copies itself away and runs from there, so it
# works on after the program that was started has ended.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.5
    done
}
gone() { [[ ! -e $1 ]]; }
key_gone() { ! wine reg query "$1" >/dev/null 2>&1; }

for mode in AllUsers CurrentUser; do
    if [[ $mode == AllUsers ]]; then
        hive=HKLM
        start_menu=$(unix_path 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs')
    else
        hive=HKCU
        start_menu=$(unix_path "$(wine cmd /c echo '%APPDATA%' | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
    fi
    uninstall_key="$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Corvalen"
    settings_key="$hive\\Software\\Corvalen"
    echo "--- /$mode"
    # What an earlier, interrupted run may have left.
    wine reg delete "$uninstall_key" /f >/dev/null 2>&1
    wine reg delete "$settings_key" /f >/dev/null 2>&1

    status=0
    wine "$installer" /S "/$mode" || status=$?
    check "the installer's exit code" 0 "$status"
    location=$(registry_value "$uninstall_key" InstallLocation)
    if [[ $mode == AllUsers ]]; then
        check "the folder" 'C:\Program Files\Corvalen' "$location"
    else
        [[ $location == *'\AppData\Local\Programs\Corvalen' ]] || fail "the folder is '$location'"
    fi
    folder=$(unix_path "$location")
    for file in corvalen.exe corvalen-calc.exe LICENSE.txt uninstall.exe; do
        [[ -n $folder && -f $folder/$file ]] || fail "$file is not in $location"
    done
    [[ -f $start_menu/Corvalen.lnk ]] || fail "no Start menu entry in $start_menu"
    check "DisplayName" Corvalen "$(registry_value "$uninstall_key" DisplayName)"
    check "DisplayVersion" "$version" "$(registry_value "$uninstall_key" DisplayVersion)"
    check "Publisher" "The Corvalen developers" "$(registry_value "$uninstall_key" Publisher)"
    check "DisplayIcon" "$location\\corvalen.exe,0" "$(registry_value "$uninstall_key" DisplayIcon)"
    uninstall=$(registry_value "$uninstall_key" UninstallString)
    check "UninstallString" "\"$location\\uninstall.exe\" /$mode" "$uninstall"
    check "NoModify" 0x1 "$(registry_value "$uninstall_key" NoModify)"
    check "NoRepair" 0x1 "$(registry_value "$uninstall_key" NoRepair)"
    size=$(registry_value "$uninstall_key" EstimatedSize)
    ((size > 100)) || fail "EstimatedSize is '$size' KiB"
    check "the installed corvalen-calc.exe's answer" "V 44.17865 Vh 16.464" \
        "$(wine "$location\\corvalen-calc.exe" volume --r 1.5 --L 6 --h 1.2 --hi 0.375 | tr -d '\r' | paste -sd ' ')"

    status=0
    wine "$location\\uninstall.exe" "/$mode" /S || status=$?
    check "the uninstaller's exit code" 0 "$status"
    eventually gone "$folder" ||
        fail "$location is still there after uninstalling, holding $(find "$folder" -mindepth 1 -printf '%P ')"
    eventually key_gone "$uninstall_key" || fail "$uninstall_key is still there after uninstalling"
    eventually key_gone "$settings_key" || fail "$settings_key is still there after uninstalling"
    eventually gone "$start_menu/Corvalen.lnk" || fail "the Start menu entry is still there after uninstalling"
done

echo "$failures failures"
((failures == 0))
