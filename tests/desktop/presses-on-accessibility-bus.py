#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Presses that come through the accessibility bus, as a screen reader's or a
switch-access tool's "activate" does, with a real sound server playing the
cues: every command must still run to its end before the next one starts.

- Whole quizzes of five questions pressed as fast as the window allows: each
  press sent as soon as its control is usable, in half of the quizzes twice
  in a row (the second as soon as the first was taken), each quiz with its
  own number of right verdicts. Every quiz must end with the finished box and
  "Questions left: 0", each question must come with its number and show the
  answer to the word it asks, so that every verdict counted once; after a
  program's quizzes, the Graph page's chart must tell every finished quiz's
  counts as they were pressed, the last first. Several programs run side by
  side, so that twenty quizzes take the time of a few.
- Add Word To List pressed while Load List's question box is open does
  nothing; pressed during the Compare! cue, it adds its word once, and the
  quiz goes on as it was.

    presses-on-accessibility-bus.py [--wayland] PROGRAM

The presses are the bus's own: actions and editable text, no keyboard or
mouse, so the driver runs wherever the accessibility bus does. Without
--wayland it runs on an X display with a window manager (run-on-desktop.sh
gives one) and starts its own session bus and PulseAudio server. With
--wayland it runs as a client of a compositor, in the session bus, runtime
folder and sound server that run-on-wayland.sh gives; with no X display the
programs can only be Wayland clients. Either way it starts its own
accessibility bus. Exit status 0 when everything ended as it should, 1 when
not, 77 (skipped) when the bus or the sound server cannot start here, unless
CI is set: a CI run must not skip it.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

from desktop_session import (STEP_SECONDS, applications_of, atspi, atspi_text, children,
                             descendants, do_action, fail, has_state, is_main_window,
                             require_accessibility_client, role_of, run_in_private_session, skip,
                             start_accessibility_bus, start_private_sound_server, unless_gone,
                             usable, write_list)

# The client library marks its names of actions as deprecated, in favour of
# a function its bindings do not reach.
warnings.filterwarnings("ignore", category=DeprecationWarning, module=__name__)

PROGRAMS = 4
QUIZZES_EACH = 5
QUESTIONS = 5
WORDS = {"cat": "feline", "dog": "canine", "owl": "bird", "fox": "vixen", "bee": "insect"}
WORD_OF_DEFINITION = {definition: word for word, definition in WORDS.items()}
# What the answer box's description says before the word a question asks.
QUESTION_OF_QUESTIONS = "Question {} of {}: Define this word as accurately as possible: "
# How long the program may take for one step: a quiz of cues plays in
# seconds, on a loaded machine in more.
STEP_BOUND = STEP_SECONDS






def sound_clients(clients):
    """The process ids of the sound server's clients."""
    listing = subprocess.run(["pactl", "list", "clients"], env=dict(os.environ, **clients),
                             capture_output=True, text=True).stdout
    return {line.split("=", 1)[1].strip().strip('"') for line in listing.splitlines()
            if "application.process.id" in line}


# --- the bus, through the accessibility client library ---







def taken(accessible):
    """A pressed button shows pressed until its click has been delivered."""
    return not has_state(accessible, atspi().StateType.PRESSED)










def described(accessible):
    try:
        return f"{role_of(accessible)} {accessible.get_name()!r}"
    except Exception:
        return "(gone)"


class Program:
    """One program on the bus, with the controls of its window."""

    def __init__(self, number, process):
        self.number = number
        self.process = process
        self.application = None
        self.window = None
        self.controls = {}
        # The right and wrong verdicts of each quiz pressed to its end.
        self.finished = []

    def find_on_bus(self):
        for application in applications_of(self.process.pid):
            window = next((w for w in children(application) if is_main_window(w)), None)
            if not window:
                return False
            self.application = application
            self.window = window
            for control in descendants(window):
                key = (role_of(control), control.get_name())
                self.controls.setdefault(key, control)
            return True
        return False

    def windows(self):
        """The program's windows on screen (a file dialog stays on the bus
        while it is hidden)."""
        return [w for w in children(self.application) if has_state(w, atspi().StateType.SHOWING)]

    def control(self, role, name):
        try:
            return self.controls[(role, name)]
        except KeyError:
            fail(f"program {self.number}: no {role} {name!r} on the bus")

    def button(self, name):
        return self.control("push button", name)

    def box(self, caption, text):
        """The message box of that caption and text, with its buttons by name,
        or None while it is not open."""
        for window in self.windows():
            if window.get_name() != caption:
                continue
            inside = descendants(window)
            if any(role_of(c) == "label" and c.get_name() == text for c in inside):
                return {c.get_name(): c for c in inside if role_of(c) == "push button"}
        return None

    def file_dialog(self):
        """The open dialog's name field and buttons, or None while it is not open."""
        for window in self.windows():
            if role_of(window) != "dialog":
                continue
            inside = descendants(window)
            fields = [c for c in inside if role_of(c) == "text"
                      and c.get_name() == "File name:"]
            if fields:
                buttons = {c.get_name(): c for c in inside if role_of(c) == "push button"}
                return fields[0], buttons
        return None

    def only_main_window(self):
        windows = self.windows()
        return len(windows) == 1 and is_main_window(windows[0])

    def only_control(self, role):
        found = [control for (r, _), control in self.controls.items() if r == role]
        if len(found) != 1:
            fail(f"program {self.number}: {len(found)} controls of the role {role} on the bus")
        return found[0]

    def counter(self):
        """The text of the Quiz page's counter."""
        for control in descendants(self.window):
            name = control.get_name() or ""
            if role_of(control) == "label" and name.lower().startswith("questions left"):
                return name
        return None

    def state(self):
        """What a failure report shows of the Quiz page."""
        if self.process.poll() is not None:
            return f"the program ended with status {self.process.returncode}"
        if not self.controls:
            return "the window is not on the bus"
        names = ("Load Word List", "Start Test", "Compare!", "CORRECT", "WRONG")
        return ", ".join(
            [f"{n} {'usable' if usable(self.button(n)) else 'not usable'}" for n in names] +
            [f"counter {self.counter()!r}",
             f"expected answer {atspi_text(self.control('text', 'Expected answer'))!r}",
             f"windows {[described(w) for w in self.windows()]}"])


class Wait:
    """What a driver of a program waits for: holds() returns what it found,
    or something false while it does not hold yet."""

    def __init__(self, program, what, holds, seconds=STEP_BOUND):
        self.program = program
        self.what = what
        self.holds = holds
        self.seconds = seconds

    def failure(self):
        state = unless_gone(self.program.state) or "its window left the bus"
        return f"program {self.program.number}: {self.what}; {state}"


def run_side_by_side(drivers):
    """Runs the drivers, generators that yield what they wait for and get
    what was found, each as soon as its wait holds."""
    waiting = {}

    def advance(driver, found):
        try:
            wait = driver.send(found)
        except StopIteration:
            waiting.pop(driver, None)
            return
        waiting[driver] = (wait, time.monotonic() + wait.seconds)

    for driver in drivers:
        advance(driver, None)
    while waiting:
        moved = False
        for driver, (wait, deadline) in list(waiting.items()):
            found = unless_gone(wait.holds)
            if found:
                advance(driver, found)
                moved = True
            elif time.monotonic() > deadline:
                fail(wait.failure())
        if not moved:
            time.sleep(0.001)


def press(program, control, twice=False):
    """Presses the control as soon as it is usable; twice: again as soon as
    the first press was taken, whether the control is usable then or not.
    Each press is taken before the next one is sent: a click comes on a
    timer of the window's, which may let two presses sent at once change
    places."""
    what = described(control)
    yield Wait(program, f"{what} did not become usable", lambda: usable(control))
    for sent in range(2 if twice else 1):
        if not do_action(control, "Press"):
            if sent == 0:
                state = unless_gone(program.state) or "its window left the bus"
                fail(f"program {program.number}: {what} did not take the press; {state}")
            return
        yield Wait(program, f"{what} never took the press", lambda: taken(control))


def load_list(program, list_path, twice):
    yield from press(program, program.button("Load Word List"), twice)
    name_field, buttons = yield Wait(program, "the open dialog did not open", program.file_dialog)
    name_field.set_text_contents(list_path)
    if not do_action(buttons["Open"], "Press"):
        fail(f"program {program.number}: the open dialog's Open took no press")
    yield Wait(program, "the list did not load",
               lambda: usable(program.button("Start Test")) and program.only_main_window())


def finished_box(program):
    return program.box("Information", "You have finished your quiz!")


def close_finished_box(program, buttons):
    do_action(buttons["OK"], "Press")
    yield Wait(program, "the finished box did not close", program.only_main_window)


def verdicts(program, quiz):
    """Which of the quiz's questions, in the order asked, are judged right:
    (program + quiz) % 6 of them, so that no two quizzes of a program give
    the same counts, spread over the quiz as its number has them."""
    rights = (program.number + quiz) % (QUESTIONS + 1)
    return [(question + quiz) % QUESTIONS < rights for question in range(QUESTIONS)]


def whole_quizzes(program, list_path, quizzes):
    """Quizzes of five questions, each press as soon as the window allows."""
    yield from press(program, program.control("page tab", "Quiz page"))
    expected_answer = program.control("text", "Expected answer")
    answer_box = program.control("text", "Your answer")
    spin = program.only_control("spin button")
    for quiz in range(1, quizzes + 1):
        twice = quiz % 2 == 0
        where = f"quiz {quiz}{' (every press twice)' if twice else ''}"
        yield from load_list(program, list_path, twice)
        spin.set_current_value(QUESTIONS)
        yield from press(program, program.button("Start Test"), twice)
        asked = []
        judged = verdicts(program, quiz)
        for question in range(1, QUESTIONS + 1):
            yield from press(program, program.button("Compare!"), twice)
            prefix = QUESTION_OF_QUESTIONS.format(question, QUESTIONS)

            # The answer box tells the question's number and word once the
            # question's steps are done; then Compare! shows the answer and
            # makes the verdicts usable. Read in that order, each reading is
            # at least as late as the one before.
            def revealed():
                description = answer_box.get_description()
                if not description.startswith(prefix):
                    return None
                answer = atspi_text(expected_answer)
                return answer and usable(program.button("CORRECT")) and (
                    description[len(prefix):], answer)

            word, answer = yield Wait(
                program, f"{where}: question {question} was not revealed", revealed)
            if WORDS.get(word) != answer:
                fail(f"program {program.number}, {where}: question {question} asks {word!r}"
                     f" and shows the answer {answer!r}")
            if word in asked:
                fail(f"program {program.number}, {where}: {word!r} was asked twice")
            asked.append(word)
            right = judged[question - 1]
            yield from press(program, program.button("CORRECT" if right else "WRONG"), twice)
        buttons = yield Wait(program, f"{where}: no finished box after the last verdict",
                             lambda: finished_box(program))
        if program.counter() != "Questions left: 0":
            fail(f"program {program.number}, {where}: the finished quiz's counter reads"
                 f" {program.counter()!r}")
        yield from close_finished_box(program, buttons)
        program.finished.append((sum(judged), QUESTIONS - sum(judged)))
        print(f"ok: program {program.number}, {where}: {QUESTIONS} questions, each judged once,"
              " the finished box, \"Questions left: 0\"", flush=True)


# The most quizzes the chart's words tell one by one, the last ones.
QUIZZES_TOLD_ONE_BY_ONE = 5


def results_in_words(finished):
    """What the chart tells a screen reader of these quizzes' counts: the
    last quiz, the number and totals of all, the last few one by one."""
    if not finished:
        return "No quiz finished yet."
    counts = [f"{right} right, {wrong} wrong" for right, wrong in finished]
    words = f"Last quiz: {counts[-1]}. "
    if len(counts) == 1:
        return words + "1 quiz in all."
    words += (f"{len(counts)} quizzes in all, {sum(right for right, _ in finished)} right"
              f" and {sum(wrong for _, wrong in finished)} wrong")
    told = min(len(counts), QUIZZES_TOLD_ONE_BY_ONE)
    words += f"; the last {told}: " if told < len(counts) else ": "
    return words + "; ".join(
        f"quiz {number}: {counts[number - 1]}"
        for number in range(len(counts), len(counts) - told, -1)) + "."


def chart_tells_results(program):
    """The Graph page's chart, as a screen reader learns of it, gives the
    counts of every quiz the program finished."""
    yield from press(program, program.control("page tab", "Graph"))

    def chart():
        found = [c for c in descendants(program.window)
                 if role_of(c) == "chart" and c.get_name() == "Results"]
        return found and has_state(found[0], atspi().StateType.SHOWING) and found[0]

    found = yield Wait(program, "the Graph page shows no chart \"Results\"", chart)
    expected = results_in_words(program.finished)
    if found.get_description() != expected:
        fail(f"program {program.number}: the chart is described as"
             f" {found.get_description()!r}, not {expected!r}")
    print(f"ok: program {program.number}: the chart tells the counts of its"
          f" {len(program.finished)} quizzes", flush=True)


def list_rows(program):
    return program.control("list", "Word list").get_child_count()


def add_word_during_box_and_cue(program, list_path):
    """Add Word To List pressed while Load List's question box is open, then
    during the Compare! cue of a quiz of one question."""
    number = program.number
    add_word = program.button("Add Word To List")
    program.control("text", "Word").set_text_contents("gnu")
    program.control("text", "Definition").set_text_contents("antelope")

    yield from press(program, program.button("Load List"))
    question = yield Wait(program, "Load List asked nothing",
                          lambda: program.box("Confirm", "Do you want to save the current list?"))
    yield from press(program, add_word)
    do_action(question["No"], "Press")
    _, buttons = yield Wait(program, "Load List opened no open dialog", program.file_dialog)
    do_action(buttons["Cancel"], "Press")
    yield Wait(program, "the open dialog did not close", program.only_main_window)
    if list_rows(program) != 0:
        fail(f"program {number}: Add Word To List pressed while the question box was open"
             f" added to the list ({list_rows(program)} entries)")
    print("ok: Add Word To List pressed while Load List's question box is open does nothing",
          flush=True)

    yield from press(program, program.control("page tab", "Quiz page"))
    yield from load_list(program, list_path, twice=False)
    yield from press(program, program.button("Start Test"))
    expected_answer = program.control("text", "Expected answer")
    yield Wait(program, "the question did not show",
               lambda: atspi_text(expected_answer) == "" and not usable(program.button("CORRECT")))
    yield from press(program, program.button("Compare!"))
    # Compare! shows the answer right before its cue; the page changes and
    # the press come while it plays.
    yield Wait(program, "Compare! showed no answer",
               lambda: atspi_text(expected_answer) in WORD_OF_DEFINITION)
    yield from press(program, program.control("page tab", "Enter page"))
    yield from press(program, add_word)
    yield Wait(program, "the list did not grow", lambda: list_rows(program) > 0)
    yield from press(program, program.control("page tab", "Quiz page"))
    if list_rows(program) != 1:
        fail(f"program {number}: one press of Add Word To List during the Compare! cue added"
             f" {list_rows(program)} entries")
    if atspi_text(expected_answer) not in WORD_OF_DEFINITION or not usable(
            program.button("CORRECT")):
        fail(f"program {number}: the quiz did not stay revealed; {program.state()}")
    yield from press(program, program.button("CORRECT"))
    buttons = yield Wait(program, "the quiz of one question did not end",
                         lambda: finished_box(program))
    yield from close_finished_box(program, buttons)
    program.finished.append((1, 0))
    print("ok: Add Word To List pressed during the Compare! cue adds its word once",
          flush=True)


def drive(program, list_path, first):
    yield Wait(program, "the window is not on the bus", program.find_on_bus)
    if first:
        yield from add_word_during_box_and_cue(program, list_path)
    yield from whole_quizzes(program, list_path, QUIZZES_EACH)
    yield from chart_tells_results(program)


def session_sound_server():
    """What the clients of the Wayland session's sound server need to know."""
    if not os.environ.get("WAYLAND_DISPLAY") or os.environ.get("DISPLAY"):
        fail("with --wayland, run it as a Wayland client alone (run-on-wayland.sh)")
    if not os.environ.get("PULSE_SERVER"):
        fail("with --wayland, run it where the session has a sound server (run-on-wayland.sh)")
    return {"PULSE_SERVER": os.environ["PULSE_SERVER"]}


def main():
    arguments = sys.argv[1:]
    wayland = arguments[:1] == ["--wayland"]
    if wayland:
        arguments = arguments[1:]
    if len(arguments) != 1:
        fail("usage: presses-on-accessibility-bus.py [--wayland] PROGRAM")
    if wayland:
        if not shutil.which("pactl"):
            skip("pactl is not installed")
        require_accessibility_client()
    else:
        run_in_private_session(tools=("pulseaudio", "pactl"))

    server = None
    launcher = None
    programs = []
    with tempfile.TemporaryDirectory() as folder:
        try:
            if wayland:
                sound = session_sound_server()
                launcher = start_accessibility_bus()
            else:
                # The buses' and the sound server's sockets.
                runtime = os.path.join(folder, "runtime")
                os.mkdir(runtime, 0o700)
                os.environ["XDG_RUNTIME_DIR"] = runtime
                launcher = start_accessibility_bus()
                server, sound = start_private_sound_server(folder)
            list_path = os.path.join(folder, "animals.lst")
            write_list(list_path, WORDS)
            environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **sound)
            for number in range(1, PROGRAMS + 1):
                process = subprocess.Popen([os.path.abspath(arguments[0])], cwd=folder,
                                           env=environment)
                programs.append(Program(number, process))
            run_side_by_side([drive(p, list_path, p.number == 1) for p in programs])

            playing = sound_clients(sound)
            for program in programs:
                if program.process.poll() is not None:
                    fail(f"program {program.number} ended with status {program.process.poll()}")
                if str(program.process.pid) not in playing:
                    fail(f"program {program.number} played no cue to the sound server")
        finally:
            for program in programs:
                if program.process.poll() is None:
                    program.process.kill()
                    program.process.wait()
            if server:
                server.kill()
                server.wait()
            if launcher:
                launcher.terminate()
                launcher.wait()
    print(f"PASSED: {PROGRAMS * QUIZZES_EACH} quizzes", flush=True)


if __name__ == "__main__":
    main()
