"""The page in a real browser: headless Chromium driven through WebDriver.

Usage: page-test.py PAGE LED_PICTURE [CLI]
  PAGE         the built index.html
  LED_PICTURE  the desktop builds' readout renderer (led-picture.cpp), for the pixels
  CLI          vibroconv-cli of the same build, as a command (may be several words); the
               golden table's levels are held against its digits. Without it, against the
               table's own.

Keys are real key events into whatever has the focus: the test never gives the focus. The
boxes, the memo, the readout and the message box are read through the accessibility tree
(the DevTools protocol's Accessibility domain), as a screen reader reads them; only the
caret, which that tree does not carry, is read from the page. The cases are the tool's own
(tests/app/ToolCases.h); the levels those of tests/cli/GoldenTest.cpp. Also a user's
walk-through over a static web server, the web zip beside the page's folder, and the
figures: the page's size, the time from opening to the first keystroke accepted, and a
keystroke's time to its painted result.
Exit status 0 when all holds, 1 when not.
"""
import base64
import functools
import http.server
import os
import re
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import zipfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
page, led_picture = sys.argv[1], sys.argv[2]
cli = shlex.split(sys.argv[3]) if len(sys.argv) > 3 else None

caption = "перевод виброскорости из  дБ в м/с"
entry_name = "Введите виброскорость в дБ"
result_name = "Значение виброскорости в м/с"
memo_name = "Предупреждения"
warning = "Введите число большее нуля!!!"
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)
    return ok


# --- The cases of tests/app/ToolCases.h: every row one line of braces around string
# literals, numbers and nullptr.

TOKEN = re.compile(r'\s*(?:"((?:[^"\\]|\\.)*)"|(-?\d+)|(nullptr))\s*(?:,|$)')


def c_string(body):
    out, i = [], 0
    simple = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0"}
    while i < len(body):
        if body[i] != "\\":
            out.append(body[i])
            i += 1
        elif body[i + 1] == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        else:
            out.append(simple[body[i + 1]])
            i += 2
    return "".join(out)


def row_values(inner):
    values, at = [], 0
    while at < len(inner):
        m = TOKEN.match(inner, at)
        if not m:
            raise ValueError("not a row of ToolCases.h: {%s}" % inner)
        values.append(c_string(m.group(1)) if m.group(1) is not None
                      else int(m.group(2)) if m.group(2) is not None else None)
        at = m.end()
    return values


def tool_cases():
    text = open(os.path.join(ROOT, "tests/app/ToolCases.h"), encoding="utf-8").read()
    tables = {}
    for name, body in re.findall(r"inline constexpr (?:const char\*|\w+) (\w+)\[\] = \{(.*?)\n\};",
                                 text, re.S):
        rows = []
        for line in body.splitlines():
            line = re.sub(r"//.*$", "", line).strip()
            if line.startswith("{"):
                rows.append(row_values(line[1:line.rindex("}")]))
            elif line.startswith('"'):
                rows.append(row_values(line.rstrip(",")))
        tables[name] = rows
    scalars = dict(re.findall(r'inline constexpr const char\* (\w+) = "(.*?)";', text))
    return tables, scalars


def golden_levels():
    text = open(os.path.join(ROOT, "tests/cli/GoldenTest.cpp"), encoding="utf-8").read()
    return [(m[0], m[1] + "0" * int(m[2])) for m in
            re.findall(r'\{Mode::entry, nullptr, "([^"]*)", "([^"]*)", (\d+),', text)]


# --- The browser.

def start_browser(scale=1):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    profile = tempfile.mkdtemp(prefix="vibroconv-page-")
    for a in ["--headless=new", "--disable-gpu", "--no-first-run",
              "--disable-background-networking", "--disable-component-update", "--disable-sync",
              "--disable-quic", "--user-data-dir=" + profile, "--window-size=800,600",
              "--force-device-scale-factor=%g" % scale]:
        options.add_argument(a)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.profile = profile
    driver.set_script_timeout(30)
    # The figures: when a key went down, and when the readout's new picture was put.
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
        window.vcFigures = {keys: [], puts: [], converted: [], focus: null};
        addEventListener('keydown', e => vcFigures.keys.push(e.timeStamp), true);
        addEventListener('input', e => vcFigures.converted.push(performance.now()));
        addEventListener('focusin', e => { if (vcFigures.focus === null &&
            e.target.tagName === 'INPUT') vcFigures.focus = performance.now(); }, true);
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function(...a) {
            put.apply(this, a);
            const at = performance.now();
            requestAnimationFrame(frame => vcFigures.puts.push([at, frame]));
        };"""})
    for origin in ("file://", "http://127.0.0.1"):
        try:
            driver.execute_cdp_cmd("Browser.grantPermissions", {
                "origin": origin, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        except Exception:
            pass
    return driver


def stop_browser(driver):
    driver.quit()
    shutil.rmtree(driver.profile, ignore_errors=True)


def ax_nodes(driver, ignored=False):
    driver.execute_cdp_cmd("Accessibility.enable", {})
    return [n for n in driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
            if ignored or not n.get("ignored")]


def value_of(field):
    return (field or {}).get("value", "")


def same_name(a, b):
    """Chromium gives accessible names with their runs of blanks as one."""
    return " ".join(a.split()) == " ".join(b.split())


def node_named(nodes, name, role=None):
    for n in nodes:
        if not n.get("ignored") and same_name(value_of(n.get("name")), name) and (role is None or value_of(n.get("role")) == role):
            return n
    return None


def texts_inside(nodes, node):
    """The static texts inside `node`, in order, as a screen reader reads them out."""
    by_id = {n["nodeId"]: n for n in nodes}
    texts = []

    def walk(n):
        if value_of(n.get("role")) == "StaticText" and not n.get("ignored"):
            texts.append(value_of(n.get("name")))
        for c in n.get("childIds", []):
            if c in by_id:
                walk(by_id[c])
    for c in node.get("childIds", []):
        if c in by_id:
            walk(by_id[c])
    return texts


def is_focused(node):
    return any(p["name"] == "focused" and p["value"]["value"] for p in node.get("properties", []))


class Page:
    """The tool's page in a browser, read as a screen reader reads it."""

    def __init__(self, driver, url):
        self.driver = driver
        driver.get(url)
        self.wait(lambda: self.node(entry_name, "textbox") is not None)

    def wait(self, condition, seconds=10):
        end = time.time() + seconds
        while True:
            got = condition()
            if got or time.time() > end:
                return got
            time.sleep(0.02)

    def settle(self):
        """Until the page has handled every key sent and painted what followed."""
        self.driver.execute_async_script(
            "const done = arguments[0]; setTimeout(() => requestAnimationFrame(() => "
            "requestAnimationFrame(() => done())), 0);")

    def node(self, name, role=None):
        return node_named(ax_nodes(self.driver), name, role)

    def text(self, name):
        n = self.node(name, "textbox")
        return value_of(n.get("value")) if n else None

    def entry(self):
        return self.text(entry_name)

    def result(self):
        return self.text(result_name)

    def memo(self):
        return (self.text(memo_name) or "").replace("\n", "\r\n")

    def readout_text(self):
        nodes = ax_nodes(self.driver, ignored=True)
        readout = node_named(nodes, result_name, "LabelText")
        return None if readout is None else "".join(texts_inside(nodes, readout))

    def focused_name(self):
        for n in ax_nodes(self.driver):
            if not n.get("ignored") and is_focused(n) and \
                    value_of(n.get("role")) in ("textbox", "button"):
                return value_of(n.get("name"))
        return None

    def caret(self):
        return self.driver.execute_script("return document.activeElement.selectionStart")

    def readout_pixels(self):
        data = self.driver.execute_script("""
            const c = document.querySelector('.vc-image canvas');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let s = ''; for (let i = 0; i < d.length; i += 4)
                s += String.fromCharCode(d[i + 2], d[i + 1], d[i], d[i + 3]);
            return [c.width, c.height, btoa(s)];""")
        return data[0], data[1], base64.b64decode(data[2])

    def dialog(self):
        for n in ax_nodes(self.driver):
            if not n.get("ignored") and value_of(n.get("role")) in ("dialog", "alertdialog") \
                    and value_of(n.get("name")) == "String-Debug":
                return n
        return None

    def press(self, keys):
        """Keys as ToolCases.h writes them, into whatever has the focus."""
        named = {"Backspace": Keys.BACKSPACE, "Delete": Keys.DELETE, "Enter": Keys.ENTER,
                 "Home": Keys.HOME, "End": Keys.END, "Left": Keys.LEFT, "Right": Keys.RIGHT,
                 "Tab": Keys.TAB, "Up": Keys.UP, "Down": Keys.DOWN, "PageUp": Keys.PAGE_UP,
                 "PageDown": Keys.PAGE_DOWN}
        chain = ActionChains(self.driver)
        for text, name in re.findall(r"([^{]+)|\{([^}]+)\}", keys):
            if text:
                chain.send_keys(text)
            elif name in ("Ctrl+A", "Ctrl+V"):
                chain.key_down(Keys.CONTROL).send_keys(name[-1].lower()).key_up(Keys.CONTROL)
            elif name.startswith("Shift+"):
                chain.key_down(Keys.SHIFT).send_keys(named[name[6:]]).key_up(Keys.SHIFT)
            else:
                chain.send_keys(named[name])
        chain.perform()
        self.settle()

    def set_clipboard(self, text):
        return self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](true),"
            " () => arguments[1](false))", text)


def reference_pixels(text):
    return subprocess.run([led_picture, text], check=True, capture_output=True).stdout


def expect_readout(p, text, what):
    shown = p.readout_text()
    check(shown == text, "%s: the readout reads %r (%r)" % (what, text, shown))
    width, height, pixels = p.readout_pixels()
    check((width, height) == (285, 20) and pixels == reference_pixels(text),
          "%s: the readout's pixels are the desktop's for %r" % (what, text))


# --- The behaviour suite: ToolTest.cpp's tests, on the tables they share with it.

def behaviour_suite(driver, url, tables, scalars):
    result20 = scalars["result20"]

    def fresh(what):
        p = Page(driver, url)
        check(p.focused_name() == entry_name, "%s: the entry has the keyboard as the page opens" % what)
        return p

    p = fresh("start")
    check(p.node(caption, "dialog") is not None, "the window is named by its caption")
    check(driver.title.split() == caption.split(), "the page's title is the caption")
    looks = driver.execute_script("""
        const r = document.querySelector('.vc-client').getBoundingClientRect();
        const icon = document.querySelector('link[rel="icon"]');
        return [r.width, r.height, icon ? icon.href.slice(0, 19) : '',
                document.querySelector('.vc-caption .vc-icon').src.slice(0, 19),
                document.querySelector('footer').textContent];""")
    check(looks[:2] == [326, 199], "the window's client area is 326 x 199 (%r)" % looks[:2])
    check(looks[2] == looks[3] == "data:image/svg+xml,",
          "the tool's icon is the page's and the caption bar's (%r)" % looks[2:4])
    check("vibroconv" in looks[4] and "dB" in looks[4], "the footer says what the tool is")
    check(p.entry() == "" and p.result() == scalars["noResult"] and p.memo() == "",
          "it starts with the boxes empty")
    expect_readout(p, "-" * 19, "at start")
    readout = p.node(result_name, "LabelText")
    check(readout is not None and any(
        q["name"] == "live" and q["value"]["value"] == "polite" for q in readout.get("properties", [])),
        "the readout is a label named by the label above it, whose new texts are announced")

    for keys, result in tables["converted"]:
        if result is None:
            p.press("{Ctrl+A}5000")
            result = p.result()
        p.press("{Ctrl+A}")
        p.press(keys)
        check(p.entry() == keys and p.result() == result and p.memo() == "",
              "typing %s converts: %r (%r)" % (keys, result, p.result()))
        expect_readout(p, result, "typing " + keys)

    for name, keys, input_after, caret_after, lines in tables["notConverted"]:
        p.press("{Ctrl+A}20")
        p.press(keys)
        memo = "\r\n".join([warning] * lines)
        check(p.entry() == input_after and p.caret() == caret_after and p.result() == result20
              and p.memo() == memo,
              "%s: the entry %r, caret %d, %d warning lines (%r, %r, %r)"
              % (name, input_after, caret_after, lines, p.entry(), p.caret(), p.memo()))
    expect_readout(p, result20, "after the entries not converted")

    clipboard = p.set_clipboard("")
    check(clipboard, "the test can fill the clipboard for Ctrl+V")
    for name, paste, keys, caret_after, then, input_after, result in tables["refused"]:
        if paste and not clipboard:
            continue
        p.set_clipboard(paste)
        p.press(keys)
        caret = p.caret()
        p.press(then)
        check(caret == caret_after and p.entry() == input_after and p.result() == result,
              "%s: caret %d, then %r, %r (%r, %r, %r)"
              % (name, caret_after, input_after, result, caret, p.entry(), p.result()))

    if clipboard:
        pastes = [r[0] for r in tables["refusedPastes"]]
        for paste in pastes[:2] + ["9" * (1 << 20)] + pastes[2:]:
            p.press("{Ctrl+A}20")
            p.set_clipboard(paste)
            p.press("{Ctrl+V}")
            check(p.entry() == "20" and p.result() == result20,
                  "a paste of %r is undone" % paste[:8])
            # The result box takes it, and its change starts nothing.
            p.press("{Tab}{Tab}{Ctrl+V}")
            check(p.focused_name() == result_name and p.entry() == "20",
                  "pasted into the result box, %r starts nothing" % paste[:8])
            p.press("{Tab}")
        p.press("{Ctrl+A}100")
        check(p.result() == "0.00499999997514887", "after the pastes it converts")

    p = fresh("warnings")
    p.press("-")
    check(p.memo() == "", "an unfinished minus warns of nothing")
    p.press("555")
    check(p.memo() == "\r\n".join([warning] * 3) and p.result() == scalars["noResult"],
          "each change below the threshold warns again")
    p.press("{Ctrl+A}20")
    check(p.memo() == "" and p.result() == result20, "the next computed entry clears the memo")

    p = fresh("overflow")
    p.press("700")
    before = p.result()
    p.press("0")
    box = p.wait(p.dialog)
    if check(box is not None, "7000 dB: the formula's box String-Debug appears"):
        said = texts_inside(ax_nodes(driver, ignored=True), box)
        check(len(said) >= 3 and said[0] == "String-Debug" and said[-1] == "OK" and
              "\n".join(said[1:-1]).startswith("Ошибка вычисления в элементе MathEval\n"),
              "the box reads its caption, the calculation error on its first line, and OK (%r)"
              % said)
        check(p.focused_name() == "OK", "the box's button has the keyboard")
        p.press("{Enter}")
        check(p.wait(lambda: p.dialog() is None), "Enter closes the box")
    check(p.focused_name() == entry_name, "the entry has the keyboard again after the box")
    check(p.entry() == "7000" and p.result() == before, "the entry stays, the result keeps the last")
    p.press("{Backspace}")
    check(p.result() == before and p.dialog() is None, "700 again computes without a box")
    p.press("0")
    if check(p.wait(p.dialog) is not None, "7000 again: the box again"):
        ok = driver.find_element("css selector", "dialog button")
        ActionChains(driver).move_to_element(ok).click().perform()
        p.settle()
        check(p.dialog() is None and p.focused_name() == entry_name,
              "a click on OK closes the box, and the entry has the keyboard again")
    p.press("{Backspace}")
    p.press("{Ctrl+A}20")
    check(p.result() == result20, "and the tool goes on working")
    expect_readout(p, result20, "after the box")

    p = fresh("navigation")
    boxes = {"in": entry_name, "memo": memo_name, "out": result_name}
    at = "in"
    for start, key, to in tables["navigation"]:
        # The focus is walked to the step's box with the keys themselves.
        for _ in range(3):
            if at == start:
                break
            p.press("{Tab}")
            at = {"in": "memo", "memo": "out", "out": "in"}[at]
        p.press(key)
        check(p.focused_name() == boxes[to], "%s in %s goes to %s (%s)"
              % (key, start, to, p.focused_name()))
        at = to
    check(p.memo() == "", "the memo stays empty")


# --- The user's walk-through, over a static web server, and the figures.

def walk_through(driver, url):
    driver.get(url)
    ActionChains(driver).send_keys("20").perform()  # at once, no waiting for the page
    p = Page.__new__(Page)
    p.driver = driver
    p.wait(lambda: p.result() == "0.000000499999999502977")
    p.settle()
    check(p.entry() == "20" and p.result() == "0.000000499999999502977",
          "walk-through: 20 typed at once gives its result (%r)" % p.result())
    expect_readout(p, "0.000000499999999502977", "walk-through")
    fetched = driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)")
    check(fetched == [], "walk-through: the page fetches nothing beside itself (%r)" % fetched)
    p.press("{Ctrl+A}0")
    p.press("{Ctrl+A}0")
    check(p.memo() == "\r\n".join([warning] * 2), "walk-through: 0 twice, two warning lines")
    # Another tab in front and back again: the keys go on into the entry.
    driver.switch_to.new_window("tab")
    other = driver.current_window_handle
    back = [h for h in driver.window_handles if h != other][0]
    driver.close()
    driver.switch_to.window(back)
    p.settle()
    p.press("5")
    check(p.entry() == "05", "walk-through: back to the page, the entry has the keyboard (%r)"
          % p.entry())
    # A click on the readout, on a label and beside the window takes no keyboard away.
    for target in (".vc-image", ".vc-label", "#vc-desktop"):
        ActionChains(driver).move_to_element(
            driver.find_element("css selector", target)).click().perform()
    p.settle()
    p.press("{Backspace}")
    check(p.entry() == "0", "walk-through: after clicks on the readout, a label and beside "
          "the window, keys still reach the entry (%r)" % p.entry())
    p.press("{Ctrl+A}7")
    seven = p.result()
    p.press("000")
    box = p.wait(p.dialog)
    check(box is not None, "walk-through: 7000 shows the box")
    p.press("{Enter}")
    p.press("{Backspace}{Backspace}{Backspace}")
    check(p.dialog() is None and p.entry() == "7" and p.result() == seven,
          "walk-through: after Enter typing goes on (%r, %r)" % (p.entry(), p.result()))


def scaled(pixels, width, height, to_width, to_height):
    """A picture of 4-byte pixels stretched as a display's scaling stretches the readout's:
    each pixel of the result the one it falls on."""
    columns = [x * width // to_width for x in range(to_width)]
    out = []
    for y in range(to_height):
        row = pixels[(y * height // to_height) * width * 4:][:width * 4]
        out.append(b"".join(row[c * 4:c * 4 + 4] for c in columns))
    return b"".join(out)


def scaling(url):
    """At 150 %: the readout's cells scaled as at a display's 150 %."""
    driver = start_browser(scale=1.5)
    try:
        p = Page(driver, url)
        p.press("100")
        width, height, pixels = p.readout_pixels()
        check((width, height) == (428, 30) and
              pixels == scaled(reference_pixels(p.readout_text()), 285, 20, 428, 30),
              "at 150 %% the readout shows the same cells, scaled (%dx%d)" % (width, height))
    finally:
        stop_browser(driver)


def appearance(url):
    """At 200 %, in the dark and in forced colours: the desktop's colours, the readout's own."""
    driver = start_browser(scale=2)
    try:
        p = Page(driver, url)
        p.press("100")
        width, height, pixels = p.readout_pixels()
        check((width, height) == (570, 40) and
              pixels == scaled(reference_pixels(p.readout_text()), 285, 20, 570, 40),
              "at 200 %% the readout shows the same cells, each pixel two by two (%dx%d)"
              % (width, height))
        colours = {}
        for scheme, forced in (("light", "none"), ("dark", "none"), ("light", "active")):
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": [
                {"name": "prefers-color-scheme", "value": scheme},
                {"name": "forced-colors", "value": forced}]})
            p.settle()
            colours[scheme, forced] = tuple(driver.execute_script(
                "const s = e => getComputedStyle(document.querySelector(e)).backgroundColor;"
                "return [s('.vc-client'), s('.vc-line'), s('.vc-memo')]"))
            check(p.readout_pixels()[2] == pixels,
                  "the readout keeps its own colours (%s, forced colours %s)" % (scheme, forced))
        check(colours["light", "none"] != colours["dark", "none"],
              "the form and its boxes follow the page's dark scheme (%r, %r)"
              % (colours["light", "none"], colours["dark", "none"]))
        check(len(set(colours.values())) == 3,
              "forced colours give the form and its boxes the system's (%r)"
              % (colours["light", "active"],))
    finally:
        stop_browser(driver)


def without_webassembly(url):
    """A browser without WebAssembly: the page says that the tool cannot start there."""
    driver = start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                               {"source": "delete window.WebAssembly"})
        driver.get(url)
        said = driver.execute_script("return document.getElementById('vc-desktop').textContent")
        check(said.startswith("vibroconv could not start in this browser"),
              "without WebAssembly the page says the tool cannot start (%r)" % said)
    finally:
        stop_browser(driver)


def figures(driver, url):
    """Opening to the entry taking keys; a keystroke to its painted result."""
    driver.get(url)
    p = Page.__new__(Page)
    p.driver = driver
    p.wait(lambda: driver.execute_script("return vcFigures.focus") is not None)
    ready = driver.execute_script("return vcFigures.focus")
    times = []
    ActionChains(driver).send_keys("20").perform()
    p.settle()
    # Each key a new result: 20 and 20N in turn.
    for key in "1234567891" * 3:
        for k in (key, Keys.BACKSPACE):
            driver.execute_script(
                "vcFigures.keys = []; vcFigures.puts = []; vcFigures.converted = []")
            ActionChains(driver).send_keys(k).perform()
            p.settle()
            got = driver.execute_script(
                "return [vcFigures.keys, vcFigures.puts, vcFigures.converted]")
            if got[0] and got[1] and got[2]:
                # Key down to the result in the boxes, to the new picture put, and to the
                # frame that shows it.
                times.append((got[2][-1] - got[0][0], got[1][-1][0] - got[0][0],
                              got[1][-1][1] - got[0][0]))
    return ready, times


def golden(driver, url):
    p = Page(driver, url)
    for level, digits in golden_levels():
        expected = digits
        if cli:
            out = subprocess.run(cli + [level], capture_output=True, text=True)
            expected = out.stdout.strip() if out.returncode == 0 else ""
            check(expected == digits, "golden level %s: the CLI of this build gives the "
                  "table's digits (%r)" % (level, expected))
        before = p.result()
        p.press("{Ctrl+A}" + level)
        if p.dialog() is not None:
            p.press("{Enter}")
            shown = ""
        else:
            shown = p.result() if p.memo() == "" else ""
            if shown == before and shown != expected:
                shown = ""
        check(shown == expected, "golden level %s: %r (%r)" % (level, expected, shown))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def shipped():
    """The web zip beside the page's folder holds the page, its readme and the licence."""
    build = os.path.dirname(os.path.dirname(os.path.abspath(page)))
    zips = [f for f in os.listdir(build) if re.fullmatch(r"vibroconv-.+-web\.zip", f)]
    if not check(len(zips) == 1, "the web zip is built (%r)" % zips):
        return
    folder = zips[0][:-len(".zip")]
    with zipfile.ZipFile(os.path.join(build, zips[0])) as z:
        names = sorted(n for n in z.namelist() if not n.endswith("/"))
        check(names == [folder + "/" + n for n in ("LICENSE.txt", "README.txt", "index.html")],
              "the zip holds the page, its readme and the licence in %s/ (%r)" % (folder, names))
        check(z.read(folder + "/index.html") == open(page, "rb").read(),
              "the zip's page is the page built")


def main():
    size = os.path.getsize(page)
    check(size <= 1 << 20, "the page is at most 1 MiB (%d bytes)" % size)
    shipped()
    tables, scalars = tool_cases()
    check(len(tables.get("converted", [])) > 0 and len(tables.get("navigation", [])) > 0,
          "the cases are read from ToolCases.h")
    url = "file://" + os.path.abspath(page)
    server = serve(os.path.dirname(os.path.abspath(page)))
    http_url = "http://127.0.0.1:%d/%s" % (server.server_address[1], os.path.basename(page))
    driver = start_browser()
    try:
        behaviour_suite(driver, url, tables, scalars)
        golden(driver, url)
        walk_through(driver, http_url)
        ready, times = figures(driver, url)
        appearance(url)
        scaling(url)
        without_webassembly(url)
        for entry in driver.get_log("browser"):
            if entry.get("level") == "SEVERE":
                check(False, "the console stays free of errors: %s" % entry.get("message"))
    finally:
        stop_browser(driver)
        server.shutdown()
    def median(i):
        return statistics.median([t[i] for t in times]) if times else -1
    print("figures: page %d bytes (%.0f KiB); the entry takes keys %.0f ms after opening; "
          "a keystroke is converted after %.1f ms, its picture put after %.1f ms and painted "
          "in the frame after %.1f ms (medians of %d keys)"
          % (size, size / 1024, ready, median(0), median(1), median(2), len(times)))
    print("%d failed" % len(failures) if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
