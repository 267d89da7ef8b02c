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
# How long a server the tests start (a bus, the screen reader) may take to
# answer on a loaded machine; it answers in a second or two when idle.
SERVER_SECONDS = 30
# How long the program may take for one step of a test (a start, a page
# shown, an answer compared) on a loaded machine; idle, it takes well under
# a second.
STEP_SECONDS = 30
# How long a call on the accessibility bus may wait for the program's answer
# (at-spi's own 0.8 s runs out on a loaded machine, and a press whose answer
# came late cannot be told from one not taken), and for a program that is
# still starting.
CALL_SECONDS = 15
# The role names the scripts use are at-spi2-core 2.46's; 2.56 renamed one.
RENAMED_ROLES = {"button": "push button"}
# The roles the main window has on the bus: a frame, as Qt 6.4 gives it, or
# a filler, as Qt 6.8 does.
WINDOW_ROLES = ("frame", "filler")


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


def unless_gone(lookup):
    """What lookup() gives, or None when an object it reads has left the
    bus: a window, box or control that closes between a listing and a read
    is not there, which is what a test waiting for it to close waits for."""
    from gi.repository import GLib

    try:
        return lookup()
    # The bus answers "No such object path", or that the application no
    # longer exists; the client library says a gone object has none of the
    # interfaces it is asked for.
    except (GLib.Error, NotImplementedError):
        return None


def wait_for(what, found, seconds=STEP_SECONDS):
    """Polls until found() gives something, and returns it; fails after the
    given time. An object found() reads that left the bus meanwhile counts
    as not found yet."""
    end = time.monotonic() + seconds
    while True:
        # It looks once more when the time has run out while it slept, or
        # while the look before took it: at least once, at or after the end.
        out_of_time = time.monotonic() >= end
        result = unless_gone(found)
        if result:
            return result
        if out_of_time:
            fail(what)
        time.sleep(0.05)


def send_keys(keys):
    """Sends the keys through xdotool: one command, a list of them, or None."""
    for command in ([keys] if keys and isinstance(keys[0], str) else keys or []):
        subprocess.run(["xdotool", *command], check=True)


def settled(refresh, expect, seconds=STEP_SECONDS, poll=0.05):
    """Refreshes and asks the expectation until it gives something, and gives
    it still 0.3 s later: whatever comes straight after belongs to the same
    step. Returns what it gave, or None when the time ran out."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        refresh()
        if unless_gone(expect):
            time.sleep(0.3)
            refresh()
            found = unless_gone(expect)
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


def _atspi():
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    return Atspi


def last_lines(path, count=20):
    """The end of a server's log, to show why it did not answer."""
    try:
        with open(path, errors="replace") as log:
            return "".join(log.readlines()[-count:]) or "(its log is empty)\n"
    except OSError:
        return "(no log)\n"


def start_accessibility_bus():
    """The accessibility bus on the session bus, once its registry answers
    there; its launcher, to be stopped."""
    import tempfile

    from gi.repository import Gio, GLib

    log = tempfile.NamedTemporaryFile("w", prefix="at-spi-bus-", suffix=".log")
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], stdout=log,
                                stderr=subprocess.STDOUT)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def registry_answers():
        # Not started by the session bus: that would be a launcher of its own.
        address = session.call_sync(
            "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
            GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000, None).unpack()[0]
        bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        try:
            bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                          "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "ChildCount")),
                          GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 2000, None)
        finally:
            bus.close_sync(None)
        return True

    end = time.monotonic() + SERVER_SECONDS
    while time.monotonic() < end and launcher.poll() is None:
        if unless_gone(registry_answers):
            log.close()
            _atspi().set_timeout(CALL_SECONDS * 1000, SERVER_SECONDS * 1000)
            return launcher
        time.sleep(0.1)
    status = launcher.poll()
    launcher.kill()
    launcher.wait()
    ended = f" (its launcher ended with status {status})" if status is not None else ""
    skip(f"the accessibility bus did not answer within {SERVER_SECONDS} s{ended}; the"
         f" launcher's last lines:\n{last_lines(log.name)}")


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


def role_of(accessible):
    """The accessible's role by the name the scripts use, whichever
    at-spi2-core names it; None for a child the bus no longer gives."""
    if accessible is None:
        return None
    role = accessible.get_role_name()
    return RENAMED_ROLES.get(role, role)


def role_name_on_bus(role):
    """What this at-spi2-core calls a role the scripts name by its older
    name, as a screen reader says it ("push button" is "button" on 2.56)."""
    Atspi = _atspi()
    for value in Atspi.Role.__enum_values__.values():
        name = Atspi.role_get_name(value)
        if RENAMED_ROLES.get(name, name) == role:
            return name
    return role


def is_main_window(accessible):
    """The accessible is the program's main window."""
    return (accessible is not None and accessible.get_name() == MAIN_WINDOW
            and role_of(accessible) in WINDOW_ROLES)


def find(root, role, name=None):
    """The first control below root of that role, and of that name if given;
    None also when root or a control on the way has left the bus."""
    import pyatspi

    def matches(accessible):
        return (accessible is not None and role_of(accessible) == role
                and (name is None or accessible.name == name))

    return unless_gone(lambda: pyatspi.utils.findDescendant(root, matches))


def text_of(accessible):
    """The accessible's text; None when it has left the bus."""
    def read():
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    return unless_gone(read)


def protocol_object(interface):
    """A pattern of an object of that interface in a Wayland client's
    WAYLAND_DEBUG lines: libwayland 1.21 writes wl_buffer@33, 1.23
    wl_buffer#33."""
    return interface + r"[@#]\d+"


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


def start_private_sound_server(folder):
    """A PulseAudio server of the test's own with one null sink, its socket in
    XDG_RUNTIME_DIR; returns the server, to be stopped, and what its clients
    need to know. A server that does not answer is named as such."""
    script = os.path.join(folder, "server.pa")
    with open(script, "w") as file:
        file.write("load-module module-native-protocol-unix auth-anonymous=1\n"
                   "load-module module-null-sink sink_name=out\n"
                   "set-default-sink out\n")
    environment = dict(os.environ, HOME=folder)
    environment.pop("PULSE_SERVER", None)
    log = os.path.join(folder, "pulseaudio.log")
    # Runs as root too (CI does); it only warns then.
    with open(log, "w") as output:
        server = subprocess.Popen(
            ["pulseaudio", "-n", "-F", script, "--exit-idle-time=-1", "--daemonize=no",
             "--log-target=stderr"], env=environment, stdout=output, stderr=subprocess.STDOUT)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")
    clients = {"PULSE_SERVER": "unix:" + socket, "PULSE_COOKIE": os.path.join(folder, "cookie")}

    def answers():
        return subprocess.run(["pactl", "info"], env=dict(os.environ, **clients),
                              stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL).returncode == 0

    end = time.monotonic() + SERVER_SECONDS
    while server.poll() is None and not answers() and time.monotonic() < end:
        time.sleep(0.1)
    if server.poll() is not None or not answers():
        status = server.poll()
        server.kill()
        server.wait()
        ended = f" (it ended with status {status})" if status is not None else ""
        skip(f"pulseaudio did not answer within {SERVER_SECONDS} s{ended}; its log's last"
             f" lines:\n{last_lines(log)}")
    return server, clients


def send_window_manager_close():
    """Alt+F4 on the focused window: the window manager (openbox) closes it
    as its title bar's close button does, with WM_DELETE_WINDOW."""
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)


# --- the bus through at-spi's own client library, as the scripts that press
# through it read it; an object that left the bus has no state, text or
# children ---

def atspi():
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    return Atspi


def has_state(accessible, state):
    try:
        return accessible.get_state_set().contains(state)
    except Exception:  # gone from the bus
        return False


def usable(accessible):
    Atspi = atspi()
    return has_state(accessible, Atspi.StateType.SENSITIVE) and has_state(
        accessible, Atspi.StateType.SHOWING)


def applications_of(process_id):
    """The applications of that process on the bus: one may be more than one
    (GTK's own, when Qt's GTK platform theme loads it, beside Qt's)."""
    found = []
    for application in children(atspi().get_desktop(0)):
        try:
            if application.get_process_id() == process_id:
                found.append(application)
        except Exception:  # gone from the bus
            continue
    return found


def do_action(accessible, name):
    """Runs the named action; False when the control does not offer it now
    (a disabled button offers none)."""
    try:
        Action = atspi().Action
        for index in range(Action.get_n_actions(accessible)):
            if Action.get_action_name(accessible, index) == name:
                return Action.do_action(accessible, index)
    except Exception:
        pass
    return False


def atspi_text(accessible):
    """The accessible's text, through the Text interface: at-spi2-core 2.56's
    accessible has a get_text of its own, which gives the interface."""
    try:
        return atspi().Text.get_text(accessible, 0, -1)
    except Exception:
        return None


def children(accessible):
    """The children the bus gives (one that left it as it was listed is
    None, and left out)."""
    try:
        found = [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]
    except Exception:
        return []
    return [child for child in found if child is not None]


def descendants(accessible):
    found = []
    for child in children(accessible):
        found.append(child)
        found.extend(descendants(child))
    return found
