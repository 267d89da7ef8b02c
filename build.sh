#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up, builds and runs LEXICRAM on Debian 12 or 13.
#   ./build.sh run             install what is missing, build, start the program
#   ./build.sh test            install what is missing, build, run the whole test suite
# and what CI runs besides:
#   ./build.sh test-sanitized  the whole test suite built with AddressSanitizer and
#                              UndefinedBehaviorSanitizer, in build-sanitized/
#   ./build.sh fuzz            the word list reader's fuzzers for FUZZ_SECONDS (120),
#                              in build-fuzz/
#   ./build.sh setup           install what every command above needs, build nothing
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(g++ cmake make pkgconf qt6-base-dev qt6-multimedia-dev libqcustomplot-dev
          libbenchmark-dev fonts-liberation2 fonts-dejavu-core)
# Letters of every script the tests and screenshots show: DejaVu holds the
# Latin, Greek, Cyrillic, Hebrew and Arabic ones; Chinese, Japanese and Korean
# come from WenQuanYi Micro Hei, Thai from Loma.
PACKAGES+=(fonts-wqy-microhei fonts-tlwg-loma-otf)
# The desktop files' validators, the Debian package's tools (dpkg-shlibdeps
# and file) and the virtual X display for the screenshots.
PACKAGES+=(desktop-file-utils appstream dpkg-dev file xvfb xauth)
# The package's check: Debian's own package checker, man to render the
# manual page, and git for the commit's date that the package's files carry.
PACKAGES+=(lintian man-db git)
# The tests on a real desktop: a window manager, real input, and the X
# server's view of the program's windows.
PACKAGES+=(openbox xdotool libxcb1-dev)
# The X server's view of a window's class and icon (xprop).
PACKAGES+=(x11-utils)
# GNOME's compositor, headless, for the Wayland run, and Qt's Wayland platform;
# GNOME Shell and its XWayland, to ask the shell which launcher a window is of.
PACKAGES+=(mutter qt6-wayland gnome-shell xwayland)
# A widely used style besides Qt's own, for the pages' fitting tests.
PACKAGES+=(adwaita-qt6)
# The sound server the cue tests start and record.
PACKAGES+=(pulseaudio pulseaudio-utils)
# The accessibility bus, a session bus to carry it, and the screen reader's
# side of it that the keyboard-only quiz test listens with.
PACKAGES+=(at-spi2-core dbus-daemon python3-pyatspi)
# The file systems of Windows media, for the removable media's fault tests:
# their FUSE drivers and their formatters.
PACKAGES+=(fusefat exfat-fuse exfatprogs dosfstools ntfs-3g)
# The screen reader the quiz is heard through (with its speech client,
# speech-dispatcher and python3-speechd).
PACKAGES+=(orca)
# Qt's GTK platform theme, through which a GNOME desktop's Qt programs take
# their colours, and GNOME's dark and high-contrast themes: the program's own
# colours are tested under them.
PACKAGES+=(qt6-gtk-platformtheme gnome-themes-extra)

# The fuzzers are built with the release's own clang (CLANG_VERSION sets
# another).
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
case $release in
bookworm) default_clang=14 ;;
trixie) default_clang=19 ;;
*) default_clang="" ;;
esac
CLANG_VERSION=${CLANG_VERSION:-$default_clang}
FUZZ_PACKAGES=(clang-"$CLANG_VERSION" libclang-rt-"$CLANG_VERSION"-dev cmake make)

install_missing_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build <folder> [cmake options...]
build() {
    local folder=$1
    shift
    install_missing_packages "${PACKAGES[@]}"
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$folder" -j"$(nproc)"
}

case "${1:-}" in
run)
    build "$BUILD_DIR"
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: start LEXICRAM from a desktop session, or run it under a"
        echo "virtual display with: xvfb-run -a $BUILD_DIR/app/lexicram"
        exit 1
    fi
    exec "$BUILD_DIR/app/lexicram"
    ;;
test)
    build "$BUILD_DIR"
    # LEXICRAM_TEST_EXCLUDE: a regular expression of tests left out (CI's
    # Debian 13 pass names one whose fault there is not mended yet).
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)" \
        ${LEXICRAM_TEST_EXCLUDE:+-E "$LEXICRAM_TEST_EXCLUDE"}
    ;;
test-sanitized)
    build build-sanitized -DLEXICRAM_SANITIZE=ON -DLEXICRAM_BENCHMARKS=OFF
    ctest --test-dir build-sanitized --output-on-failure -j"$(nproc)"
    ;;
fuzz)
    if [ -z "$CLANG_VERSION" ]; then
        echo "The fuzzers' clang is known for Debian 12 (14) and 13 (19), not for '$release':" >&2
        echo "set CLANG_VERSION to the version of clang its archive has." >&2
        exit 2
    fi
    install_missing_packages "${FUZZ_PACKAGES[@]}"
    cmake -S store/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-"$CLANG_VERSION"
    cmake --build build-fuzz -j"$(nproc)"
    store/fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-120}"
    ;;
setup)
    if [ -n "$CLANG_VERSION" ]; then
        install_missing_packages "${PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
    else
        install_missing_packages "${PACKAGES[@]}"
    fi
    ;;
*)
    echo "usage: $0 run|test|test-sanitized|fuzz|setup" >&2
    exit 2
    ;;
esac
