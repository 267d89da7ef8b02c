#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The texts the program draws in colours of its own stay readable whatever
the desktop's colours: the program is started as a GNOME desktop starts it,
with Qt's GTK platform theme, once in each GTK theme (Adwaita, Adwaita's
dark variant, HighContrast and its inverse), and a quiz of one question is
pressed through the accessibility bus. The Quiz page after Compare! and the
Graph page after the quiz are read from the screen, and for each text of a
fixed colour (CORRECT in green, WRONG and the question in red, the chart's
title in navy, its axis labels, tick numbers, legend and bar labels in
black) the contrast of the text against its surroundings (the ratio of WCAG
2) is measured:

- in the light theme the fixed colours are drawn as they are;
- in every other theme each text keeps at least 90 % of its contrast in the
  light theme, or reaches 4.5:1;
- the question stands on a band that stands out from the group around it;
- the chart's bars keep their green and red.

    colours-in-desktop-themes.py PROGRAM

Runs on an X display with a window manager whose screen is kept in a file
(SCREEN_FILE=1 run-on-desktop.sh gives one); starts its own session bus and
accessibility bus. LEXICRAM_SCREENSHOT_DIR=<folder> keeps the pictures there
as PNG files. Exit status 0 when every text is readable, 1 when not, 77
(skipped) when the GTK platform theme, the themes or the bus are missing,
unless CI is set: a CI run must not skip it.
"""

import glob
import os
import subprocess
import sys
import tempfile
import time
import warnings
from collections import Counter

from desktop_session import (MAIN_WINDOW, applications_of, atspi, atspi_text, children, descendants,
                             do_action, fail, has_state, read_screen, run_in_private_session, skip,
                             start_accessibility_bus, usable, wait_for, write_list, write_png)

# The client library marks its names of actions as deprecated, in favour of
# a function its bindings do not reach.
warnings.filterwarnings("ignore", category=DeprecationWarning, module=__name__)

WORDS = {"cat": "feline", "dog": "canine"}
# (name, GTK_THEME); the first is the light theme the others are measured
# against.
THEMES = [("light", "Adwaita"), ("dark", "Adwaita:dark"), ("high contrast", "HighContrast"),
          ("inverse high contrast", "HighContrastInverse")]
GTK_PLATFORM_THEME = "/usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so"
# The role names of Qt 6.4 and of Qt 6.8 on the bus.
WINDOW_ROLES = {"frame", "filler"}
BUTTON_ROLES = {"push button", "button"}

GREEN = (0, 128, 0)
RED = (255, 0, 0)
NAVY = (0, 0, 128)
BLACK = (0, 0, 0)
YELLOW = (255, 255, 128)

# A text keeps this share of its light-theme contrast, or reaches the ratio
# WCAG 2 asks of normal text.
KEPT_SHARE = 0.9
ENOUGH_CONTRAST = 4.5
# The question's band against the group around it: a step the eye sees.
BAND_CONTRAST = 1.1


# How long one step may take: the sanitized build on a busy machine is slow.
STEP_SECONDS = 30


def wait(what, found):
    return wait_for(what, found, STEP_SECONDS)


# --- colours ---

def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(one, other):
    """The contrast ratio of WCAG 2, from 1 to 21."""
    lighter, darker = sorted((luminance(one), luminance(other)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


def hex_of(colour):
    return "#%02x%02x%02x" % colour


class Box:
    """A rectangle of the screen: left, top, right and bottom, the last two
    outside it."""

    def __init__(self, left, top, right, bottom):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom

    def inset(self, by):
        return Box(self.left + by, self.top + by, self.right - by, self.bottom - by)

    def moved(self, dx, dy):
        return Box(self.left + dx, self.top + dy, self.right + dx, self.bottom + dy)

    def __repr__(self):
        return f"({self.left}, {self.top}) to ({self.right}, {self.bottom})"


def pixels(screen, box):
    return [screen.pixel(x, y) for y in range(box.top, box.bottom)
            for x in range(box.left, box.right)]


def bounds_of(screen, box, matches, what):
    """The smallest box around the pixels of the box that match; fails when
    none does."""
    xs, ys = [], []
    for y in range(box.top, box.bottom):
        for x in range(box.left, box.right):
            if matches(screen.pixel(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        fail(f"no {what} found in the light theme's chart at {box}")
    return Box(min(xs), min(ys), max(xs) + 1, max(ys) + 1)


class Reading:
    """A text's surroundings, the colour most of its box has, and the text's
    own colour, the pixel farthest from it in contrast (antialiased edges lie
    between the two)."""

    def __init__(self, screen, box):
        found = pixels(screen, box)
        self.background = Counter(found).most_common(1)[0][0]
        self.text = max(found, key=lambda colour: contrast(colour, self.background))
        self.ratio = contrast(self.text, self.background)
        self.colours = set(found)

    def __str__(self):
        return f"{self.ratio:.2f}:1, {hex_of(self.text)} on {hex_of(self.background)}"


# --- the program on the bus ---











def press(accessible):
    if not do_action(accessible, "Press"):
        fail(f"{accessible.get_role_name()} {accessible.get_name()!r} has no press action")




def box_of(accessible):
    extents = accessible.get_extents(atspi().CoordType.SCREEN)
    return Box(extents.x, extents.y, extents.x + extents.width, extents.y + extents.height)


class Program:
    """The program in one theme, and its controls on the bus."""

    def __init__(self, path, folder, gtk_theme):
        environment = dict(os.environ, XDG_CURRENT_DESKTOP="GNOME", GTK_THEME=gtk_theme,
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # As a desktop starts it: the platform theme and the style its own.
        for chosen in ("QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            environment.pop(chosen, None)
        self.process = subprocess.Popen([os.path.abspath(path)], cwd=folder, env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.application = None
        self.window = wait("the window is not on the accessibility bus", self.find_window)

    def find_window(self):
        for application in applications_of(self.process.pid):
            for window in children(application):
                if window.get_name() == MAIN_WINDOW and window.get_role_name() in WINDOW_ROLES:
                    self.application = application
                    return window
        return None

    def control(self, roles, name, within=None):
        def found():
            for control in descendants(within or self.window):
                if control.get_role_name() in roles and control.get_name() == name:
                    return control
            return None

        return wait(f"no {' or '.join(sorted(roles))} {name!r} on the bus", found)

    def described(self, roles, description):
        def found():
            for control in descendants(self.window):
                if (control.get_role_name() in roles
                        and control.get_description() == description):
                    return control
            return None

        return wait(f"no {' or '.join(sorted(roles))} described {description!r}", found)

    def button(self, name, within=None):
        return self.control(BUTTON_ROLES, name, within)

    def windows(self):
        return [w for w in children(self.application)
                if has_state(w, atspi().StateType.SHOWING)]

    def dialog_with(self, roles, name):
        """The first window besides the main one that holds such a control."""
        def found():
            for window in self.windows():
                if window.get_name() == MAIN_WINDOW:
                    continue
                for control in descendants(window):
                    if control.get_role_name() in roles and control.get_name() == name:
                        return window
            return None

        return wait(f"no window with a {name!r} opened", found)

    def only_main_window(self):
        return [w.get_name() for w in self.windows()] == [MAIN_WINDOW]

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def press_when_usable(control):
    wait(f"{control.get_name()!r} did not become usable", lambda: usable(control))
    press(control)


def still_screen():
    """The screen once it has stopped changing: the same twice, 0.3 s apart."""
    def settled():
        first = read_screen()
        time.sleep(0.3)
        second = read_screen()
        return second if first.same_as(second) else None

    return wait("the screen did not settle", settled)


def quiz_and_screens(program, list_path):
    """Loads the list and starts a quiz of two questions; the Quiz page
    after the first Compare!, and the Graph page after the quiz, judged
    once right and once wrong so that both bars stand."""
    press_when_usable(program.control({"page tab"}, "Quiz page"))
    press_when_usable(program.button("Load Word List"))
    dialog = program.dialog_with({"text"}, "File name:")
    program.control({"text"}, "File name:", dialog).set_text_contents(list_path)
    press(program.button("Open", dialog))
    wait("the list did not load", lambda: usable(program.button("Start Test"))
             and program.only_main_window())
    program.control({"spin button"}, "Number of questions").set_current_value(2)
    press_when_usable(program.button("Start Test"))
    answer = program.control({"text"}, "Expected answer")
    quiz_page = None
    for verdict in ("CORRECT", "WRONG"):
        wait("the question did not show", lambda: atspi_text(answer) == "")
        press_when_usable(program.button("Compare!"))
        wait("Compare! showed no answer",
                 lambda: atspi_text(answer) in WORDS.values()
                 and usable(program.button(verdict)))
        if not quiz_page:
            # A pressed button shows pressed until its click has been delivered.
            wait("Compare! stayed pressed", lambda: not has_state(
                program.button("Compare!"), atspi().StateType.PRESSED))
            quiz_page = still_screen()
            boxes = {name: box_of(program.button(name)) for name in ("CORRECT", "WRONG")}
            boxes["question"] = box_of(program.described({"label"}, "The question"))
            boxes["group"] = box_of(program.control({"panel", "grouping"},
                                                    "Question and answer"))
        press(program.button(verdict))
    finished = program.dialog_with({"label"}, "You have finished your quiz!")
    press(program.button("OK", finished))
    wait("the finished box did not close", program.only_main_window)
    press_when_usable(program.control({"page tab"}, "Graph"))
    chart = program.control({"chart"}, "Results")
    wait("the chart did not show", lambda: has_state(chart, atspi().StateType.SHOWING))
    return quiz_page, boxes, still_screen(), box_of(chart)


# --- what is measured ---

def quiz_texts(screen, controls):
    """The Quiz page's texts of fixed colours, each read in its box: the
    verdict buttons inside their frames, the question on its band."""
    texts = {}
    for name in ("CORRECT", "WRONG"):
        texts[name] = Reading(screen, controls[name].inset(4))
    texts["question"] = Reading(screen, controls["question"].inset(2))
    return texts


def band_step(screen, controls):
    """The question's band against the group around it: the strips above
    and to the right of the band, inside the group."""
    band = controls["question"]
    group = controls["group"]
    around = pixels(screen, Box(band.left, band.top - 3, band.right, band.top))
    around += pixels(screen, Box(band.right, band.top, min(band.right + 4, group.right - 3),
                                 band.bottom))
    surroundings = Counter(around).most_common(1)[0][0]
    band_colour = Reading(screen, band.inset(2)).background
    return contrast(band_colour, surroundings), band_colour, surroundings


def expanded(box, by):
    return box.inset(-by)


def chart_boxes(screen, chart):
    """Where the chart's texts stand, found in the light theme by the colours
    they are drawn in there, relative to the chart's corner: the title
    (navy), the value axis's numbers left of its line and the labels under
    the bottom axis (black), the legend right of the walls and the marks over
    the bars (pale yellow boxes)."""
    def black(colour):
        return near(colour, BLACK, 30)

    def count(x0, y0, x1, y1):
        return sum(black(screen.pixel(x, y)) for y in range(y0, y1) for x in range(x0, x1))

    axis_x = max(range(chart.left, chart.right),
                 key=lambda x: count(x, chart.top, x + 1, chart.bottom))
    axis_y = max(range(chart.top, chart.bottom),
                 key=lambda y: count(chart.left, y, chart.right, y + 1))
    walls_right = bounds_of(screen, chart, lambda c: c == BACK_WALL_EDGE, "back wall").right
    found = {
        "title": expanded(bounds_of(screen, chart, lambda c: near(c, NAVY), "navy title"), 2),
        "tick numbers": expanded(bounds_of(
            screen, Box(chart.left, chart.top, axis_x - 5, axis_y + 10), black,
            "black numbers left of the value axis"), 2),
        "axis labels": expanded(bounds_of(
            screen, Box(chart.left, axis_y + 5, chart.right, chart.bottom), black,
            "black labels under the bottom axis"), 2),
        "legend": bounds_of(screen, Box(walls_right + 3, chart.top, chart.right, chart.bottom),
                            black, "legend right of the walls").inset(2),
    }
    # Each mark is a run of columns holding pale yellow.
    def yellow(colour):
        return near(colour, YELLOW, 8)

    columns = [x for x in range(chart.left, chart.right)
               if any(yellow(screen.pixel(x, y)) for y in range(chart.top, chart.bottom))]
    runs = []
    for x in columns:
        if runs and x == runs[-1][1]:
            runs[-1][1] = x + 1
        else:
            runs.append([x, x + 1])
    for number, (left, right) in enumerate(runs, 1):
        found[f"bar label {number}"] = bounds_of(
            screen, Box(left, chart.top, right, chart.bottom), yellow, "bar label")
    return {name: box.moved(-chart.left, -chart.top) for name, box in found.items()}


def chart_texts(screen, chart, boxes):
    return {name: Reading(screen, box.moved(chart.left, chart.top))
            for name, box in boxes.items()}


def bar_pixels(screen, chart):
    """How many pixels of the chart are of the bars' own green and red."""
    found = Counter(pixels(screen, chart))
    return found[GREEN], found[RED]


# The colour each text is drawn in under the light theme.
DRAWN_IN = {"CORRECT": GREEN, "WRONG": RED, "question": RED, "title": NAVY,
            "tick numbers": BLACK, "axis labels": BLACK}
# The walls' back edge, the right end of the chart's plot.
BACK_WALL_EDGE = (96, 96, 96)


def main():
    if len(sys.argv) != 2:
        fail("usage: colours-in-desktop-themes.py PROGRAM")
    if not glob.glob(GTK_PLATFORM_THEME):
        skip("Qt's GTK platform theme is not installed (qt6-gtk-platformtheme)")
    run_in_private_session()
    pictures = os.environ.get("LEXICRAM_SCREENSHOT_DIR")
    launcher = None
    failures = []
    light = None
    chart_places = None
    with tempfile.TemporaryDirectory() as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        os.environ["HOME"] = folder
        list_path = os.path.join(folder, "animals.lst")
        write_list(list_path, WORDS)
        try:
            launcher = start_accessibility_bus()
            for theme, gtk_theme in THEMES:
                program = Program(sys.argv[1], folder, gtk_theme)
                try:
                    quiz, boxes, graph, chart = quiz_and_screens(program, list_path)
                finally:
                    program.stop()
                if pictures:
                    slug = gtk_theme.replace(":", "-")
                    write_png(quiz, os.path.join(pictures, f"quiz-{slug}.png"),
                              boxes["group"].left, boxes["group"].top - 100,
                              boxes["group"].right, boxes["group"].bottom)
                    write_png(graph, os.path.join(pictures, f"graph-{slug}.png"),
                              chart.left, chart.top, chart.right, chart.bottom)
                if chart_places is None:
                    chart_places = chart_boxes(graph, chart)
                texts = quiz_texts(quiz, boxes)
                texts.update(chart_texts(graph, chart, chart_places))
                if light is None:
                    light = texts
                    for name, colour in DRAWN_IN.items():
                        if not any(near(c, colour, 8) for c in texts[name].colours):
                            failures.append(f"{theme}: {name} is not drawn in {hex_of(colour)}")
                for name, reading in texts.items():
                    bound = min(ENOUGH_CONTRAST, KEPT_SHARE * light[name].ratio)
                    verdict = "ok" if reading.ratio >= bound - 0.005 else "TOO FAINT"
                    print(f"{theme}: {name}: {reading} (at least {bound:.2f}:1) {verdict}",
                          flush=True)
                    if verdict != "ok":
                        failures.append(f"{theme}: {name}: {reading}, under {bound:.2f}:1")
                step, band, around = band_step(quiz, boxes)
                if theme == "dark" and luminance(around) > 0.2:
                    fail(f"the dark theme did not darken the window ({hex_of(around)} around"
                         " the question): Qt's GTK platform theme is not in use")
                print(f"{theme}: the question's band {hex_of(band)} in {hex_of(around)}:"
                      f" {step:.2f}:1", flush=True)
                if step < BAND_CONTRAST:
                    failures.append(f"{theme}: the question's band {hex_of(band)} does not stand"
                                    f" out from {hex_of(around)} ({step:.2f}:1)")
                green, red = bar_pixels(graph, chart)
                if min(green, red) < 1000:
                    failures.append(f"{theme}: the bars are not green and red: {green} green"
                                    f" and {red} red pixels")
        finally:
            if launcher:
                launcher.terminate()
                launcher.wait()
    if failures:
        fail("\n  ".join(["texts of fixed colours that are hard to read:", *failures]))
    print(f"PASSED: {len(light)} texts readable in {len(THEMES)} themes", flush=True)


if __name__ == "__main__":
    main()
