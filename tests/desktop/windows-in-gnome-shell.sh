#!/bin/sh
# SPDX-License-Identifier: MIT
# GNOME Shell itself (headless, with its XWayland) matches the program's
# window to the program's desktop file, on Wayland and on X11: the shell's
# Introspect interface gives the window the desktop file's id as its app,
# not an app of its own ("window:N").
#   windows-in-gnome-shell.sh PROGRAM DESKTOP_FILE
# The shell runs in a session bus, a private system bus (it needs one, empty
# will do), a runtime folder and a home of its own; it sees the desktop file
# alone, with PROGRAM's folder on PATH (it ignores a desktop file whose
# program it cannot find). Exit status 0 when both windows are matched, 1
# when not, 77 (skipped) when gnome-shell, Xwayland or the session bus is not
# installed, unless CI is set: a CI run must not skip it.
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/desktop-session.sh"
require_tools gnome-shell Xwayland dbus-daemon dbus-run-session dbus-send
program=$(readlink -f "$1") desktop_file=$(readlink -f "$2")

if [ -z "${LEXICRAM_SHELL_SESSION:-}" ]; then
    LEXICRAM_SHELL_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
unset LEXICRAM_SHELL_SESSION DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

run=$(mktemp -d)
chmod 700 "$run"
mkdir -p "$run/data/applications" "$run/runtime"
chmod 700 "$run/runtime"
cp "$desktop_file" "$run/data/applications/"
system_bus='' shell=''
# end <pid>: ends the process and what it started (the shell's XWayland),
# killing it where it does not end within 5 s.
end() {
    pkill -P "$1" 2>/dev/null
    kill "$1" 2>/dev/null || return 0
    tries=0
    while kill -0 "$1" 2>/dev/null && [ $tries -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -KILL "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop() {
    for pid in $shell $system_bus; do
        end "$pid"
    done
    rm -rf "$run"
}
trap stop EXIT
trap 'exit 130' INT TERM
fail() { echo "FAILED: $*"; exit 1; }

dbus-daemon --config-file=/usr/share/dbus-1/session.conf --address="unix:path=$run/system-bus" \
    --nofork >"$run/system-bus.log" 2>&1 &
system_bus=$!
wait_for 'dbus-send --bus="unix:path=$run/system-bus" --dest=org.freedesktop.DBus --print-reply \
    / org.freedesktop.DBus.GetId >/dev/null 2>&1' "$system_bus" "The system bus" "$run/system-bus.log"

export XDG_RUNTIME_DIR="$run/runtime" HOME="$run" GSETTINGS_BACKEND=memory
# The shell's state starts afresh in $run, not in the test's home.
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$run/system-bus"
PATH="$(dirname "$program"):$PATH"
export XDG_DATA_DIRS="$run/data:/usr/share" PATH
# As it starts, the shell forks to start the input method and runs a script
# callback in the copy before it executes the program; under load that copy
# can deadlock on a lock another of the shell's threads held as it forked,
# and the shell then hangs waiting for it. A shell that has not started its
# XWayland within 30 s, or does not answer its Introspect interface within
# 20 s more, is ended and started again, twice at most.
attempt=1
while :; do
    display=lexicram-shell-$attempt log="$run/shell-$attempt.log"
    gnome-shell --wayland --headless --virtual-monitor 1280x1024 --wayland-display "$display" \
        >"$log" 2>&1 &
    shell=$!
    if answers_within 'grep -qs "Using public X11 display" "$log" && [ -S "$XDG_RUNTIME_DIR/$display" ]' \
        "$shell" 30; then
        /usr/bin/python3 "$here/windows-in-gnome-shell.py" --answers 20 && break
    elif ! kill -0 "$shell" 2>/dev/null; then
        tail -n 20 "$log"
        fail "GNOME Shell ended before it answered (its log's last lines above)"
    fi
    if [ $attempt -ge 3 ]; then
        tail -n 20 "$log"
        fail "GNOME Shell did not answer in $attempt starts (the last one's log's last lines above)"
    fi
    echo "GNOME Shell hung as it started (start $attempt); starting it again"
    end "$shell"
    rm -f "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*
    attempt=$((attempt + 1))
done
x_display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\),.*/\1/p' "$log" | head -n 1)
for x_authority in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do break; done

# The script starts the same program as a Wayland client and as an X11
# client of XWayland, and stops both.
/usr/bin/python3 "$here/windows-in-gnome-shell.py" "$(basename "$desktop_file")" "$program" \
    "$display" "$x_display" "$x_authority" "$run"
