#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Closing and pressing around the cues, from three channels at once: the
keyboard (xdotool), the window manager's close (Alt+F4, which openbox turns
into WM_DELETE_WINDOW as a title bar's close button does) and the
accessibility bus (its actions, as an assistive tool presses), with a real
sound server playing the cues.

- Save List pressed through the bus during the close cue opens no box, and
  Start Test pressed then starts no quiz: the program ends with 0, after the
  close cue.
- During the Compare! cue, Tab and Space on the keyboard (CORRECT) and, 0.15 s
  later, WRONG through the bus: CORRECT counts, WRONG (disabled by then)
  does not, and the quiz goes on to its second question; the chart then
  tells "2 right, 0 wrong".
- The window manager's close near the end of the Compare! cue (0.45 s into
  it, and on either side of its end), several times: the program ends every
  time.

    closes-and-presses-in-order.py PROGRAM

Run it on an X display with a window manager (run-on-desktop.sh gives one);
it starts its own session bus, accessibility bus and PulseAudio server, and
the programs one after the other, each with the keyboard's focus. Exit status
0 when everything ended as it should, 1 when not, 77 (skipped) when a tool,
the bus or the sound server is missing here, unless CI is set.
"""

import os
import subprocess
import sys
import tempfile
import time
import wave
import warnings

from desktop_session import (MAIN_WINDOW, STEP_SECONDS, applications_of, atspi, atspi_text,
                             children, descendants, do_action, fail, has_state, ok,
                             run_in_private_session, send_window_manager_close,
                             start_accessibility_bus, start_private_sound_server, usable,
                             write_list)

# The client library marks its names of actions as deprecated, in favour of
# a function its bindings do not reach.
warnings.filterwarnings("ignore", category=DeprecationWarning, module=__name__)

WORDS = {"cat": "feline", "dog": "canine"}
# Seconds into the Compare! cue, which plays 0.545 s, at which the window
# manager's close is sent: around 0.45 s, where it has been seen lost, and on
# either side of the cue's end, which a loaded machine shifts.
CLOSES_INTO_COMPARE_CUE = (0.45, 0.45, 0.35, 0.5, 0.55)
WRONG_AFTER_KEYS = 0.15
# How long a program may take for one step, and to end once closed, on a
# loaded machine.
STEP_BOUND = STEP_SECONDS
END_BOUND = STEP_SECONDS
BUTTON_ROLES = ("push button", "button")














def role_and_name(accessible):
    try:
        return accessible.get_role_name(), accessible.get_name()
    except Exception:
        return None, None


def wait_until(what, holds, seconds=STEP_BOUND):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = holds()
        if found:
            return found
        time.sleep(0.01)
    fail(what)


class Program:
    """One program, its window on the bus and its controls."""

    def __init__(self, program, folder, environment, what):
        self.what = what
        self.process = subprocess.Popen([program], cwd=folder, env=environment)
        self.application = None
        self.window = wait_until(f"{what}: the window is not on the bus", self.find_window)
        self.controls = {}
        for control in descendants(self.window):
            self.controls.setdefault(role_and_name(control), control)
        # The keyboard's and the window manager's presses go to the window
        # with the focus.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(self.process.pid), "--name", MAIN_WINDOW, "windowactivate", "--sync"],
                       check=True, stdout=subprocess.DEVNULL)

    def find_window(self):
        for application in applications_of(self.process.pid):
            self.application = application
            for window in children(application):
                if role_and_name(window)[1] == MAIN_WINDOW:
                    return window
        return None

    def control(self, roles, name):
        for role in roles:
            if (role, name) in self.controls:
                return self.controls[(role, name)]
        fail(f"{self.what}: no {name!r} on the bus")

    def button(self, name):
        return self.control(BUTTON_ROLES, name)

    def press(self, accessible):
        """Presses it through the bus as soon as it is usable."""
        wait_until(f"{self.what}: {role_and_name(accessible)} did not become usable",
                   lambda: usable(accessible))
        if not do_action(accessible, "Press"):
            fail(f"{self.what}: {role_and_name(accessible)} offers no press")

    def other_windows(self):
        """The program's windows on screen besides its main window. A window
        that leaves the bus between the listing and the reads (the main
        window as the program ends) is not there."""
        windows = []
        for window in children(self.application):
            role, name = role_and_name(window)
            if (role is not None and name != MAIN_WINDOW
                    and has_state(window, atspi().StateType.SHOWING)):
                windows.append((role, name))
        return windows

    def load_list(self, list_path):
        self.press(self.control(("page tab",), "Quiz page"))
        self.press(self.button("Load Word List"))

        def name_field():
            for window in children(self.application):
                fields = [c for c in descendants(window)
                          if role_and_name(c) == ("text", "File name:") and usable(c)]
                if fields:
                    buttons = {role_and_name(c)[1]: c for c in descendants(window)
                               if role_and_name(c)[0] in BUTTON_ROLES}
                    return fields[0], buttons
            return None

        field, buttons = wait_until(f"{self.what}: the open dialog did not open", name_field)
        field.set_text_contents(list_path)
        self.press(buttons["Open"])
        wait_until(f"{self.what}: the list did not load",
                   lambda: usable(self.button("Start Test")) and not self.other_windows())

    def start_quiz(self, questions):
        spins = [c for (role, _), c in self.controls.items() if role == "spin button"]
        spins[0].set_current_value(questions)
        self.press(self.button("Start Test"))
        self.wait_for_question(1, questions)

    def wait_for_question(self, number, questions):
        answer_box = self.control(("text",), "Your answer")
        prefix = f"Question {number} of {questions}:"
        wait_until(f"{self.what}: question {number} was not asked",
                   lambda: answer_box.get_description().startswith(prefix)
                   and usable(self.button("Compare!")))

    def compare(self):
        """Presses Compare! through the bus; its answer is shown right before
        its cue."""
        expected = self.control(("text",), "Expected answer")
        self.press(self.button("Compare!"))
        wait_until(f"{self.what}: Compare! showed no answer",
                   lambda: atspi_text(expected) in WORDS.values())

    def ends_after_close(self, closed, forbidden=lambda: None):
        """The program ends with 0 after the close, and forbidden() gives
        nothing meanwhile."""
        end = closed + END_BOUND
        while self.process.poll() is None:
            if time.monotonic() > end:
                fail(f"{self.what}: still running {END_BOUND} s after the close,"
                     f" with windows {self.other_windows()}")
            seen = forbidden()
            if seen:
                fail(f"{self.what}: {seen}")
            time.sleep(0.01)
        if self.process.returncode != 0:
            fail(f"{self.what}: ended with status {self.process.returncode}")
        return time.monotonic() - closed

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def cue_length(program, name):
    with wave.open(os.path.join(os.path.dirname(program), "cues", name)) as cue:
        return cue.getnframes() / cue.getframerate()


def press_during_close_cue(start, program, list_path, pressed):
    """Closes the window and presses `pressed` through the bus 0.1 s later,
    while the close cue plays: no box opens, no question is asked, and the
    program ends after its close cue."""
    what = f"{pressed} during the close cue"
    running = start(what)
    if pressed == "Start Test":
        running.load_list(list_path)
    answer_box = running.control(("text",), "Your answer")
    button = running.button(pressed)

    def something_started():
        windows = running.other_windows()
        if windows:
            return f"a window opened over the closing one: {windows}"
        try:
            if answer_box.get_description().startswith("Question"):
                return "a question was asked"
        except Exception:
            pass
        return None

    closed = time.monotonic()
    send_window_manager_close()
    time.sleep(0.1)
    running.press(button)
    took = running.ends_after_close(closed, something_started)
    close_cue = cue_length(program, "GD_DEATH.wav")
    if took < close_cue:
        fail(f"{what}: the program ended {took:.2f} s after the close, before its close cue"
             f" of {close_cue:.2f} s had played")
    ok(f"{what}: nothing started, the program ended with 0 after {took:.2f} s")


def keyboard_and_bus_verdicts(start, list_path):
    """CORRECT by the keyboard during the Compare! cue, WRONG through the bus
    0.15 s later: the verdicts run in that order."""
    what = "CORRECT by the keyboard, then WRONG on the bus, during the Compare! cue"
    running = start(what)
    running.load_list(list_path)
    running.start_quiz(2)
    # From the answer box, Shift+Tab reaches Compare!; Compare! takes the
    # focus to the expected answer, from where Tab reaches CORRECT.
    subprocess.run(["xdotool", "key", "shift+Tab", "space", "Tab", "space"], check=True)
    time.sleep(WRONG_AFTER_KEYS)
    running.press(running.button("WRONG"))
    running.wait_for_question(2, 2)
    running.compare()
    running.press(running.button("CORRECT"))

    def finished_box():
        for window in children(running.application):
            if has_state(window, atspi().StateType.SHOWING) and any(
                    role_and_name(c) == ("label", "You have finished your quiz!")
                    for c in descendants(window)):
                return {role_and_name(c)[1]: c for c in descendants(window)
                        if role_and_name(c)[0] in BUTTON_ROLES}
        return None

    buttons = wait_until(f"{what}: the quiz did not finish", finished_box)
    running.press(buttons["OK"])
    wait_until(f"{what}: the finished box did not close", lambda: not running.other_windows())
    running.press(running.control(("page tab",), "Graph"))
    chart = [c for c in descendants(running.window) if role_and_name(c) == ("chart", "Results")]
    if not chart:
        fail(f"{what}: the Graph page shows no chart")
    told = chart[0].get_description()
    if not told.startswith("Last quiz: 2 right, 0 wrong."):
        fail(f"{what}: the chart tells {told!r}, not 2 right and 0 wrong")
    running.stop()
    ok(f"{what}: CORRECT counted, WRONG found disabled, the quiz went on: {told!r}")


def close_into_compare_cue(start, list_path, into):
    what = f"the close {into} s into the Compare! cue"
    running = start(what)
    running.load_list(list_path)
    running.start_quiz(1)
    # Compare! pressed on the keyboard, and the close timed from that press
    # by xdotool itself.
    closed = time.monotonic()
    subprocess.run(["xdotool", "key", "shift+Tab", "space", "sleep", str(into), "key", "alt+F4"],
                   check=True)
    took = running.ends_after_close(closed)
    ok(f"{what}: the program ended with 0 after {took:.2f} s")


def main():
    if len(sys.argv) != 2:
        fail("usage: closes-and-presses-in-order.py PROGRAM")
    program = os.path.abspath(sys.argv[1])
    run_in_private_session(tools=("pulseaudio", "pactl", "xdotool"))
    if not os.environ.get("DISPLAY"):
        fail("run it on an X display with a window manager (run-on-desktop.sh)")

    server = None
    launcher = None
    running = []
    with tempfile.TemporaryDirectory() as folder:
        try:
            runtime = os.path.join(folder, "runtime")
            os.mkdir(runtime, 0o700)
            os.environ["XDG_RUNTIME_DIR"] = runtime
            launcher = start_accessibility_bus()
            server, sound = start_private_sound_server(folder)
            list_path = os.path.join(folder, "animals.lst")
            write_list(list_path, WORDS)
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **sound)

            def start(what):
                running.append(Program(program, folder, environment, what))
                return running[-1]

            press_during_close_cue(start, program, list_path, "Save List")
            press_during_close_cue(start, program, list_path, "Start Test")
            keyboard_and_bus_verdicts(start, list_path)
            for into in CLOSES_INTO_COMPARE_CUE:
                close_into_compare_cue(start, list_path, into)
        finally:
            for program_running in running:
                program_running.stop()
            if server:
                server.kill()
                server.wait()
            if launcher:
                launcher.terminate()
                launcher.wait()
    print("PASSED", flush=True)


if __name__ == "__main__":
    main()
