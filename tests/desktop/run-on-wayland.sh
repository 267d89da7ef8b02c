#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a command as a client of GNOME's compositor (mutter, headless, with one
# virtual monitor and no X server), in a session bus, a runtime folder and a
# sound server (PulseAudio with a null sink) of its own, as a Wayland session
# has them, and stops the servers afterwards.
#   [SCREEN=WxH] run-on-wayland.sh COMMAND [ARGS...]   (default 1280x1024)
# COMMAND runs with WAYLAND_DISPLAY set and DISPLAY and QT_QPA_PLATFORM unset,
# so a Qt program chooses its platform as it would in a Wayland session.
# Exit status: COMMAND's, or 77 (skipped) when mutter, dbus-run-session,
# pulseaudio or pactl is not installed, unless CI is set: a CI run must not
# skip these tests.
set -u
. "$(dirname "$0")/desktop-session.sh"
require_tools mutter dbus-run-session pulseaudio pactl

# The same script, inside the session bus, does the work.
if [ -z "${LEXICRAM_WAYLAND_SESSION:-}" ]; then
    LEXICRAM_WAYLAND_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
unset LEXICRAM_WAYLAND_SESSION DISPLAY QT_QPA_PLATFORM

run=$(mktemp -d)
chmod 700 "$run"
XDG_RUNTIME_DIR=$run
export XDG_RUNTIME_DIR
compositor='' sound=''
stop() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    [ -n "$sound" ] && kill "$sound" 2>/dev/null && wait "$sound" 2>/dev/null
    rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM

WAYLAND_DISPLAY=lexicram-test
export WAYLAND_DISPLAY
GSETTINGS_BACKEND=memory mutter --wayland --headless --virtual-monitor "${SCREEN:-1280x1024}" --no-x11 \
    --wayland-display "$WAYLAND_DISPLAY" >"$run/mutter.log" 2>&1 &
compositor=$!

printf '%s\n' 'load-module module-native-protocol-unix' \
    'load-module module-null-sink sink_name=out' 'set-default-sink out' >"$run/sound.pa"
HOME="$run" pulseaudio -n -F "$run/sound.pa" --exit-idle-time=-1 --daemonize=no \
    --log-target=stderr >"$run/sound.log" 2>&1 &
sound=$!
PULSE_SERVER="unix:$run/pulse/native"
export PULSE_SERVER

# The compositor takes clients once it has its monitor; the sound server
# answers its own client.
wait_for 'grep -qs "Added virtual monitor" "$run/mutter.log" && [ -S "$run/$WAYLAND_DISPLAY" ]' \
    "$compositor" "The compositor (mutter)" "$run/mutter.log"
wait_for 'pactl info >/dev/null 2>&1' "$sound" "The sound server (PulseAudio)" "$run/sound.log"

"$@"
status=$?
exit $status
