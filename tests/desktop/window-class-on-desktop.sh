#!/bin/sh
# SPDX-License-Identifier: MIT
# The program's window on an X display, as the desktop sees it: its WM_CLASS
# names the desktop file's StartupWMClass, which is the desktop file's own
# name (the Wayland app_id), so the desktop matches the window to its launcher
# on X11 too; and the window carries the program's own icon.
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
"$program" >"$run/out.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -rf "$run"' EXIT
window=$(timeout 30 xdotool search --sync --pid "$pid" --name "The LEXICRAM by Orvandel" | head -n 1)
[ -n "$window" ] || { cat "$run/out.log"; fail "the window did not show within 30 s"; }

# WM_CLASS(STRING) = "instance", "class"
seen=$(xprop -id "$window" WM_CLASS)
echo "$seen"
instance=$(echo "$seen" | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)", .*/\1/p')
[ "$instance" = "$wm_class" ] || fail "WM_CLASS does not name '$wm_class' as its instance"
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)" ||
    fail "the window does not carry the program's 32 x 32 icon"
echo "PASSED"
