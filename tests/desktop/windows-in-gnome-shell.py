#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Asks GNOME Shell, through its Introspect interface, which application
each of the program's two windows belongs to (one a Wayland client, one an
X11 client): both must belong to the desktop file's application.

    windows-in-gnome-shell.py --answers SECONDS
    windows-in-gnome-shell.py DESKTOP_FILE_ID PROGRAM WAYLAND_DISPLAY X_DISPLAY X_AUTHORITY FOLDER

Run by windows-in-gnome-shell.sh, in the shell's session bus. The shell
answers only a caller that owns a desktop portal's name, so it takes one.
With --answers it waits until the shell answers, and exits 1 when it has
not within that time. Otherwise it starts the program twice, as a client of
each kind, with their output in FOLDER (shown when a window does not come),
checks their windows and stops them.
"""

import os
import subprocess
import sys
import time

from gi.repository import Gio, GLib

MAIN_WINDOW = "The LEXICRAM by Orvandel"
PORTAL = "org.freedesktop.impl.portal.desktop.gtk"
CLIENT_TYPES = {0: "Wayland", 1: "X11"}
# How long the program may take to open its window on a loaded machine.
WINDOW_SECONDS = 60


class Shell:
    def __init__(self):
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                           "org.freedesktop.DBus", "RequestName",
                           GLib.Variant("(su)", (PORTAL, 4)), GLib.VariantType("(u)"),
                           Gio.DBusCallFlags.NONE, -1, None)

    def windows(self):
        """Every window the shell knows, or None while it is still starting
        its interfaces, or does not answer."""
        try:
            return self.bus.call_sync("org.gnome.Shell", "/org/gnome/Shell/Introspect",
                                      "org.gnome.Shell.Introspect", "GetWindows", None,
                                      GLib.VariantType("(a{ta{sv}})"),
                                      Gio.DBusCallFlags.NONE, 2000, None).unpack()[0]
        except GLib.Error:
            return None

    def program_windows(self):
        """The program's windows by their kind of client."""
        return {CLIENT_TYPES.get(w.get("client-type"), "other"): w
                for w in (self.windows() or {}).values() if w.get("title") == MAIN_WINDOW}


def start_programs(program, wayland_display, x_display, x_authority, folder):
    """The program as a Wayland client and as an X11 client, each writing to
    its log in the folder."""
    wayland = dict(os.environ, WAYLAND_DISPLAY=wayland_display)
    x11 = dict(os.environ, DISPLAY=x_display, XAUTHORITY=x_authority, QT_QPA_PLATFORM="xcb")
    started = []
    for kind, environment in (("Wayland", wayland), ("X11", x11)):
        with open(log_of(folder, kind), "w") as log:
            started.append(subprocess.Popen([program], env=environment, stdout=log,
                                            stderr=subprocess.STDOUT))
    return started


def stop_programs(started):
    for process in started:
        process.terminate()
    for process in started:
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def log_of(folder, kind):
    return os.path.join(folder, f"{kind.lower()}.log")


def wait_for_answer(seconds):
    shell = Shell()
    end = time.monotonic() + seconds
    while shell.windows() is None:
        if time.monotonic() > end:
            sys.exit(1)
        time.sleep(0.2)


def check_windows(desktop_id, program, wayland_display, x_display, x_authority, folder):
    shell = Shell()
    started = start_programs(program, wayland_display, x_display, x_authority, folder)
    try:
        end = time.monotonic() + WINDOW_SECONDS
        seen = shell.program_windows()
        while set(seen) != set(CLIENT_TYPES.values()) and time.monotonic() < end:
            time.sleep(0.2)
            seen = shell.program_windows()
    finally:
        stop_programs(started)
    failed = False
    for kind in CLIENT_TYPES.values():
        window = seen.get(kind)
        if window is None:
            print(f"FAILED: no {kind} window of the program within {WINDOW_SECONDS} s",
                  flush=True)
            with open(log_of(folder, kind), errors="replace") as log:
                print(f"the {kind} program's output:\n{log.read()}", flush=True)
            failed = True
            continue
        print(f"{kind} window: wm-class {window.get('wm-class')!r}, app {window.get('app-id')!r}")
        if window.get("app-id") != desktop_id:
            print(f"FAILED: the {kind} window belongs to {window.get('app-id')!r},"
                  f" not to {desktop_id!r}", flush=True)
            failed = True
    if failed:
        sys.exit(1)
    print("PASSED", flush=True)


def main():
    if sys.argv[1] == "--answers":
        wait_for_answer(float(sys.argv[2]))
    else:
        check_windows(*sys.argv[1:7])


if __name__ == "__main__":
    main()
