# shellcheck shell=bash
# Shared by scripts/run and scripts/test: the Debian packages the project needs, installing what is
# missing, and configuring and building into build/. Sourced, not run.

CORVALEN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CORVALEN_BUILD=${CORVALEN_BUILD:-$CORVALEN_ROOT/build}

# To build and run the program. qt6-translations-l10n holds Qt's own texts in Chinese, which the build
# compiles into the program.
# shellcheck disable=SC2034 # read by the scripts that source this file
CORVALEN_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev fonts-noto-cjk
)
# To build and run the tests and benchmarks as well: GoogleTest, Google Benchmark, a real X server with a
# window manager for the end-to-end test and the screenshot, and the tools that drive it; man, which
# shows the manual pages in their test.
# shellcheck disable=SC2034 # read by the scripts that source this file
CORVALEN_TEST_PACKAGES=(
    googletest libgtest-dev libbenchmark-dev libxtst-dev
    xvfb openbox xdotool xclip x11-utils imagemagick
    man-db
)

# To cross-build the Windows programs (scripts/build-windows): mingw-w64, GoogleTest's sources for the
# Windows test programs, NSIS for the installer, and g++ for the Linux programs that the Windows ones are
# compared with.
# shellcheck disable=SC2034 # read by the scripts that source this file
CORVALEN_WINDOWS_PACKAGES=(
    cmake ninja-build g++ g++-mingw-w64-x86-64 googletest nsis
)
# To run them and their tests (scripts/test-windows): 64-bit wine with its fonts and the Chinese fonts, and
# a virtual X server without a window manager, the tools that drive it, and its screenshots.
# shellcheck disable=SC2034 # read by the scripts that source this file
CORVALEN_WINDOWS_TEST_PACKAGES=(
    wine wine64 fonts-wine fonts-noto-cjk
    xvfb xdotool xclip x11-utils imagemagick
)

say() { printf '%s: %s\n' "${0##*/}" "$*"; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        say "need root to run: $* (install sudo or run as root)"
        return 1
    fi
}

# Installs those of the given Debian packages that are not installed yet. The package lists are
# refreshed first only when one of the packages is unknown to them.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    say "installing ${missing[*]}"
    # Another apt-get or dpkg may be running (on a shared machine): wait for its lock rather than fail.
    local wait_for_lock=(-o DPkg::Lock::Timeout=600)
    for package in "${missing[@]}"; do
        if ! apt-cache show "$package" >/dev/null 2>&1; then
            as_root apt-get "${wait_for_lock[@]}" update -q
            break
        fi
    done
    as_root env DEBIAN_FRONTEND=noninteractive apt-get "${wait_for_lock[@]}" install -y -q --no-install-recommends \
        "${missing[@]}"
}

# Configures (once) and builds into build/. Warnings are errors in CI.
build_project() {
    local werror=OFF
    [ -n "${CI:-}" ] && werror=ON
    cmake -S "$CORVALEN_ROOT" -B "$CORVALEN_BUILD" -G Ninja -DCORVALEN_WERROR="$werror" "$@"
    cmake --build "$CORVALEN_BUILD"
}
