"""The tool as a screen reader meets it, through AT-SPI.

Starts the real program on a virtual X display (Xvfb) with Qt's accessibility bridge on,
inside the private session bus that its caller made (dbus-run-session), types an entry
through the entry box's editable text as assistive technology can, and checks:
- the main window is a frame (a window) named by its caption;
- the readout is named by the label above it and gives the text it shows through the
  Text interface, with a text-changed event when it shows a new one;
- the formula's message box, for an entry whose result overflows, reads its two lines
  with a plain line break.
Usage: atspi-readout.py PROGRAM. Exit status 0 when all holds, 1 when not.
"""
import subprocess
import sys

import pyatspi
from atspi_session import (application, check, failures, start_display, stop, tool_environment,
                           wait_for, walk)
from gi.repository import Atspi, Gio, GLib

program = sys.argv[1]
caption = "перевод виброскорости из  дБ в м/с"
result_label = "Значение виброскорости в м/с"


def texts(node):
    """The names, descriptions and texts of a node and all inside it."""
    out = []
    for n in walk(node):
        out += [n.name or "", n.description or ""]
        try:
            t = n.queryText()
            out.append(t.getText(0, t.characterCount))
        except NotImplementedError:
            pass
    return [t for t in out if t]


def registered_events():
    """The events that listeners have asked the AT-SPI registry for, as it names them
    ("Object:TextChanged:")."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                          "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                          Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus.close_sync(None)
    return [event for _, event, *_ in reply]


changes = []
pyatspi.Registry.registerEventListener(
    lambda e: changes.append((e.type, e.source, e.any_data)), "object:text-changed")
# The listener reaches the registry on its own time; a program that starts before it has
# would learn of it only later, and might not send the first change. So the tool starts
# once the registry has it.
check(wait_for(lambda: any(e.lower().startswith("object:textchanged")
                           for e in registered_events())),
      "the AT-SPI registry has the text-changed listener")
xvfb, display = start_display()
env = tool_environment(display)
tool = subprocess.Popen([program], env=env)
try:
    app = wait_for(lambda: application(tool.pid))
    check(app is not None, "the tool is on the accessibility bus")
    if app is None:
        sys.exit(1)
    frame = wait_for(lambda: app.childCount > 0 and app.getChildAtIndex(0))
    check(frame.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW),
          "the main window is a frame or window (is %s)" % frame.getRoleName())
    check(frame.name == caption, "the main window is named by its caption (%r)" % frame.name)

    nodes = list(walk(frame))
    # The label above the readout is a label too; the readout is the one with a text.
    readout = next((n for n in nodes if n.name == result_label
                    and n.getRole() == pyatspi.ROLE_LABEL and "Text" in n.get_interfaces()),
                   None)
    entry = next((n for n in nodes if n.name == "Введите виброскорость в дБ"), None)
    check(readout is not None, "the readout is named by the label above it")
    check(entry is not None, "the entry box is named by its label")
    if readout is None or entry is None:
        sys.exit(1)
    shown = readout.queryText()
    check(shown.getText(0, shown.characterCount) == "-" * 19,
          "the readout's text is its 19 dashes at first")

    entry.queryEditableText().insertText(0, "20", 2)
    result = "0.000000499999999502977"
    wait_for(lambda: readout.queryText().getText(0, -1) == result, 10)
    shown = readout.queryText()
    check(shown.getText(0, shown.characterCount) == result,
          "the readout's text is the result after typing 20 (%r)"
          % shown.getText(0, shown.characterCount))
    heard = wait_for(lambda: [c for c in changes
                              if c[0].startswith("object:text-changed:insert")
                              and c[1] == readout and c[2] == result], 10)
    check(bool(heard), "a text-changed event announces the readout's new text")

    # 7000 dB: the result overflows and the formula's message box appears. The tool answers
    # the call only once the box is closed, so it is not waited for.
    Atspi.set_timeout(500, -1)
    try:
        entry.queryEditableText().setTextContents("7000")
    except GLib.GError:
        pass
    Atspi.set_timeout(-1, -1)
    alert = wait_for(lambda: next(
        (c for c in (app.getChildAtIndex(i) for i in range(app.childCount))
         if c is not None and c.name == "String-Debug"), None), 10)
    check(alert is not None, "the formula's message box appears for 7000 dB")
    if alert is not None:
        said = texts(alert)
        message = [t for t in said if "MathEval" in t]
        check(bool(message) and all("\r" not in t for t in said)
              and any("MathEval\n" in t for t in message),
              "the message box's text has a plain line break (%r)" % message)
        ok = next((n for n in walk(alert) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
        if ok is not None:
            ok.queryAction().doAction(0)
finally:
    stop(tool)
    stop(xvfb)

sys.exit(1 if failures else 0)
