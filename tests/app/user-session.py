"""The tool as a user meets it on a Linux desktop: started on a virtual X display (Xvfb)
with a window manager (openbox), typed into with the keyboard through the X server as a
real keyboard types (xdotool: the keys go wherever the focus is), left for another
program's window and activated again through the window manager, the formula's message box
closed with Enter. The test never gives the tool the focus; it reads what the keys did
through AT-SPI, as a screen reader would. Checks that every keystroke lands in the entry
box and converts.
Usage: user-session.py PROGRAM. Exit status 0 when all holds, 1 when not, 77 when
openbox or xdotool is not installed.
"""
import shutil
import subprocess
import sys
import time

import pyatspi
from atspi_session import (application, check, failures, start_display, stop, text_of,
                           tool_environment, wait_for, walk)

program = sys.argv[1]
for tool_name, package in (("openbox", "openbox"), ("xdotool", "xdotool"), ("xev", "x11-utils")):
    if shutil.which(tool_name) is None:
        print("skipped: %s (%s) is not installed" % (tool_name, package))
        sys.exit(77)

at20dB = "0.000000499999999502977"
at100dB = "0.00499999997514887"

xvfb, display = start_display()
env = tool_environment(display)
started = []


def run(*command):
    return subprocess.run(list(command), env=env, capture_output=True, text=True).stdout.strip()


def window_manager_ready():
    return "_NET_SUPPORTING_WM_CHECK(WINDOW)" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")


def press(*keys):
    run("xdotool", "key", "--clearmodifiers", *keys)


try:
    started.append(subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    check(wait_for(window_manager_ready), "the window manager runs")
    tool = subprocess.Popen([program], env=env)
    started.append(tool)
    app = wait_for(lambda: application(tool.pid))
    if not check(app is not None, "the tool is on the accessibility bus"):
        sys.exit(1)
    frame = wait_for(lambda: app.childCount > 0 and app.getChildAtIndex(0))
    nodes = list(walk(frame))
    editable = [n for n in nodes if n.getRole() == pyatspi.ROLE_TEXT]
    entry = next((n for n in editable if n.name == "Введите виброскорость в дБ"), None)
    result = next((n for n in editable if n.name == "Значение виброскорости в м/с"), None)
    warnings = next((n for n in nodes if n.name == "Предупреждения"), None)
    if not check(entry and result and warnings, "the entry, result and warnings boxes are found"):
        sys.exit(1)
    window = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--pid", str(tool.pid)))
    window = window.split()[-1] if window else None

    def active():
        return run("xdotool", "getactivewindow")

    def focused(node):
        return node.getState().contains(pyatspi.STATE_FOCUSED)

    def type_expecting(keys, texts):
        """Presses the keys one at a time; after each, the entry box holds the next text."""
        for key, text in zip(keys, texts):
            press(key)
            shown = wait_for(lambda: text_of(entry) == text, 5)
            check(shown, "after the key %s the entry box holds %r (holds %r)"
                  % (key, text, text_of(entry)))

    check(wait_for(lambda: active() == window), "the tool's window is active once shown")
    check(wait_for(lambda: focused(entry), 5), "the entry box has the focus from the start")
    type_expecting(["1", "0"], ["1", "10"])

    # Away to another program's window and back, through the window manager: the keys
    # typed meanwhile go to the other window, and afterwards to the entry box again.
    other = subprocess.Popen(["xev", "-name", "another program"], env=env,
                             stdout=subprocess.DEVNULL)
    started.append(other)
    other_window = wait_for(lambda: run("xdotool", "search", "--onlyvisible", "--name",
                                        "another program"))
    run("xdotool", "windowactivate", "--sync", other_window.split()[-1])
    check(wait_for(lambda: active() == other_window.split()[-1], 5),
          "the other window is active")
    press("7")
    time.sleep(0.3)
    check(text_of(entry) == "10", "a key typed into the other window stays out of the tool")
    run("xdotool", "windowactivate", "--sync", window)
    check(wait_for(lambda: active() == window, 5), "the tool's window is active again")
    type_expecting(["0"], ["100"])
    check(wait_for(lambda: text_of(result) == at100dB, 5), "100 dB converts")

    # Tab goes round the boxes and back; coming back by the keyboard selects the text, so
    # the next keys replace it.
    press("Tab")
    check(wait_for(lambda: focused(warnings), 5), "Tab moves to the warnings box")
    press("shift+Tab")
    check(wait_for(lambda: focused(entry), 5), "Shift+Tab moves back to the entry box")
    type_expecting(["2", "0"], ["2", "20"])
    check(wait_for(lambda: text_of(result) == at20dB, 5), "20 dB converts")

    # 20000 dB: the velocity overflows and the formula's box "String-Debug" opens. Enter
    # closes it; the keys then go on into the entry box.
    type_expecting(["0", "0", "0"], ["200", "2000", "20000"])
    box = wait_for(lambda: next(
        (c for c in (app.getChildAtIndex(i) for i in range(app.childCount))
         if c is not None and c.name == "String-Debug"), None), 10)
    check(box is not None, "the formula's box opens")
    press("Return")
    check(wait_for(lambda: not any(
        c is not None and c.name == "String-Debug"
        and c.getState().contains(pyatspi.STATE_SHOWING)
        for c in (app.getChildAtIndex(i) for i in range(app.childCount))), 10),
        "Enter closes the formula's box")
    check(wait_for(lambda: focused(entry), 5), "the entry box has the focus again")
    type_expecting(["BackSpace"] * 3, ["2000", "200", "20"])
    check(wait_for(lambda: text_of(result) == at20dB, 5), "20 dB converts again")
finally:
    for process in reversed(started):
        stop(process)
    stop(xvfb)

sys.exit(1 if failures else 0)
