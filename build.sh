#!/usr/bin/env bash
# Sets up, builds and runs LEXICRAM on Debian 12.
#   ./build.sh run    install what is missing, build, start the program
#   ./build.sh test   install what is missing, build, run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(g++ cmake make pkgconf qt6-base-dev qt6-multimedia-dev libqcustomplot-dev
          libbenchmark-dev fonts-liberation2 fonts-dejavu-core)
# The desktop files' validators, the Debian package's tools (dpkg-shlibdeps
# and file) and the virtual X display for the screenshots.
PACKAGES+=(desktop-file-utils appstream dpkg-dev file xvfb xauth)

install_missing_packages() {
    local missing=()
    for package in "${PACKAGES[@]}"; do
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

build() {
    install_missing_packages
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD_DIR" -j"$(nproc)"
}

case "${1:-}" in
run)
    build
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found: start LEXICRAM from a desktop session, or run it under a"
        echo "virtual display with: xvfb-run -a $BUILD_DIR/app/lexicram"
        exit 1
    fi
    exec "$BUILD_DIR/app/lexicram"
    ;;
test)
    build
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j"$(nproc)"
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
