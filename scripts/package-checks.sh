#!/usr/bin/env bash
# Checks the desktop integration and the Debian package, on a build directory that is configured already:
#
#   scripts/package-checks.sh [BUILD_DIR]        (BUILD_DIR defaults to build/)
#
# 1. The desktop entry and the AppStream metadata validate.
# 2. cpack -G DEB builds the package in BUILD_DIR. lintian checks it against Debian's policy (file owners and
#    permissions, stripped and hardened binaries, the control fields' form, the description, the copyright
#    file, the changelogs, the manual pages, ...) and fails on any error or warning, and on the few
#    informational tags listed below; then the checks that lintian cannot make: the package holds exactly
#    the program's files, the icons have their exact sizes, the manual pages render without a warning and
#    state the version, the control fields have this project's values and the dependencies include the
#    libraries and the font.
# 3. apt-get installs it; the installed /usr/bin/corvalen runs on the offscreen platform, and under Xvfb it
#    shows its window, which Alt+F4 closes with exit code 0.
# 4. apt-get removes and purges it, and nothing of it is left.
#
# Installs the Debian packages it needs that are missing. Needs root for apt-get (directly or through sudo).
# Whatever happens, the package is removed again at the end. Stops at the first check that fails.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
source "$CORVALEN_ROOT/scripts/window_driver.sh"

PACKAGING_PACKAGES=(
    desktop-file-utils # desktop-file-validate
    appstream          # appstreamcli
    dpkg-dev           # dpkg-shlibdeps, which cpack runs to compute the package's library dependencies
    lintian            # Debian's package checker
    man-db             # man, which shows the manual pages and finds their mistakes
    file               # cpack finds the ELF files for dpkg-shlibdeps with it; the checks read PNG sizes too
    xvfb openbox xdotool x11-utils imagemagick # the X session of scripts/xsession.sh, scripts/window_driver.sh
)

BUILD_DIR=$(cd "${1:-$CORVALEN_BUILD}" && pwd)
WINDOW_TITLE='Corvalen——Peltramo论坛作品'
ICON_SIZES=(16 32 48 64 128 256)
# Every package whose name must be among the dependencies: the libraries that dpkg-shlibdeps finds for the
# program's binary, and the font that only Packaging.cmake names.
REQUIRED_DEPENDS=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo fonts-noto-cjk)

# Tags of lintian's lower severities that fail the check all the same, because the package meets them and
# must go on meeting them.
LINTIAN_FAILING_INFO_TAGS=(
    synopsis-is-a-sentence         # the description's synopsis is a phrase, not a sentence ending in a full stop
    hardening-no-bindnow           # every relocation is resolved at start-up and then made read-only
    hardening-no-fortify-functions # the C library's checked string and memory functions are used
)

CHECKS=0
WORK_DIR=
INSTALLED_BY_US=

fail() {
    say "FAILED: $*"
    exit 1
}

pass() {
    CHECKS=$((CHECKS + 1))
    say "ok: $*"
}

package_status() {
    dpkg-query -W -f='${Status}' corvalen 2>/dev/null || true
}

# Whether dpkg has the package installed, half installed or with its configuration files left.
package_known() {
    local status
    status=$(package_status)
    [[ -n $status && $status != *" not-installed" ]]
}

cleanup() {
    local status=$?
    set +e
    window_kill
    xsession_stop
    if [[ -n $INSTALLED_BY_US ]] && package_known; then
        say "removing the corvalen package again"
        as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q corvalen >/dev/null
    fi
    [[ -n $WORK_DIR ]] && rm -rf "$WORK_DIR"
    exit "$status"
}
trap cleanup EXIT

# The value of one "NAME:TYPE=VALUE" entry of BUILD_DIR/CMakeCache.txt.
cache_value() {
    sed -n "s/^$1:[A-Z]*=//p" "$BUILD_DIR/CMakeCache.txt"
}

setup() {
    [[ -f $BUILD_DIR/CMakeCache.txt ]] ||
        fail "$BUILD_DIR is not a configured build directory (scripts/test or scripts/run configures build/)"
    [[ $(cache_value CMAKE_GENERATOR) == Ninja ]] || fail "$BUILD_DIR is not configured with -G Ninja"
    ensure_packages "${CORVALEN_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"
    local tool
    for tool in cmake cpack dpkg-deb dpkg-query dpkg-shlibdeps lintian man desktop-file-validate appstreamcli \
        file apt-get timeout xdotool xprop ldd cmp; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    WORK_DIR=$(mktemp -d "${TMPDIR:-/tmp}/corvalen-package.XXXXXX")
    # apt-get reads a local package file as the unprivileged user _apt, which must be able to reach it.
    chmod 755 "$WORK_DIR"
}

check_sources() {
    local desktop=$CORVALEN_ROOT/packaging/corvalen.desktop metainfo output
    output=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $output"
    # It prints hints and warnings without failing; they count as failures here.
    [[ -z $output ]] || fail "desktop-file-validate: $output"
    pass "desktop-file-validate accepts packaging/corvalen.desktop"

    local metainfos=("$CORVALEN_ROOT"/packaging/*.metainfo.xml)
    [[ ${#metainfos[@]} -eq 1 && -f ${metainfos[0]} ]] ||
        fail "packaging/ must hold exactly one metainfo file"
    metainfo=${metainfos[0]}
    output=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $output"
    pass "appstreamcli validate --no-net accepts packaging/${metainfo##*/}"

    APPSTREAM_ID=${metainfo##*/}
    APPSTREAM_ID=${APPSTREAM_ID%.metainfo.xml}
    grep -q "<id>$APPSTREAM_ID</id>" "$metainfo" || fail "the <id> of ${metainfo##*/} is not $APPSTREAM_ID"
    grep -q '<launchable type="desktop-id">corvalen.desktop</launchable>' "$metainfo" ||
        fail "${metainfo##*/} does not launch corvalen.desktop"
    if ! grep -q '<screenshot type="default">' "$metainfo" || ! grep -q '<caption>[^<]' "$metainfo"; then
        fail "${metainfo##*/} has no default screenshot with a caption"
    fi
    grep -Eq '<release version="[^"]+" date="[0-9]{4}-[0-9]{2}-[0-9]{2}"' "$metainfo" ||
        fail "${metainfo##*/} has no release with a version and a date"
    pass "the metadata's id is its file name, it launches corvalen.desktop, has a screenshot and a release"
}

build_package() {
    cmake --build "$BUILD_DIR"
    rm -f "$BUILD_DIR"/corvalen_*.deb
    (cd "$BUILD_DIR" && cpack -G DEB) >"$WORK_DIR/cpack.log" 2>&1 || {
        cat "$WORK_DIR/cpack.log" >&2
        fail "cpack -G DEB"
    }
    local debs=("$BUILD_DIR"/corvalen_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no corvalen_*.deb in $BUILD_DIR"
    DEB=${debs[0]}
    pass "cpack -G DEB built ${DEB##*/}"
}

check_lintian() {
    local status=0 tag
    # --display-info shows the informational tags too; they fail nothing, except those listed.
    lintian --fail-on error,warning --display-info "$DEB" >"$WORK_DIR/lintian.log" 2>&1 || status=$?
    # Its own remark on running as root is no finding about the package; a clean package leaves no other line.
    { grep -v '^running with root privileges is not recommended!$' "$WORK_DIR/lintian.log" || true; } |
        sed 's/^/    /'
    case $status in
    0) ;;
    2) fail "lintian reports the errors or warnings above" ;;
    *) fail "lintian did not run through (exit status $status)" ;;
    esac
    for tag in "${LINTIAN_FAILING_INFO_TAGS[@]}"; do
        ! grep -q "^[A-Z]: corvalen[^:]*: $tag\b" "$WORK_DIR/lintian.log" || fail "lintian reports $tag"
    done
    pass "lintian reports no error or warning, and none of ${LINTIAN_FAILING_INFO_TAGS[*]}"
}

# The files that the package must hold, no more and no fewer.
expected_files() {
    echo ./usr/bin/corvalen
    # The command-line calculator comes along whenever the build has it (the project builds with Ninja only).
    if "$(cache_value CMAKE_MAKE_PROGRAM)" -C "$BUILD_DIR" -t query corvalen-calc >/dev/null 2>&1; then
        echo ./usr/bin/corvalen-calc
    fi
    echo ./usr/share/applications/corvalen.desktop
    echo "./usr/share/metainfo/$APPSTREAM_ID.metainfo.xml"
    local size
    for size in "${ICON_SIZES[@]}"; do
        echo "./usr/share/icons/hicolor/${size}x${size}/apps/corvalen.png"
    done
    echo ./usr/share/doc/corvalen/copyright
    echo ./usr/share/doc/corvalen/changelog.Debian.gz
    echo ./usr/share/doc/corvalen/changelog.gz
    echo ./usr/share/man/man1/corvalen.1.gz
    echo ./usr/share/man/man1/corvalen-calc.1.gz
    echo ./usr/share/lintian/overrides/corvalen
}

check_contents() {
    dpkg-deb -c "$DEB" >"$WORK_DIR/contents"
    awk '$1 !~ /^d/ { print $6 }' "$WORK_DIR/contents" | sort >"$WORK_DIR/files"
    expected_files | sort >"$WORK_DIR/expected"
    diff -u "$WORK_DIR/expected" "$WORK_DIR/files" >&2 ||
        fail "the package does not hold exactly the files above (- missing, + unexpected)"
    pass "the package holds exactly the $(wc -l <"$WORK_DIR/expected") files expected:" \
        "$(tr '\n' ' ' <"$WORK_DIR/expected")"

    local tree=$WORK_DIR/tree size description
    dpkg-deb -x "$DEB" "$tree"
    cmp "$CORVALEN_ROOT/packaging/corvalen.desktop" "$tree/usr/share/applications/corvalen.desktop" ||
        fail "the packed desktop entry differs from packaging/corvalen.desktop"
    cmp "$CORVALEN_ROOT/packaging/$APPSTREAM_ID.metainfo.xml" \
        "$tree/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" ||
        fail "the packed metadata differs from packaging/$APPSTREAM_ID.metainfo.xml"
    pass "the packed desktop entry and metadata are the files in packaging/"

    # lintian compares an icon's size with its directory too, but lets it be 2 pixels off and passes over a
    # file that is no picture it can measure.
    for size in "${ICON_SIZES[@]}"; do
        description=$(file -b "$tree/usr/share/icons/hicolor/${size}x${size}/apps/corvalen.png")
        [[ $description == "PNG image data, $size x $size, "* ]] ||
            fail "the ${size}x${size} icon is \"$description\""
    done
    pass "each icon is a PNG of exactly the size its directory names"
}

# What lintian checks of the documents only in form: the manual pages render without a warning and state
# the package's version, and the Debian changelog's newest entry is this version.
check_documents() {
    local tree=$WORK_DIR/tree upstream page rendered version
    upstream=$(cache_value CMAKE_PROJECT_VERSION)
    for page in corvalen corvalen-calc; do
        rendered=$WORK_DIR/$page.txt
        MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$tree/usr/share/man/man1/$page.1.gz" \
            >"$rendered" 2>"$WORK_DIR/$page.warnings" || fail "man -l cannot show the manual page of $page"
        [[ ! -s $WORK_DIR/$page.warnings ]] || {
            cat "$WORK_DIR/$page.warnings" >&2
            fail "man finds the mistakes above in the manual page of $page"
        }
        grep -q "^Corvalen $upstream " "$rendered" || fail "the manual page of $page does not say Corvalen $upstream"
    done
    grep -q -- '--knuckle2 K' "$WORK_DIR/corvalen-calc.txt" ||
        fail "the manual page of corvalen-calc does not describe its options"
    grep -q '^ *255 ' "$WORK_DIR/corvalen.txt" || fail "the manual page of corvalen does not give the exit status 255"
    pass "man -l shows both manual pages without a warning, each for Corvalen $upstream"

    version=$(zcat "$tree/usr/share/doc/corvalen/changelog.Debian.gz" | head -1)
    [[ $version == "corvalen ($upstream-1) "* ]] ||
        fail "the Debian changelog's newest entry is \"$version\", not $upstream-1"
    grep -q "^Copyright: .*The Corvalen developers" "$tree/usr/share/doc/corvalen/copyright" ||
        fail "the copyright file does not name the Corvalen developers"
    pass "the Debian changelog begins with $upstream-1; the copyright file names the Corvalen developers"
}

# The value of one control field of the package.
control_field() {
    dpkg-deb -f "$DEB" "$1"
}

check_control() {
    local version
    version="$(cache_value CMAKE_PROJECT_VERSION)-1"
    [[ $(control_field Package) == corvalen ]] || fail "Package is \"$(control_field Package)\""
    [[ $(control_field Version) == "$version" ]] ||
        fail "Version is \"$(control_field Version)\", not $version"
    [[ $(control_field Architecture) == amd64 ]] || fail "Architecture is \"$(control_field Architecture)\""
    [[ $(control_field Section) == science ]] || fail "Section is \"$(control_field Section)\""
    [[ $(control_field Priority) == optional ]] || fail "Priority is \"$(control_field Priority)\""
    [[ ${DEB##*/} == "corvalen_${version}_amd64.deb" ]] || fail "the file is named ${DEB##*/}"
    pass "Package corvalen, Version $version, Architecture amd64, Section science, Priority optional"

    # One package name per dependency, without its version constraint: "libc6 (>= 2.34)" -> "libc6".
    local depends package
    depends=$(control_field Depends)
    tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort >"$WORK_DIR/depends"
    for package in "${REQUIRED_DEPENDS[@]}"; do
        grep -qx "$package" "$WORK_DIR/depends" || fail "Depends ($depends) lacks $package"
    done
    # dpkg-shlibdeps writes a minimum version for each library; a hand-written list rarely has one.
    [[ $depends == *"libqt6widgets6 (>= "* ]] ||
        fail "the dependency on libqt6widgets6 has no minimum version: dpkg-shlibdeps did not compute it"
    pass "Depends: $depends"
}

install_package() {
    ! package_known ||
        fail "a corvalen package is installed already ($(package_status)); this check installs and removes" \
            "its own, so remove that one first: apt-get remove corvalen"
    cp "$DEB" "$WORK_DIR/"
    chmod 644 "$WORK_DIR/${DEB##*/}"
    INSTALLED_BY_US=yes
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$WORK_DIR/${DEB##*/}" \
        >"$WORK_DIR/install.log" 2>&1 || {
        cat "$WORK_DIR/install.log" >&2
        fail "apt-get install of ${DEB##*/}"
    }
    [[ $(package_status) == "install ok installed" ]] ||
        fail "after apt-get install the package is $(package_status)"
    pass "apt-get installs ${DEB##*/}"

    local path
    while read -r path; do
        [[ -f ${path#.} ]] || fail "${path#.} is not installed"
    done <"$WORK_DIR/expected"
    # lintian does not mind a program in usr/bin that cannot be run.
    while read -r path; do
        [[ $path != ./usr/bin/* || -x ${path#.} ]] || fail "${path#.} is installed but not executable"
    done <"$WORK_DIR/expected"
    [[ $(command -v corvalen) == /usr/bin/corvalen ]] ||
        fail "corvalen on the PATH is \"$(command -v corvalen)\", not /usr/bin/corvalen"
    [[ $(dpkg-query -S /usr/bin/corvalen) == "corvalen: /usr/bin/corvalen" ]] ||
        fail "the package does not own /usr/bin/corvalen"
    pass "every packed file is installed, the programs executable, and the desktop entry's Exec=corvalen" \
        "finds /usr/bin/corvalen"
    [[ $(man -w corvalen) == /usr/share/man/man1/corvalen.1.gz &&
        $(man -w corvalen-calc) == /usr/share/man/man1/corvalen-calc.1.gz ]] ||
        fail "man does not find the installed manual pages of corvalen and corvalen-calc"
    pass "man corvalen and man corvalen-calc find the installed pages"

    local output
    local entry=/usr/share/applications/corvalen.desktop
    if ! output=$(desktop-file-validate "$entry" 2>&1) || [[ -n $output ]]; then
        fail "the installed desktop entry: $output"
    fi
    output=$(appstreamcli validate --no-net "/usr/share/metainfo/$APPSTREAM_ID.metainfo.xml" 2>&1) ||
        fail "the installed metadata: $output"
    ! ldd /usr/bin/corvalen | grep 'not found' >&2 || fail "the installed program misses the libraries above"
    pass "the installed desktop entry and metadata validate; every library of /usr/bin/corvalen is found"
}

# A private XDG_RUNTIME_DIR, so that Qt does not warn about a missing one on stderr.
runtime_dir() {
    [[ -d $WORK_DIR/runtime ]] || mkdir -m 700 "$WORK_DIR/runtime"
    echo "$WORK_DIR/runtime"
}

check_offscreen_start() {
    local status=0 runtime
    runtime=$(runtime_dir)
    # A missing library or plugin ends the program at once; a window that cannot be built prints why and
    # waits in a message box. A program that is still running after 2 s and has said nothing has built its
    # window and is in its event loop; timeout then ends it, exit status 124.
    env -u DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
        timeout 2 /usr/bin/corvalen >"$WORK_DIR/offscreen.out" 2>&1 || status=$?
    [[ $status -eq 124 ]] || {
        cat "$WORK_DIR/offscreen.out" >&2
        fail "on the offscreen platform /usr/bin/corvalen ended by itself with exit status $status"
    }
    [[ ! -s $WORK_DIR/offscreen.out ]] || {
        cat "$WORK_DIR/offscreen.out" >&2
        fail "on the offscreen platform /usr/bin/corvalen printed the above"
    }
    pass "the installed /usr/bin/corvalen runs on the offscreen platform without a word until it is ended"
}

check_window() {
    local runtime pid class
    runtime=$(runtime_dir)
    xsession_start 1024x768 || fail "the X session did not start"
    window_start env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" /usr/bin/corvalen >"$WORK_DIR/xcb.out" 2>&1
    window_wait "$WINDOW_TITLE" 60 || {
        cat "$WORK_DIR/xcb.out" >&2
        fail "the installed program showed no window titled \"$WINDOW_TITLE\""
    }
    pid=$(window_pid)
    [[ -n $pid && $(readlink "/proc/$pid/exe") == /usr/bin/corvalen ]] ||
        fail "the window \"$WINDOW_TITLE\" does not belong to /usr/bin/corvalen"
    class=$(window_class)
    grep -qx "StartupWMClass=$class" /usr/share/applications/corvalen.desktop ||
        fail "the window's class \"$class\" is not the desktop entry's StartupWMClass"
    pass "under Xvfb /usr/bin/corvalen shows its window \"$WINDOW_TITLE\"," \
        "of the class $class that the desktop entry names"

    window_focus 30 || fail "the window could not be activated"
    window_close 60 || {
        cat "$WORK_DIR/xcb.out" >&2
        fail "the program did not end within 60 s after Alt+F4"
    }
    [[ $WINDOW_STATUS -eq 0 ]] || {
        cat "$WORK_DIR/xcb.out" >&2
        fail "after Alt+F4 the program ended with exit status $WINDOW_STATUS, not 0"
    }
    pass "Alt+F4 closes the window and the program ends with exit status 0"
    xsession_stop
}

remove_package() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q corvalen >"$WORK_DIR/remove.log" 2>&1 || {
        cat "$WORK_DIR/remove.log" >&2
        fail "apt-get remove corvalen"
    }
    local path
    while read -r path; do
        [[ ! -e ${path#.} ]] || fail "${path#.} is still there after apt-get remove"
    done <"$WORK_DIR/expected"
    pass "apt-get remove corvalen removed /usr/bin/corvalen, the desktop entry, the metadata and the icons"

    # A package without configuration files is purged by the removal already: dpkg forgets it, and apt-get
    # purge would not find it any more.
    if package_known; then
        as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q corvalen \
            >"$WORK_DIR/purge.log" 2>&1 || {
            cat "$WORK_DIR/purge.log" >&2
            fail "apt-get purge corvalen"
        }
    fi
    ! package_known ||
        fail "after apt-get purge the package is $(package_status)"
    [[ ! -e /usr/share/doc/corvalen && ! -e /var/lib/dpkg/info/corvalen.list ]] ||
        fail "the package left /usr/share/doc/corvalen or dpkg's list of its files behind"
    INSTALLED_BY_US=
    pass "after the removal and purge dpkg knows nothing of the package and none of its files are left"
}

setup
check_sources
build_package
check_lintian
check_contents
check_documents
check_control
install_package
check_offscreen_start
check_window
remove_package
say "all $CHECKS package checks passed"
