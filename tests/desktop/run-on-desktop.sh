#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command on a private X display (Xvfb) with a window manager
# (openbox), as a user's desktop has, and stops both afterwards.
#   [SCREEN=WxH] [SCREEN_FILE=1] run-on-desktop.sh COMMAND [ARGS...]
# SCREEN sets the screen's size (default 1280x1024); with SCREEN_FILE=1 the
# X server keeps the screen in a file, an X Window Dump, which COMMAND finds
# at $DESKTOP_SCREEN_FILE.
# Exit status: COMMAND's, or 77 (skipped) when Xvfb or openbox is not
# installed, unless CI is set: a CI run must not skip these tests.
set -u
. "$(dirname "$0")/desktop-session.sh"
require_tools Xvfb openbox

run=$(mktemp -d)
xvfb='' wm=''
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

screen_file=''
if [ "${SCREEN_FILE:-}" = 1 ]; then
    screen_file="-fbdir $run"
    DESKTOP_SCREEN_FILE=$run/Xvfb_screen0
    export DESKTOP_SCREEN_FILE
fi
# A key the tests press (xdotool) is held until its release reaches the
# server; on a loaded machine that may outlast the usual 660 ms delay of key
# repeat, and the key would come twice: the delay is XKB's longest, 65 s.
# shellcheck disable=SC2086 # the option and its folder are two words
Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" -dpi 96 -nolisten tcp -ardelay 65535 $screen_file \
    3>"$run/display" >"$run/xvfb.log" 2>&1 &
xvfb=$!
# Xvfb writes its display's number once it takes clients.
wait_for '[ -s "$run/display" ]' "$xvfb" "The X server (Xvfb)" "$run/xvfb.log"
DISPLAY=:$(cat "$run/display")
export DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM

# openbox runs its start-up command once it manages the screen; a window
# mapped before then may never be managed.
openbox --sm-disable --startup "touch $run/wm-ready" >"$run/openbox.log" 2>&1 &
wm=$!
wait_for '[ -e "$run/wm-ready" ]' "$wm" "The window manager (openbox)" "$run/openbox.log"

"$@"
status=$?
exit $status
