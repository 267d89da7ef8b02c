#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Asks GNOME Shell, through its Introspect interface, which application
each of the program's two windows belongs to (one a Wayland client, one an
X11 client): both must belong to the desktop file's application.

    windows-in-gnome-shell.py DESKTOP_FILE_ID

Run by windows-in-gnome-shell.sh, in the shell's session bus. The shell
answers only a caller that owns a desktop portal's name, so it takes one.
"""

import sys
import time

from gi.repository import Gio, GLib

MAIN_WINDOW = "The LEXICRAM by Orvandel"
PORTAL = "org.freedesktop.impl.portal.desktop.gtk"
CLIENT_TYPES = {0: "Wayland", 1: "X11"}


def main():
    desktop_id = sys.argv[1]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "RequestName", GLib.Variant("(su)", (PORTAL, 4)), GLib.VariantType("(u)"),
                  Gio.DBusCallFlags.NONE, -1, None)

    def windows():
        """The program's windows by their kind of client; none while the
        shell is still starting its interfaces."""
        try:
            found = bus.call_sync("org.gnome.Shell", "/org/gnome/Shell/Introspect",
                                  "org.gnome.Shell.Introspect", "GetWindows", None,
                                  GLib.VariantType("(a{ta{sv}})"), Gio.DBusCallFlags.NONE, -1,
                                  None).unpack()[0]
        except GLib.Error:
            return {}
        return {CLIENT_TYPES.get(w.get("client-type"), "other"): w for w in found.values()
                if w.get("title") == MAIN_WINDOW}

    end = time.monotonic() + 20
    seen = windows()
    while set(seen) != set(CLIENT_TYPES.values()) and time.monotonic() < end:
        time.sleep(0.2)
        seen = windows()
    failed = False
    for kind in CLIENT_TYPES.values():
        window = seen.get(kind)
        if window is None:
            print(f"FAILED: no {kind} window of the program within 20 s", flush=True)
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


if __name__ == "__main__":
    main()
