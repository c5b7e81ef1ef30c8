#!/usr/bin/python3
"""What a screen reader reads of the calculator, read over AT-SPI.

Run by screen_reader.sh inside a D-Bus session of its own, on an Xvfb display.
Starts the program with the accessibility bridge on, Tabs through the window
as a keyboard user does and checks, at every stop, the name, role and
description a screen reader reads there; then checks that the message
window's new lines reach the screen reader as inserted text when a
recalculation writes them, and that a replaced value and a flagged one each
say so in words.

Usage: screen_reader.py PATH/TO/mic3201calc OUTPUT_DIR
Writes OUTPUT_DIR/screen_reader.txt: what is read when the focus lands on
each box. Every wait polls and has a limit; nothing sleeps a fixed time.
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TITLE = "MIC3201 Korvane - English Version"
PROMPT = "Enter your design parameters into the relevant boxes and continue using TAB ..."
REPLACED_LINES = ["Large difference (>100x) between L and proposed value!",
                  "Calculated L_1MHz value used.", PROMPT]
TIMEOUT = 20  # seconds for any one wait

# Where the focus lands from u_led on: the key, then the name and description
# a screen reader reads there. u_f is reached by a click, and Tab leaves it.
BOXES = {
    "u_led": ("V_led_total, total LED voltage, volts",
              "total LED voltage - sum of all LED voltage drops!"),
    "i_led": ("I_led, wanted average LED current, amperes", "wanted average LED current"),
    "r_sense": ("R_sense, current sense resistor, ohms",
                "selected current sense resistor value - use a low inductance version!"),
    "u_in": ("V_in, supply voltage, volts", "supply voltage of MIC3201 LED driver"),
    "Lin": ("L, inductance, microhenries",
            "selected inductance (larger L results in lower switching frequency)"),
    "u_f": ("U_f, diode voltage drop, volts",
            "diode voltage drop (0.01V to 2V) - fast recovery diode required"),
    "EndeButton": ("End", "finish the program!"),
}
TAB_ROUND = ["i_led", "r_sense", "u_in", "Lin", "EndeButton", "u_led"]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Listener:
    """Collects the focus, inserted-text and description events the program sends."""

    def __init__(self):
        self.focused = []
        self.inserted = []
        self.described = []
        pyatspi.Registry.registerEventListener(
            self.on_event, "object:state-changed:focused", "object:text-changed:insert",
            "object:property-change:accessible-description")

    def on_event(self, event):
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focused.append(event.source)
        elif event.type.startswith("object:text-changed:insert"):
            self.inserted.append((safe(lambda: event.source.name), str(event.any_data)))
        else:
            self.described.append((safe(lambda: event.source.name), safe(lambda: event.source.description)))


def safe(read, default=""):
    try:
        return read()
    except Exception:  # an object that went away while it was read
        return default


def wait_for(what, predicate):
    """Dispatches AT-SPI events until predicate() gives a true value."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        result = predicate()
        if result:
            return result
        time.sleep(0.01)
    fail(f"timed out waiting for {what}")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def describe(acc):
    """What a screen reader reads of an object, as one table row."""
    text = ""
    selected = False
    try:
        t = acc.queryText()
        text = t.getText(0, -1)
        selected = t.getNSelections() > 0
    except NotImplementedError:
        pass
    return {"name": acc.name, "role": acc.getRoleName(), "text": text,
            "selected": selected, "description": acc.description}


def spoken(row):
    text = f"{row['text']}{' selected' if row['selected'] else ''}"
    return ", ".join(part for part in (row["name"], row["role"], text, row["description"]) if part)


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = safe(lambda: desktop.getChildAtIndex(i), None)
        if app is not None and safe(lambda: app.get_process_id(), -1) == pid:
            return app
    return None


def main():
    binary, out = sys.argv[1], sys.argv[2]
    os.environ["DISPLAY"] = os.environ["SCREEN_READER_DISPLAY"]
    listener = Listener()  # before the start, so the program knows it is listened to
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([binary], env=env)
    try:
        run(program, listener, out)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def run(program, listener, out):
    app = wait_for("the program on the accessibility bus", lambda: find_application(program.pid))
    window = wait_for("the window", lambda: pyatspi.findDescendant(app, lambda a: a.name == TITLE))
    wid = wait_for("the X window", lambda: safe(
        lambda: xdotool("search", "--onlyvisible", "--name", f"^{TITLE}$").split()[0]))
    xdotool("windowfocus", "--sync", wid)

    memo = wait_for("the message window", lambda: pyatspi.findDescendant(
        window, lambda a: a.name == "Message window"))
    if memo.getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        fail(f"the message window has the role {memo.getRoleName()}")

    rows = {}

    def land(name, *keys):
        """Presses keys and checks what is read where the focus lands."""
        listener.focused.clear()
        xdotool(*keys)
        acc = wait_for(f"the focus on {name}", lambda: next(
            (a for a in reversed(listener.focused)
             if safe(lambda: a.name, TITLE) != TITLE), None))
        row = describe(acc)
        expected_name, expected_description = BOXES[name]
        if (row["name"], row["description"]) != (expected_name, expected_description):
            fail(f"on {name} a screen reader reads '{spoken(row)}'")
        rows[name] = row
        return acc

    # The window opens with the focus in u_led; a round of Tab and one back.
    land("i_led", "key", "Tab")
    land("u_led", "key", "shift+Tab")
    for name in TAB_ROUND:
        land(name, "key", "Tab")
    # u_f takes the focus by a click; Shift+Tab leaves it for Lin.
    u_f = pyatspi.findDescendant(window, lambda a: a.name == BOXES["u_f"][0])
    if u_f is None:
        fail("no object is named as u_f")
    x, y, w, h = u_f.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    land("u_f", "mousemove", str(x + w - 4), str(y + h // 2), "click", "1")
    land("Lin", "key", "shift+Tab")

    # Each box left recalculated: the prompt line reached the screen reader.
    wait_for("the prompt line as inserted text", lambda: any(
        source == "Message window" and PROMPT in text for source, text in listener.inserted))

    # An inductance far too large is replaced: the new lines are heard in
    # order, and the box tells in words what its colour shows.
    listener.inserted.clear()
    xdotool("key", "ctrl+a", "type", "100000")
    xdotool("key", "Return")

    def written_lines():
        lines = [text.lstrip("\u2029") for source, text in listener.inserted if source == "Message window"]
        return lines if lines and lines[-1] == PROMPT else None
    lines = wait_for("the lines of the recalculation as inserted text", written_lines)
    if lines != REPLACED_LINES:
        fail(f"the message window announced {lines}")
    described = wait_for("Lin described as replaced", lambda: next(
        (text for source, text in listener.described
         if source == BOXES["Lin"][0] and text.endswith("; replaced")), None))
    # An inductance far too small is replaced, and the frequency it gives is
    # kept but flagged: the same fuchsia, two states, each told in its words.
    listener.described.clear()
    xdotool("key", "ctrl+a", "type", "2000")
    xdotool("key", "Return")
    wait_for("Lin described as replaced again", lambda: any(
        source == BOXES["Lin"][0] and text.endswith("; replaced") for source, text in listener.described))
    flagged = wait_for("f_mic3201 described as flagged", lambda: next(
        (text for source, text in listener.described
         if text.startswith("f_mic3201: ") and text.endswith("; flagged")), None))
    results = pyatspi.findAllDescendants(
        window, lambda a: a.getRole() == pyatspi.ROLE_LABEL and ": " in a.description)
    if len(results) != 10:
        fail(f"{len(results)} result fields carry their symbol in their description, not 10")

    with open(os.path.join(out, "screen_reader.txt"), "w", encoding="utf-8") as report:
        report.write("Where the focus lands | What is read (name, role, text, description)\n")
        for name in ["u_led", *TAB_ROUND[:-1], "u_f"]:
            report.write(f"{name} | {spoken(rows[name])}\n")
        report.write(f"Lin after its replacement | description: {described}\n")
        report.write(f"f_mic3201 after L = 2000 | description: {flagged}\n")
        report.write("Result fields after it (name, role, description):\n")
        report.write("".join(f"{spoken(describe(acc))}\n" for acc in results))
        report.write("Message window, inserted text after Enter in Lin:\n" + "\n".join(lines) + "\n")
    with open(os.path.join(out, "screen_reader.txt"), encoding="utf-8") as report:
        print(report.read(), end="")

    xdotool("key", "alt+e")
    try:
        status = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("the program did not end after Alt+E")
    if status != 0:
        fail(f"exit status {status}")
    print("PASS")


if __name__ == "__main__":
    main()
