# SPDX-License-Identifier: MIT
"""What the desktop test scripts share: their verdicts, a session bus and an
accessibility bus of their own, the word lists they quiz on, and the
accessibility bus seen as a screen reader or an automation tool sees it."""

import os
import shutil
import subprocess
import sys
import time

PRIVATE_SESSION = "LEXICRAM_PRIVATE_SESSION_BUS"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
MAIN_WINDOW = "The LEXICRAM by Orvandel"


def skip(reason):
    if os.environ.get("CI"):
        fail(f"{reason} (a CI run must not skip this test)")
    print(f"SKIPPED: {reason}", flush=True)
    sys.exit(77)


def fail(reason):
    print(f"FAILED: {reason}", flush=True)
    sys.exit(1)


def ok(what):
    print(f"ok: {what}", flush=True)


def wait_for(what, found, seconds=10):
    """Polls until found() gives something, and returns it; fails after the
    given time."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = found()
        if result:
            return result
        time.sleep(0.05)
    fail(what)


def send_keys(keys):
    """Sends the keys through xdotool: one command, a list of them, or None."""
    for command in ([keys] if keys and isinstance(keys[0], str) else keys or []):
        subprocess.run(["xdotool", *command], check=True)


def settled(refresh, expect, seconds=10, poll=0.05):
    """Refreshes and asks the expectation until it gives something, and gives
    it still 0.3 s later: whatever comes straight after belongs to the same
    step. Returns what it gave, or None when the time ran out."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        refresh()
        if expect():
            time.sleep(0.3)
            refresh()
            found = expect()
            if found:
                return found
        time.sleep(poll)
    return None


def require_accessibility_client():
    """Skips the test where the bus launcher or the client library is missing."""
    if not os.access(BUS_LAUNCHER, os.X_OK):
        skip(f"{BUS_LAUNCHER} is not installed (at-spi2-core)")
    try:
        import gi

        gi.require_version("Atspi", "2.0")
        import pyatspi  # noqa: F401 (connects to no bus before it is used)
    except (ImportError, ValueError) as error:
        skip(f"the accessibility client library is missing (python3-pyatspi): {error}")


def run_in_private_session(tools=(), programs=()):
    """Runs the calling script again in a session bus of its own, unless it
    runs in one already; skips the test where a tool on PATH or a program at
    its path is missing."""
    if os.environ.get(PRIVATE_SESSION) == "1":
        return
    for tool in ("dbus-run-session", *tools):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    for program, package in programs:
        if not os.access(program, os.X_OK):
            skip(f"{program} is not installed ({package})")
    require_accessibility_client()
    os.environ[PRIVATE_SESSION] = "1"
    command = [sys.executable, os.path.abspath(sys.argv[0]), *sys.argv[1:]]
    os.execvp("dbus-run-session", ["dbus-run-session", "--", *command])


def start_accessibility_bus():
    """The accessibility bus on the session bus; its launcher, to be stopped."""
    from gi.repository import Gio, GLib

    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"])
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned():
        return session.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)),
            GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]

    end = time.monotonic() + 10
    while time.monotonic() < end and launcher.poll() is None:
        if owned():
            return launcher
        time.sleep(0.1)
    launcher.kill()
    skip("the accessibility bus did not start")


def write_list(path, words):
    """A word list file of these words and definitions, in UTF-8."""
    with open(path, "wb") as file:
        for word, definition in words.items():
            file.write(f"{word}\r\n{definition}\r\n".encode())


def key_names(text):
    """The text's characters as xdotool's key names, to be sent as keys (its
    "type" sends a newline as a key the program does not take for Return)."""
    names = {"/": "slash", ".": "period", "_": "underscore", "-": "minus"}
    return [names.get(c, c) for c in text]


def find(root, role, name=None):
    """The first control below root of that role, and of that name if given."""
    import pyatspi

    def matches(accessible):
        return (accessible is not None and accessible.getRoleName() == role
                and (name is None or accessible.name == name))

    return pyatspi.utils.findDescendant(root, matches)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


class Screen:
    """A picture of the X screen: its width, height and pixels as (red,
    green, blue)."""

    def __init__(self, width, height, stride, data):
        self.width, self.height, self.stride, self.data = width, height, stride, data

    def pixel(self, x, y):
        # 32 bits a pixel, blue first (the server's order on this machine).
        at = y * self.stride + x * 4
        return self.data[at + 2], self.data[at + 1], self.data[at]

    def same_as(self, other):
        return self.data == other.data


def read_screen():
    """The screen as it is now, read from the file the X server keeps it in
    (SCREEN_FILE=1 run-on-desktop.sh): an X Window Dump of 24 bits a pixel."""
    import struct

    path = os.environ.get("DESKTOP_SCREEN_FILE")
    if not path:
        fail("the screen is not kept in a file: run it with SCREEN_FILE=1 run-on-desktop.sh")
    with open(path, "rb") as dump:
        data = dump.read()
    (header_size, _version, _format, depth, width, height, _xoffset, byte_order, _unit,
     _bit_order, _pad, bits_per_pixel, stride, _class, red_mask, _green_mask, blue_mask,
     _bits_per_rgb, _entries, colours) = struct.unpack(">20I", data[:80])
    if (depth, bits_per_pixel, byte_order, red_mask, blue_mask) != (24, 32, 0, 0xFF0000, 0xFF):
        fail(f"the screen's file holds a picture of a kind not read here: depth {depth},"
             f" {bits_per_pixel} bits a pixel, byte order {byte_order}")
    start = header_size + colours * 12
    return Screen(width, height, stride, data[start:start + stride * height])


def write_png(screen, path, left=0, top=0, right=None, bottom=None):
    """Writes a part of the screen (the whole of it by default) as a PNG file."""
    import struct
    import zlib

    right = screen.width if right is None else right
    bottom = screen.height if bottom is None else bottom
    rows = bytearray()
    for y in range(top, bottom):
        rows.append(0)
        for x in range(left, right):
            rows.extend(screen.pixel(x, y))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", right - left, bottom - top, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                   + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) + chunk(b"IEND", b""))
