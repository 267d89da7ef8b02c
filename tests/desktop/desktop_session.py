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


def start_private_sound_server(folder):
    """A PulseAudio server of the test's own with one null sink, its socket in
    XDG_RUNTIME_DIR; returns the server, to be stopped, and what its clients
    need to know. Skips the test when it does not start."""
    script = os.path.join(folder, "server.pa")
    with open(script, "w") as file:
        file.write("load-module module-native-protocol-unix auth-anonymous=1\n"
                   "load-module module-null-sink sink_name=out\n"
                   "set-default-sink out\n")
    environment = dict(os.environ, HOME=folder)
    environment.pop("PULSE_SERVER", None)
    # Runs as root too (CI does); it only warns then.
    server = subprocess.Popen(
        ["pulseaudio", "-n", "-F", script, "--exit-idle-time=-1", "--daemonize=no",
         "--log-target=stderr"], env=environment, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "pulse", "native")
    end = time.monotonic() + 10
    while time.monotonic() < end and server.poll() is None and not os.path.exists(socket):
        time.sleep(0.05)
    if server.poll() is not None or not os.path.exists(socket):
        server.kill()
        server.wait()
        skip("pulseaudio did not start")
    clients = {"PULSE_SERVER": "unix:" + socket, "PULSE_COOKIE": os.path.join(folder, "cookie")}
    return server, clients


def send_window_manager_close():
    """Alt+F4 on the focused window: the window manager (openbox) closes it
    as its title bar's close button does, with WM_DELETE_WINDOW."""
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)
