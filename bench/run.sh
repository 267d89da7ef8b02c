#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks (Release, in build-bench/) and runs all four: start-up
# and peak memory against a bare window (offscreen, under Xvfb and under a
# Wayland compositor), the word list file against its floors, the quiz's
# verdict-to-question time, and the chart over 10,000 quizzes (the end of a
# quiz and the Graph page's painting, late against early, and the heap per
# quiz). Ends with one summary table in Markdown, also kept in build-bench/bench/summary.md.
#
#   bench/run.sh            RUNS=15 start-up runs of each window per platform
#   RUNS=31 bench/run.sh
#
# The benchmarks measure and print; none of them fails on a time.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-bench}
RUNS=${RUNS:-15}
TARGETS=(lexicram_startup_window lexicram_startup_floor lexicram_startup_driver
         lexicram_bench_wordlist lexicram_bench_quiz lexicram_bench_chart lexicram_chart)

cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target "${TARGETS[@]}"

bench="$BUILD_DIR/bench"
log="$bench/run.log"
: >"$log"

# The benchmarks run with a home of their own, so that what Qt and the sound
# client keep there stays out of the settings of the user who runs them.
home=$(realpath "$BUILD_DIR")/bench-home
mkdir -p "$home"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache \
    XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state

echo "== start-up, offscreen"
"$bench/startup/lexicram_startup_driver" --runs="$RUNS" --platform=offscreen \
    "$bench/startup/lexicram_startup_window" "$bench/startup/lexicram_startup_floor" | tee -a "$log"

echo "== start-up, Xvfb"
if command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$bench/startup/lexicram_startup_driver" --runs="$RUNS" --platform=xcb \
        "$bench/startup/lexicram_startup_window" "$bench/startup/lexicram_startup_floor" |
        tee -a "$log"
else
    echo "xvfb-run not found (apt-get install xvfb xauth): skipped"
fi

echo "== start-up, Wayland (GNOME's compositor, headless)"
if command -v mutter >/dev/null && command -v dbus-run-session >/dev/null; then
    tests/desktop/run-on-wayland.sh \
        "$bench/startup/lexicram_startup_driver" --runs="$RUNS" --platform=wayland \
        --label=Wayland "$bench/startup/lexicram_startup_window" \
        "$bench/startup/lexicram_startup_floor" | tee -a "$log"
    # Qt's buffers without its graphics stack: with them Qt draws no window
    # frame on this compositor, so the program keeps Qt's default; the rows
    # show what that default costs.
    QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none tests/desktop/run-on-wayland.sh \
        "$bench/startup/lexicram_startup_driver" --runs="$RUNS" --platform=wayland \
        --label="Wayland, shared-memory buffers only, no frame" \
        "$bench/startup/lexicram_startup_window" "$bench/startup/lexicram_startup_floor" |
        tee -a "$log"
else
    echo "mutter not found (apt-get install mutter dbus-daemon qt6-wayland): skipped"
fi

echo "== word list file"
# Run from the build tree: it is on disk, where fsync does real work.
(cd "$bench/wordlist" && ./lexicram_bench_wordlist --benchmark_color=false) | tee -a "$log"

echo "== quiz"
QT_QPA_PLATFORM=offscreen "$bench/quiz/lexicram_bench_quiz" | tee -a "$log"

echo "== chart, a day of quizzes"
QT_QPA_PLATFORM=offscreen "$bench/chart/lexicram_bench_chart" | tee -a "$log"

summary="$bench/summary.md"
{
    echo "| measure | LEXICRAM | floor | ratio | target | met |"
    echo "|---|---|---|---|---|---|"
    grep '^row|' "$log" | sed 's/^row//; s/$/|/'
} >"$summary"
echo
echo "== summary ($(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores)"
cat "$summary"
