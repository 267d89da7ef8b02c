#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A whole quiz of three questions done with the keyboard alone, as a screen
reader user does it, checked against what the program tells the
accessibility bus: window activations, focus moves and changes of names,
descriptions and values, the events a screen reader speaks from. The focus
must go straight where it is going: a screen reader speaks every control it
passes on the way.

    quiz-on-accessibility-bus.py PROGRAM

Runs on an X display with a window manager (run-on-desktop.sh gives one);
starts its own session bus and accessibility bus. Exit status 0 when every
step was announced as it should be, 1 when not, 77 (skipped) when the bus
cannot start here, unless CI is set: a CI run must not skip it.
"""

import os
import subprocess
import sys
import tempfile

from desktop_session import (MAIN_WINDOW, STEP_SECONDS, WINDOW_ROLES, fail, key_names, role_of,
                             run_in_private_session, send_keys, settled, start_accessibility_bus,
                             write_list)


# The list the quiz is taken from, and a list of the same file name in the
# folder the open dialog starts in: if the typed path lost its folder, the
# questions would come from that one.
WORDS = {"cat": "feline", "dog": "canine", "owl": "bird", "fox": "vixen", "bee": "insect"}
DECOY_WORDS = {"ant": "worker", "elk": "deer"}


class Listener:
    """What a screen reader hears, one entry per event, with the source's
    name and description read as the event comes (a property change carries
    its object, not the new text)."""

    EVENTS = ("object:state-changed:focused", "object:property-change:accessible-name",
              "object:property-change:accessible-description",
              "object:property-change:accessible-value", "window:activate")

    def __init__(self):
        import pyatspi
        from gi.repository import GLib

        self.context = GLib.MainContext.default()
        self.heard = []
        self.step_start = 0
        pyatspi.Registry.registerEventListener(self.record, *self.EVENTS)

    def record(self, event):
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            return  # a control losing the focus is not spoken
        try:
            source = event.source
            kind = event.type.split(":")
            entry = {"event": "focus" if kind[-1] == "focused" else kind[-1],
                     "role": role_of(source), "name": source.name,
                     "description": source.description,
                     "texts": []}
            if entry["event"] == "activate":
                entry["texts"] = [label.name for label in self.labels_within(source)]
            if entry["event"] == "focus" and entry["role"] == "text":
                entry["text"] = source.queryText().getText(0, -1)
            if entry["event"] == "accessible-value":
                value = source.queryValue()
                entry["value"] = (value.minimumValue, value.maximumValue, value.currentValue)
        except Exception as error:  # the object may be gone already
            entry = {"event": "unreadable", "role": "", "name": str(error), "description": "",
                     "texts": []}
        self.heard.append(entry)

    @staticmethod
    def labels_within(accessible):
        import pyatspi

        return pyatspi.utils.findAllDescendants(
            accessible, lambda a: a.getRole() == pyatspi.ROLE_LABEL)

    def pump(self):
        while self.context.iteration(False):
            pass

    def since_step(self):
        return self.heard[self.step_start:]

    def transcript(self):
        lines = []
        for e in self.since_step():
            line = f"  {e['event']}: {e['role']} {e['name']!r}"
            if e["description"]:
                line += f" ({e['description']!r})"
            if e["texts"]:
                line += f" saying {e['texts']}"
            if "value" in e:
                line += " (minimum, maximum, value) = {}".format(e["value"])
            lines.append(line)
        return "\n".join(lines) or "  nothing"

    def step(self, what, keys, expect, seconds=STEP_SECONDS):
        """Sends the keys (one xdotool command, a list of them, or None),
        then waits until what was heard since holds the expectation, which
        returns what it found; fails with the transcript of the step
        otherwise."""
        self.pump()
        self.step_start = len(self.heard)
        send_keys(keys)
        found = settled(self.pump, lambda: expect(self.since_step()), seconds, poll=0.02)
        if not found:
            fail(f"{what}\nheard since the previous step:\n{self.transcript()}")
        print(f"ok: {what}\n{self.transcript()}", flush=True)
        return found


def last_focus(heard):
    focused = [e for e in heard if e["event"] == "focus"]
    return focused[-1] if focused else None


def focus_on(role, name, description=None):
    def expect(heard):
        focus = last_focus(heard)
        if focus and focus["role"] == role and focus["name"] == name and (
                description is None or description(focus["description"])):
            return focus
        return None
    return expect


def only_focus_on(role, name, expect, also=None):
    """The expectation holds and no focus event of the step names another
    control: the focus went there straight. One more control may be named:
    the one the user is on, as it lets the focus go (a reader says nothing
    of the control it is already on), or the one the focus goes on to."""
    allowed = {(role, name), also}
    def holds(heard):
        if any(e["event"] == "focus" and (e["role"], e["name"]) not in allowed for e in heard):
            return None
        return expect(heard)
    return holds


def value_of(role, name, value):
    """The control told of a change of its value, and reads as given."""
    def expect(heard):
        changes = [e for e in heard if e["event"] == "accessible-value"
                   and e["role"] == role and e["name"] == name]
        return changes[-1] if changes and changes[-1]["value"] == value else None
    return expect


def window_then_focus(window_roles, window_name, role, name, texts=()):
    """The window, of one of those roles, is activated, and then the focus
    lands on the control."""
    def expect(heard):
        windows = [i for i, e in enumerate(heard) if e["event"] == "activate"]
        if not windows:
            return None
        window = heard[windows[-1]]
        if window["role"] not in window_roles or (window_name and window["name"] != window_name):
            return None
        if any(text not in window["texts"] for text in texts):
            return None
        return window if focus_on(role, name)(heard[windows[-1]:]) else None
    return expect


def typed_then_return(text):
    """Each character of the text as a key press, and Return 25 ms after
    the last one, all in one xdotool command (its "type" sends a newline as
    a key the program does not take for Return)."""
    return ["key", "--delay", "25", *key_names(text), "Return"]


def quiz(listener, list_path):
    keys = lambda *k: ["key", "--delay", "60", *k]  # noqa: E731

    listener.step("the window is active, with the focus in it", None,
                  window_then_focus(WINDOW_ROLES, MAIN_WINDOW, "page tab list", "Enter page"))
    listener.step(
        "Ctrl+Tab shows the Quiz page, and the tab list is renamed after it", keys("ctrl+Tab"),
        lambda heard: any(e["event"] == "accessible-name" and e["role"] == "page tab list"
                          and e["name"] == "Quiz page" for e in heard)
        and focus_on("page tab", "Quiz page")(heard))
    listener.step("Tab reaches Load Word List", keys("Tab"),
                  focus_on("push button", "Load Word List"))
    listener.step("Space opens the file dialog, focus in its name field", keys("space"),
                  window_then_focus(("dialog",), None, "text", "File name:"))
    listener.step(
        "the typed full path, Return at once: the first Return opens it, the window is back,"
        " focus on Load Word List",
        typed_then_return(list_path),
        window_then_focus(WINDOW_ROLES, MAIN_WINDOW, "push button", "Load Word List"))
    listener.step("Tab reaches Start Test, enabled by the load", keys("Tab"),
                  focus_on("push button", "Start Test"))
    listener.step("Tab reaches the number of questions", keys("Tab"),
                  focus_on("spin button", "Number of questions"))
    listener.step("3 typed: the spin button reads 3, from 1 to 1000", keys("ctrl+a", "3"),
                  value_of("spin button", "Number of questions", (1.0, 1000.0, 3.0)))
    listener.step("Shift+Tab back to Start Test", keys("shift+Tab"),
                  focus_on("push button", "Start Test"))

    asked = []
    next_keys = keys("space")
    pressed = ("push button", "Start Test")
    for question in (1, 2, 3):
        prefix = f"Question {question} of 3: Define this word as accurately as possible: "
        shown = listener.step(
            f"question {question} of 3 is announced in the focused answer box, the only"
            " control focused on the way", next_keys,
            only_focus_on("text", "Your answer",
                          focus_on("text", "Your answer", lambda d: d.startswith(prefix)),
                          pressed))
        word = shown["description"][len(prefix):]
        if word not in WORDS:
            fail(f"the question {word!r} is not a word of the typed file's list")
        if word in asked:
            fail(f"{word!r} was asked twice")
        asked.append(word)

        listener.step("an answer typed, Shift+Tab reaches Compare!",
                      [["type", "--delay", "25", "my answer"], keys("shift+Tab")],
                      focus_on("push button", "Compare!"))
        expected = WORDS[word]
        listener.step(
            f"Space on Compare! takes the focus straight to the expected answer box, which"
            f" holds {expected!r}", keys("space"),
            only_focus_on("text", "Expected answer",
                          lambda heard: focus_on("text", "Expected answer")(heard)
                          if (last_focus(heard) or {}).get("text") == expected else None,
                          ("push button", "Compare!")))
        listener.step("Tab reaches CORRECT", keys("Tab"), focus_on("push button", "CORRECT"))
        next_keys = keys("space")
        pressed = None

    listener.step("the last verdict takes the focus to Load Word List and shows the finished box,"
                  " focus on its button", next_keys,
                  only_focus_on("push button", "OK",
                                window_then_focus(("alert",), "Information", "push button", "OK",
                                                  texts=["You have finished your quiz!"]),
                                ("push button", "Load Word List")))
    listener.step("Space closes the box: the window is back, focus on Load Word List and nowhere"
                  " else", keys("space"),
                  only_focus_on("push button", "Load Word List",
                                window_then_focus(WINDOW_ROLES, MAIN_WINDOW, "push button",
                                                  "Load Word List")))


def main():
    if len(sys.argv) != 2:
        fail("usage: quiz-on-accessibility-bus.py PROGRAM")
    run_in_private_session(tools=("xdotool",))

    launcher = start_accessibility_bus()
    program = None
    with tempfile.TemporaryDirectory() as folder:
        try:
            os.mkdir(os.path.join(folder, "lists"))
            list_path = os.path.join(folder, "lists", "animals.lst")
            write_list(list_path, WORDS)
            write_list(os.path.join(folder, "animals.lst"), DECOY_WORDS)

            listener = Listener()
            program = subprocess.Popen(
                [os.path.abspath(sys.argv[1])], cwd=folder,
                env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
            quiz(listener, list_path)

            subprocess.run(["xdotool", "key", "alt+F4"], check=True)
            try:
                status = program.wait(timeout=20)
            except subprocess.TimeoutExpired:
                fail("the program did not end after its window was closed")
            if status != 0:
                fail(f"the program ended with status {status}")
        finally:
            if program and program.poll() is None:
                program.kill()
                program.wait()
            launcher.terminate()
            launcher.wait()
    print("PASSED", flush=True)


if __name__ == "__main__":
    main()
