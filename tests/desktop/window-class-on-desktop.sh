#!/bin/sh
# SPDX-License-Identifier: MIT
# The program's window on an X display, as the desktop sees it: its WM_CLASS
# names the desktop file's StartupWMClass, which is the desktop file's own
# name (the Wayland app_id), so the desktop matches the window to its launcher
# on X11 too; the window carries the program's own icon; a -name or
# RESOURCE_NAME of the user's own takes the instance's place; and no child
# program the window starts inherits a name the user did not give.
#   window-class-on-desktop.sh PROGRAM DESKTOP_FILE   (run-on-desktop.sh gives the display)
set -u
program=$1 desktop_file=$2
. "$(dirname "$0")/desktop-session.sh"
require_tools xdotool xprop
fail() { echo "FAILED: $*"; exit 1; }

id=$(basename "$desktop_file" .desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_file")
[ "$wm_class" = "$id" ] || fail "StartupWMClass is '$wm_class', not the desktop file's name '$id'"

run=$(mktemp -d)
pid=
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$run"' EXIT

# Without a session bus, the D-Bus library starts dbus-launch to find one: a
# child program of the window's, here one of the test's own that writes down
# the environment it got.
mkdir "$run/bin"
cat >"$run/bin/dbus-launch" <<'CHILD'
#!/bin/sh
env >"$CHILD_ENVIRONMENT.$$"
exit 1
CHILD
chmod +x "$run/bin/dbus-launch"

# start_program NAME ARGS...: starts the program (run NAME), sets $pid and
# $window, and $child to the environment file of its first child program.
start_program() {
    name=$1
    shift
    (unset DBUS_SESSION_BUS_ADDRESS
     CHILD_ENVIRONMENT="$run/$name.env" PATH="$run/bin:$PATH" exec "$program" "$@") \
        >"$run/$name.log" 2>&1 &
    pid=$!
    # The window may take 30 s to show on a loaded machine.
    window=$(timeout 30 xdotool search --sync --pid "$pid" --name "The LEXICRAM by Orvandel" |
        head -n 1)
    [ -n "$window" ] || { cat "$run/$name.log"; fail "$name: the window did not show within 30 s"; }
    child=
    for _ in $(seq 100); do
        child=$(ls "$run/$name.env."* 2>/dev/null | head -n 1)
        [ -n "$child" ] && break
        sleep 0.1
    done
    [ -n "$child" ] || fail "$name: the program started no dbus-launch within 10 s"
}

stop_program() {
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    pid=
}

# instance_of WINDOW: WM_CLASS(STRING) = "instance", "class"
instance_of() {
    xprop -id "$1" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", .*/\1/p'
}

start_program plain
seen=$(xprop -id "$window" WM_CLASS)
echo "$seen"
[ "$(instance_of "$window")" = "$wm_class" ] || fail "WM_CLASS does not name '$wm_class' as its instance"
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)" ||
    fail "the window does not carry the program's 32 x 32 icon"
! grep -q '^RESOURCE_NAME=' "$child" || fail "the program's child inherited $(grep '^RESOURCE_NAME=' "$child")"
stop_program

# A name of the user's own wins, and reaches the children only as the user gave it.
start_program option -name mine
[ "$(instance_of "$window")" = mine ] || fail "-name mine: the instance is '$(instance_of "$window")'"
! grep -q '^RESOURCE_NAME=' "$child" || fail "-name mine: the child inherited $(grep '^RESOURCE_NAME=' "$child")"
stop_program

RESOURCE_NAME=theirs start_program variable
[ "$(instance_of "$window")" = theirs ] ||
    fail "RESOURCE_NAME=theirs: the instance is '$(instance_of "$window")'"
grep -qx 'RESOURCE_NAME=theirs' "$child" || fail "RESOURCE_NAME=theirs did not reach the child as it was"
stop_program
echo "PASSED"
