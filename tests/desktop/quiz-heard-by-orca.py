#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A whole quiz of three questions and a look at the Graph page, done with
the keyboard alone while Debian's screen reader, Orca, listens, checked
against what Orca says: the lines "SPEECH OUTPUT: '...'" of its debug
output. Orca presents focus moves reliably; what it cannot present is never
heard, so this test hears what a blind learner hears.

    quiz-heard-by-orca.py PROGRAM

Runs on an X display with a window manager (run-on-desktop.sh gives one);
starts its own session bus, accessibility bus and Orca, in a home folder of
its own (LEXICRAM_ORCA_DEBUG_FILE names a file to keep Orca's debug
output in). Orca turns the accessibility bus on itself, and the program is
started as a user starts it, with no setting that would. Exit status 0 when
everything was heard as it should be, 1 when not, 77 (skipped) when Orca or
the bus cannot start here, unless CI is set: a CI run must not skip it.
"""

import os
import re
import subprocess
import sys
import tempfile
import time

from desktop_session import (SERVER_SECONDS, STEP_SECONDS, fail, key_names, last_lines,
                             role_name_on_bus, run_in_private_session, send_keys, settled, skip,
                             start_accessibility_bus, write_list)

ORCA = "/usr/bin/orca"
# Orca is started again when it does not answer: a start on a loaded
# machine may hang.
STARTS = 2

# Three words, so that each is asked; a definition longer than the expected
# answer box's first line must be heard whole.
WORDS = {"cat": "a small domesticated carnivorous mammal with soft fur, a short snout and"
                " retractable claws, kept as a pet or for catching mice",
         "dog": "canine", "owl": "bird"}
INSTRUCTION = "Define this word as accurately as possible:"

# Starts Orca (the program named by its second argument) with its debug
# output in the file named by its first. Orca writes that file through a
# block buffer, so it is opened here line buffered and handed to Orca's debug
# module. Orca also refuses to start while any other process of this user is
# named orca, and names itself so; another test's Orca, or a user's, is none
# of this one's business, so this Orca neither looks for others nor takes
# their name. (run_path hands back a copy of the program's globals: its
# functions are patched through their own.)
ORCA_LAUNCHER = """
import runpy, sys
from orca import debug
orca = runpy.run_path(sys.argv[2], run_name="orca_launcher")
main = orca["main"]
main.__globals__["otherOrcas"] = lambda: []
main.__globals__["setProcessName"] = lambda name: False
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = [sys.argv[2]]
sys.exit(main())
"""

# Orca's log of an utterance: its text, then the voice's settings. Orca 43
# writes a blank before the settings of an echo of a key the user pressed, or
# of a character, and none before those of speech; Orca 48 writes one before
# both, and its speech follows its line "SPEECH: Speak".
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?( ?)(?:\{.*\})?$")
SPEAK = re.compile(r" - SPEECH: Speak\b")
# The lines of Orca's speech module that come between "SPEECH: Speak" and
# what it says.
SPEECH_LINE = re.compile(r" - SPEECH: ")


class Orca:
    """Orca running, and what it has said, one utterance a line."""

    def __init__(self, folder):
        self.log_path = os.environ.get("LEXICRAM_ORCA_DEBUG_FILE") or os.path.join(
            folder, "orca-debug.out")
        self.step_start = 0
        self.echoes_start = 0
        self.errors_path = os.path.join(folder, "orca.err")
        self.errors = None
        self.process = None
        # Orca answers once it has said it is on: it listens to the bus then.
        # (what Orca said of the program is in said, echoes of keys left out)
        for start in range(1, STARTS + 1):
            self.start()
            end = time.monotonic() + SERVER_SECONDS
            while time.monotonic() < end and self.process.poll() is None:
                self.read()
                if any("Screen reader on" in u for u in self.said):
                    return
                time.sleep(0.1)
            status = self.process.poll()
            self.stop()
            if start < STARTS:
                print(f"Orca did not answer in start {start}; starting it again", flush=True)
        how = (f"ended with status {status} before it answered" if status is not None
               else f"did not answer (say \"Screen reader on\") within {SERVER_SECONDS} s")
        skip(f"Orca {how} in {STARTS} starts; the last one's debug output ends:\n{self.tail()}"
             f"and its error output:\n{last_lines(self.errors_path)}")

    def start(self):
        # A debug file left from an earlier run or start would be read
        # before Orca empties it.
        if os.path.exists(self.log_path):
            os.remove(self.log_path)
        self.log = None
        self.partial = ""
        self.speaking = False  # what Orca writes now is speech (Orca 48)
        self.said = []
        self.with_echoes = []
        self.errors = open(self.errors_path, "w")
        self.process = subprocess.Popen(
            [sys.executable, "-c", ORCA_LAUNCHER, self.log_path, ORCA],
            stdout=subprocess.DEVNULL, stderr=self.errors)

    def read(self):
        if self.log is None:
            if not os.path.exists(self.log_path):
                return
            self.log = open(self.log_path, encoding="utf-8", errors="replace")
        lines = (self.partial + self.log.read()).split("\n")
        self.partial = lines.pop()  # not yet ended
        for line in lines:
            spoken = SPOKEN.search(line)
            if not spoken:
                if SPEAK.search(line):
                    self.speaking = True
                elif not SPEECH_LINE.search(line):
                    self.speaking = False
                continue
            echo = bool(spoken.group(2)) and not self.speaking
            self.with_echoes.append(("echo: " if echo else "") + spoken.group(1))
            if not echo:
                self.said.append(spoken.group(1))

    def tail(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                return "".join(log.readlines()[-40:])
        except OSError:
            return "(no debug output)"

    def since_step(self):
        return self.said[self.step_start:]

    def transcript(self, said=None):
        return "\n".join(f"  {u!r}" for u in (self.since_step() if said is None else said)) \
            or "  nothing"

    def step(self, what, keys, expect, seconds=STEP_SECONDS):
        """Sends the keys (one xdotool command, a list of them, or None),
        then waits until what Orca said since holds the expectation, which
        returns what it found; fails with the step's transcript otherwise."""
        self.read()
        self.step_start = len(self.said)
        self.echoes_start = len(self.with_echoes)
        send_keys(keys)
        found = settled(self.read, lambda: expect(self.since_step()), seconds)
        if not found:
            fail(f"{what}\nOrca said since the previous step, with its echoes of the keys:\n"
                 + self.transcript(self.with_echoes[self.echoes_start:]))
        print(f"ok: {what}\n{self.transcript()}", flush=True)
        return found

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.log:
            self.log.close()
            self.log = None
        if self.errors:
            self.errors.close()
            self.errors = None


def said(*parts):
    """Some utterance holds every part."""
    def expect(utterances):
        return next((u for u in utterances if all(p in u for p in parts)), None)
    return expect


def said_in_turn(*utterances):
    """These utterances were said, in this order (others may come between);
    a tuple in their place is any one of its utterances."""
    choices = [u if isinstance(u, tuple) else (u,) for u in utterances]

    def expect(heard):
        at = 0
        for utterance in heard:
            if at < len(choices) and utterance in choices[at]:
                at += 1
        return heard if at == len(choices) else None
    return expect


def typed_then_return(text):
    """The text's keys, and Return a second later: keys reach the program
    only once Orca has seen them, late when Orca is busy."""
    return [["key", "--delay", "40", *key_names(text)], ["sleep", "1"],
            ["key", "Return"]]


# The window as Orca says it: Orca 48 leaves out the full stop after its role,
# and says its name alone when it tells it as the focus's new ancestor, not as
# a window that became active (as when it learns of a closed box's going only
# once the box has left the bus).
WINDOW = ("The LEXICRAM by Orvandel frame.", "The LEXICRAM by Orvandel frame",
          "The LEXICRAM by Orvandel")


def quiz(orca, list_path):
    keys = lambda *k: ["key", "--delay", "100", *k]  # noqa: E731
    # Orca says a role by the bus's name of it.
    button = role_name_on_bus("push button")

    orca.step("the window and the page tab list are announced", None,
              said_in_turn(WINDOW,
                           # Orca 48 says the focused tab list by its selected tab.
                           ("Enter page page tab list.", "Enter page page tab.")))
    orca.step("Ctrl+Shift+Tab: the Graph page's tab", keys("ctrl+shift+Tab"),
              said_in_turn("Graph page tab."))
    orca.step("Tab: the chart, before any quiz", keys("Tab"),
              said_in_turn("Results chart.", "No quiz finished yet."))
    orca.step("Shift+Tab, Ctrl+Tab twice: the Quiz page's tab",
              keys("shift+Tab", "ctrl+Tab", "ctrl+Tab"), said_in_turn("Quiz page page tab."))
    orca.step("Tab: Load Word List", keys("Tab"), said_in_turn(f"Load Word List {button}."))
    orca.step("Space: the file dialog, in its name field", keys("space"),
              said_in_turn("File name: text."))
    # Each of the path's keys waits for Orca's answer before it reaches the
    # program: a busy Orca takes a while over the forty of them.
    orca.step("the path typed, Return: the window is back, on Load Word List",
              typed_then_return(list_path),
              said_in_turn(WINDOW, f"Load Word List {button}."),
              seconds=2 * STEP_SECONDS)
    orca.step("Tab: Start Test", keys("Tab"), said_in_turn(f"Start Test {button}."))
    spin = orca.step("Tab: the number of questions, named once", keys("Tab"),
                     said_in_turn(
                         # Orca 48 says the role before the value.
                         ("Number of questions 1 spin button.",
                          "Number of questions spin button 1."), "From 1 to 1000."))
    if any("OF QUESTIONS" in u for u in spin):
        fail(f"the spin button is named twice:\n{orca.transcript(spin)}")
    # Plain keys: a chord's modifier may reach a busy Orca apart from its key.
    orca.step("3 typed", keys("End", "BackSpace", "3"), said_in_turn("3"))
    orca.step("Shift+Tab: Start Test", keys("shift+Tab"), said_in_turn(f"Start Test {button}."))

    asked = []
    for question, verdict in ((1, "CORRECT"), (2, "WRONG"), (3, "CORRECT")):
        prefix = f"Question {question} of 3: {INSTRUCTION} "
        heard = orca.step(f"Space: question {question} of 3 in the answer box, the instruction"
                          " once", keys("space"),
                          lambda h: said_in_turn("Your answer text.")(h) if said(prefix)(h) else None)
        if sum(u.count(INSTRUCTION) for u in heard) != 1:
            fail(f"the instruction was not said once:\n{orca.transcript(heard)}")
        word = next(u for u in heard if u.startswith(prefix))[len(prefix):].rstrip(".")
        if word not in WORDS or word in asked:
            fail(f"{word!r} is not a word of the list, or was asked before")
        asked.append(word)

        orca.step("an answer typed, Shift+Tab: Compare!",
                  [["type", "--delay", "40", "my answer"], keys("shift+Tab")],
                  said_in_turn(f"Compare! {button}."))
        answer = WORDS[word] + "."
        heard = orca.step(f"Space on Compare!: the expected answer {answer!r}, once",
                          keys("space"),
                          said_in_turn("Expected answer read only text.", answer))
        if heard.count(answer) != 1:
            fail(f"the expected answer was not said once:\n{orca.transcript(heard)}")
        orca.step("Tab: CORRECT, told as an action", keys("Tab"),
                  said_in_turn(f"CORRECT {button}.", "Grade your answer as right."))
        if verdict == "WRONG":
            orca.step("Tab: WRONG, told as an action", keys("Tab"),
                      said_in_turn(f"WRONG {button}.", "Grade your answer as wrong."))

    orca.step("Space: the finished box", keys("space"),
              said_in_turn("alert Information.", "You have finished your quiz!",
                           f"OK {button}."))
    orca.step("Space closes it: the window is back, on Load Word List", keys("space"),
              said_in_turn(WINDOW, f"Load Word List {button}."))
    orca.step("Ctrl+Tab twice: the Graph page, its chart tells the last quiz",
              keys("ctrl+Tab", "ctrl+Tab"),
              said_in_turn("Results chart.", "Last quiz: 2 right, 1 wrong. 1 quiz in all."))


def check_the_whole_quiz(orca):
    """Nothing said twice in a row, no unnamed container."""
    orca.read()
    for before, after in zip(orca.said, orca.said[1:]):
        if before == after:
            fail(f"{after!r} was said twice in a row:\n{orca.transcript(orca.said)}")
    if any("layered pane" in u for u in orca.said):
        fail(f"'layered pane' was said:\n{orca.transcript(orca.said)}")
    print("ok: nothing was said twice in a row, nor 'layered pane'", flush=True)


def main():
    if len(sys.argv) != 2:
        fail("usage: quiz-heard-by-orca.py PROGRAM")
    run_in_private_session(tools=("xdotool",), programs=((ORCA, "orca"),))

    with tempfile.TemporaryDirectory() as folder:
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "runtime")
        os.mkdir(home)
        os.mkdir(runtime, 0o700)
        os.environ.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=f"{home}/.config",
                          XDG_DATA_HOME=f"{home}/.local/share", XDG_CACHE_HOME=f"{home}/.cache",
                          GSETTINGS_BACKEND="memory",
                          # No speech server: Orca logs what it would say all the same.
                          SPEECHD_CMD="/bin/false")
        os.environ.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        launcher = start_accessibility_bus()
        orca = None
        program = None
        try:
            os.mkdir(os.path.join(folder, "lists"))
            list_path = os.path.join(folder, "lists", "animals.lst")
            write_list(list_path, WORDS)
            orca = Orca(folder)
            program = subprocess.Popen([os.path.abspath(sys.argv[1])], cwd=folder)
            quiz(orca, list_path)
            check_the_whole_quiz(orca)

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
            if orca:
                orca.stop()
            launcher.terminate()
            launcher.wait()
    print("PASSED", flush=True)


if __name__ == "__main__":
    main()
