"""What the AT-SPI tests share: their checks, waiting while AT-SPI's events are pumped,
walking the accessible tree, finding the tool on the bus, and starting the tool on a
virtual X display of its own (Xvfb)."""
import os
import subprocess
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(ok, what):
    print(("ok:     " if ok else "FAILED: ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


def wait_for(find, seconds=20):
    """Calls find until it answers something, pumping AT-SPI's events meanwhile."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        while context.pending():
            context.iteration(False)
        time.sleep(0.05)
    return None


def walk(node, depth=0):
    yield node
    if depth > 12:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def start_display():
    """A virtual X display of its own: the Xvfb process and the display's name."""
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    return xvfb, ":" + xvfb.stdout.readline().decode().strip()


def tool_environment(display):
    """The tool's environment on that display: Qt's X11 platform, its accessibility bridge
    on."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.pop("WAYLAND_DISPLAY", None)
    # In a build with AddressSanitizer: libxkbcommon-x11, which reads the X keyboard map
    # for Qt, copies names with strndup from buffers that end without a NUL byte, which the
    # strict string checks report; they stay strict for every other test.
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":strict_string_checks=0"
    return env


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
