#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds LEXICRAM, runs it under a virtual X display with a short word list
# and a quiz, and saves a picture of each page into docs/screenshots/; then
# the Enter and Quiz pages again with lists typed in Russian, Japanese and
# Hebrew, each in a run of its language.
#   tools/screenshots.sh                      # at the normal density
#   QT_SCALE_FACTOR=2 tools/screenshots.sh    # to look at a dense screen's pictures
#   STYLE=Adwaita-Dark QT_FONT_DPI=144 OUT=/tmp/shots tools/screenshots.sh
#                                             # under another style and font size
# Needs xvfb and xauth (./build.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT=${OUT:-docs/screenshots}

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j2 --target lexicram_screenshots
shoot() {
    xvfb-run -a -s '-screen 0 1280x1024x24' "$BUILD_DIR/tools/screenshots/lexicram_screenshots" \
        ${STYLE:+-style "$STYLE"} "$OUT" "$@"
}
shoot
for language in ru_RU ja_JP he_IL; do
    LC_ALL= LC_CTYPE="$language.UTF-8" shoot "${language%_*}"
done
ls -l "$OUT"/*.png
