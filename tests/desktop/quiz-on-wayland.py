#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as a native Wayland client: it chooses the Wayland platform
by itself, tells the compositor its desktop file's name as its app_id,
prints nothing on stderr, maps its window with its frame and is on the
accessibility bus (within 30 seconds, however loaded the machine); every
page shows, the Graph page loads the chart module, and a quiz of three
questions, from Load Word List through the file dialog to the finished box,
is done through the accessibility bus alone (actions and editable text: a
Wayland session has no way to fake keys).

    quiz-on-wayland.py PROGRAM DESKTOP_FILE

Runs as a client of a compositor (run-on-wayland.sh gives one), in a session
bus, where it starts its own accessibility bus. Exit status 0 when every
check holds, 1 when not, 77 (skipped) when the bus cannot start here, unless
CI is set: a CI run must not skip it.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from desktop_session import (MAIN_WINDOW, STEP_SECONDS, fail, find, is_main_window, ok,
                             protocol_object, require_accessibility_client, role_of,
                             start_accessibility_bus, text_of, wait_for, write_list)

# How long the start may take on a loaded machine (idle, it takes under a
# second; the start-up benchmarks measure it).
START_SECONDS = STEP_SECONDS
WORDS = {"cat": "feline", "dog": "canine", "owl": "bird", "fox": "vixen"}
# What WAYLAND_DEBUG=client writes: one line per request or event, after its
# time stamp.
PROTOCOL_LINE = re.compile(r"^\[\s*\d+\.\d+\] ")


class Program:
    """The program under test, its stderr kept in a file."""

    def __init__(self, path, folder):
        self.stderr_path = os.path.join(folder, "stderr.log")
        self.stderr = open(self.stderr_path, "w")
        environment = dict(os.environ, WAYLAND_DEBUG="client",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([os.path.abspath(path)], cwd=folder, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=self.stderr)
        self.started = time.monotonic()

    def stderr_lines(self):
        with open(self.stderr_path, errors="replace") as log:
            return log.read().splitlines()

    def protocol(self):
        return [line for line in self.stderr_lines() if PROTOCOL_LINE.match(line)]

    def other_lines(self):
        return [line for line in self.stderr_lines() if not PROTOCOL_LINE.match(line)]

    def maps(self):
        with open(f"/proc/{self.process.pid}/maps") as maps:
            return maps.read()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()
        self.stderr.close()


def application():
    import pyatspi

    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            for window in app:
                if window is not None and is_main_window(window):
                    return app, window
        except Exception:  # an application leaving the bus as it is asked
            continue
    return None


def showing(accessible):
    import pyatspi

    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def enabled(accessible):
    import pyatspi

    return accessible.getState().contains(pyatspi.STATE_ENABLED)


def press(accessible):
    """Runs the control's own action, as a screen reader's "activate" does."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"{role_of(accessible)} {accessible.name!r} has no press action: {names}")
    action.doAction(names.index("Press"))


def type_into(accessible, text):
    accessible.queryEditableText().setTextContents(text)


def check_start(program, app_id):
    found = wait_for(f"the window {MAIN_WINDOW!r} was not on the accessibility bus within"
                     f" {START_SECONDS} s", application, START_SECONDS)
    ok(f"on the accessibility bus after {time.monotonic() - program.started:.1f} s")

    def mapped():
        # The window maps with its first committed buffer.
        lines = program.protocol()
        attach = re.compile(r"\.attach\(" + protocol_object("wl_buffer"))
        attached = [i for i, line in enumerate(lines) if attach.search(line)]
        return attached and any(".commit()" in line for line in lines[attached[0]:])

    wait_for(f"the window did not map within {START_SECONDS} s", mapped,
             START_SECONDS - (time.monotonic() - program.started))
    ok(f"mapped after {time.monotonic() - program.started:.1f} s")

    lines = program.protocol()
    # A Wayland client at all: the X platform would write no protocol.
    new_surface = re.compile(r"-> " + protocol_object("xdg_wm_base") + r"\.get_xdg_surface\(")
    if not any(new_surface.search(line) for line in lines):
        fail("the program did not open its window as a Wayland client (platform not wayland)")
    ok("the platform is wayland")
    app_ids = re.findall(protocol_object("xdg_toplevel") + r'\.set_app_id\("([^"]*)"\)',
                         "\n".join(lines))
    if app_ids != [app_id]:
        fail(f"the toplevel's app_id is {app_ids}, not [{app_id!r}]")
    ok(f"the app_id is {app_id!r}")

    # This compositor draws no frames: the program draws its own around its
    # client area, title bar and buttons included, and its surface is larger.
    import pyatspi

    client = found[1].queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    sizes = re.findall(protocol_object("xdg_surface")
                       + r"\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)", "\n".join(lines))
    if not sizes or int(sizes[-1][1]) < client.height + 20:
        fail(f"the window has no frame: its surface is {sizes[-1:]} for a client area of"
             f" {client.width} x {client.height}")
    ok(f"the window has its frame: {' x '.join(sizes[-1])} around {client.width} x {client.height}")
    return found


def check_pages(program, window):
    tabs = find(window, "page tab list")
    pages = [tab for tab in tabs if tab is not None and role_of(tab) == "page tab"]
    # Each page by a control that only it holds.
    shows = {"Enter page": ("push button", "Add Word To List"),
             "Quiz page": ("push button", "Load Word List"),
             "Information": ("text", "Help"),
             "Graph": ("chart", "Results")}
    names = [page.name for page in pages]
    if names != list(shows):
        fail(f"the pages are {names}, not {list(shows)}")
    for page in reversed(pages):
        press(page)
        wait_for(f"the {page.name} page did not show",
                 lambda: find(window, "page tab list").name == page.name)
        control = find(window, *shows[page.name])
        wait_for(f"{shows[page.name]} of the {page.name} page is not showing",
                 lambda: showing(control))
        ok(f"the page {page.name!r} shows")
        if page.name == "Information":
            help_text = text_of(control) or ""
            if not help_text.startswith("W E L C O M E"):
                fail(f"the Information page's text begins {help_text[:20]!r}")
        if page.name == "Graph":
            wait_for("the chart module was not loaded for the Graph page",
                     lambda: "lexicram_chart" in program.maps())
            ok("the chart module is loaded")
    return pages


def dialog_of(app, role):
    """The window of that role on show; the program keeps its file dialogs
    after they close."""
    for window in app:
        if window is not None and role_of(window) == role and showing(window):
            return window
    return None


def quiz(app, window, pages, list_path):
    press(pages[1])
    wait_for("the Quiz page did not show", lambda: find(window, "page tab list").name
             == "Quiz page")
    press(find(window, "push button", "Load Word List"))
    dialog = wait_for("no file dialog opened", lambda: dialog_of(app, "dialog"))
    name_field = wait_for("the file dialog has no name field",
                          lambda: find(dialog, "text", "File name:"))
    type_into(name_field, list_path)
    press(find(dialog, "push button", "Open"))
    start = find(window, "push button", "Start Test")
    wait_for("the list was not loaded: Start Test stays disabled",
             lambda: dialog_of(app, "dialog") is None and enabled(start))
    ok("the list is loaded through the file dialog")

    count = find(window, "spin button", "Number of questions")
    count.queryValue().currentValue = 3.0
    wait_for("the number of questions did not become 3",
             lambda: count.queryValue().currentValue == 3.0)
    press(start)

    answer = find(window, "text", "Your answer")
    asked = []
    for question in (1, 2, 3):
        prefix = f"Question {question} of 3: Define this word as accurately as possible: "
        description = wait_for(f"question {question} was not shown",
                               lambda: answer.description.startswith(prefix)
                               and answer.description)
        word = description[len(prefix):]
        if word not in WORDS or word in asked:
            fail(f"question {question} asks {word!r} (asked before: {asked})")
        asked.append(word)
        type_into(answer, "my answer")
        compare = find(window, "push button", "Compare!")
        press(compare)
        expected_box = find(window, "text", "Expected answer")
        wait_for(f"Compare! did not show {WORDS[word]!r}",
                 lambda: text_of(expected_box) == WORDS[word])
        correct = find(window, "push button", "CORRECT")
        wait_for("CORRECT was not enabled", lambda: enabled(correct))
        press(correct)
        ok(f"question {question} of 3 ({word!r}) answered")

    box = wait_for("the finished box did not show", lambda: dialog_of(app, "alert"))
    if not find(box, "label", "You have finished your quiz!"):
        fail("the box at the end does not say \"You have finished your quiz!\"")
    ok("the finished box shows")
    press(find(box, "push button", "OK"))
    wait_for("the finished box did not close", lambda: dialog_of(app, "alert") is None)


def main():
    if len(sys.argv) != 3:
        fail("usage: quiz-on-wayland.py PROGRAM DESKTOP_FILE")
    if not os.environ.get("WAYLAND_DISPLAY") or os.environ.get("DISPLAY"):
        fail("run it as a Wayland client alone (run-on-wayland.sh)")
    require_accessibility_client()
    app_id = os.path.basename(sys.argv[2]).removesuffix(".desktop")

    launcher = start_accessibility_bus()
    program = None
    with tempfile.TemporaryDirectory() as folder:
        try:
            list_path = os.path.join(folder, "animals.lst")
            write_list(list_path, WORDS)
            program = Program(sys.argv[1], folder)
            app, window = check_start(program, app_id)
            pages = check_pages(program, window)
            quiz(app, window, pages, list_path)
            if program.process.poll() is not None:
                fail(f"the program ended with status {program.process.returncode}")
            other = program.other_lines()
            if other:
                fail("the program wrote on stderr:\n  " + "\n  ".join(other))
            ok("nothing on stderr")
        finally:
            if program:
                program.stop()
            launcher.terminate()
            launcher.wait()
    print("PASSED", flush=True)


if __name__ == "__main__":
    main()
