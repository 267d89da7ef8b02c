#!/bin/sh
# Runs a command on a private X display (Xvfb) with a window manager
# (openbox), as a user's desktop has, and stops both afterwards.
#   [SCREEN=WxH] run-on-desktop.sh COMMAND [ARGS...]   (default 1280x1024)
# Exit status: COMMAND's, or 77 (skipped) when the X server cannot start.
set -u
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

run=$(mktemp -d)
xvfb='' wm=''
stop() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

Xvfb -displayfd 3 -screen 0 "${SCREEN:-1280x1024}x24" -dpi 96 -nolisten tcp \
    3>"$run/display" >"$run/xvfb.log" 2>&1 &
xvfb=$!
tries=0
until [ -s "$run/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "SKIP: the X server did not start"; cat "$run/xvfb.log"; exit 77
    fi
    sleep 0.1
done
DISPLAY=:$(cat "$run/display")
export DISPLAY
QT_QPA_PLATFORM=xcb
export QT_QPA_PLATFORM

# openbox runs its start-up command once it manages the screen; a window
# mapped before then may never be managed.
openbox --sm-disable --startup "touch $run/wm-ready" >"$run/openbox.log" 2>&1 &
wm=$!
tries=0
until [ -e "$run/wm-ready" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$wm" 2>/dev/null; then
        echo "The window manager did not start"; cat "$run/openbox.log"; exit 1
    fi
    sleep 0.1
done

"$@"
status=$?
exit $status
