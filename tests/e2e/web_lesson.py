#!/usr/bin/env python3
"""A lesson in the browser, walked by keys as a student would: the web site served on
127.0.0.1, opened in headless Chromium through WebDriver; define f1, evaluate it (a message box
over the dialog the user moved), graph it and zoom with the wheel (the curve drawn larger),
interpolate clicked points, fit typed points, integrate with Show Area (the area filled in its
window beside the dialog) and save the Integration details as a CSV download, solve by RK-4 and
download eqdif.txt, save the lesson as a download and open it again through the file chooser
and by dropping it on the page (a damaged one refused), Save Functions, reload and find the
functions back. Each step keeps a screenshot in the screenshots folder.

    web_lesson.py SITE_FOLDER SCREENSHOTS_FOLDER
"""
import json
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from webdriver import Browser, serve_folder  # noqa: E402


def serve(folder):
    return serve_folder(folder)


class Lesson:
    def __init__(self, browser, shots):
        self.b = browser
        self.shots = shots
        self.step = 0
        self.failures = []

    def shot(self, name):
        self.step += 1
        self.b.screenshot(os.path.join(self.shots, f"{self.step:02d}-{name}.png"))

    def settle(self, seconds=0.25):
        time.sleep(seconds)

    def caption(self):
        """The caption of the frame in front (a dialog, a box or a window)."""
        return self.b.run("""
            let best = null, z = -1;
            for (const f of document.querySelectorAll('.qvx-frame')) {
              if (getComputedStyle(f).display === 'none') continue;
              const fz = +f.style.zIndex || 0;
              if (fz >= z) { z = fz; best = f; }
            }
            const t = best && best.querySelector('.qvx-title span');
            return t ? t.textContent : '';""")

    def summary(self):
        return self.b.run("return document.title")

    def expect(self, what, ok):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures.append(what)

    def wait_until(self, holds, seconds=5):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if holds():
                return True
            time.sleep(0.05)
        return False

    def wait_caption(self, text, seconds=5):
        return self.wait_until(lambda: self.caption() == text, seconds)

    def wait_caption_gone(self, text, seconds=5):
        return self.wait_until(lambda: self.caption() != text, seconds)

    def frame_rect(self, caption):
        """The frame's rectangle in the page: [left, top, width, height]."""
        return self.b.run("""
            for (const f of document.querySelectorAll('.qvx-frame')) {
              const t = f.querySelector('.qvx-title span');
              if (t && t.textContent === arguments[0] && getComputedStyle(f).display !== 'none') {
                const r = f.getBoundingClientRect();
                return [r.left, r.top, r.width, r.height];
              }
            }
            return null;""", caption)

    def colours(self, caption):
        """What the frame's client shows: how many pixels are the curve's blue and the area's
        red, and how far below the x axis (the row of most black pixels) the lowest blue lies."""
        return self.b.run("""
            for (const f of document.querySelectorAll('.qvx-frame')) {
              const t = f.querySelector('.qvx-title span');
              if (!t || t.textContent !== arguments[0]) continue;
              const c = f.querySelector('canvas.qvx-client');
              const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
              let blue = 0, red = 0, lowest = -1, axis = 0, most = 0;
              for (let y = 0; y < c.height; ++y) {
                let black = 0;
                for (let x = 0; x < c.width; ++x) {
                  const i = 4 * (y * c.width + x), r = d[i], g = d[i + 1], b = d[i + 2];
                  if (b > 150 && r < 90 && g < 90) { ++blue; lowest = y; }
                  if (r > 180 && g < 90 && b < 90) ++red;
                  if (r < 40 && g < 40 && b < 40) ++black;
                }
                if (black > most) { most = black; axis = y; }
              }
              return {blue, red, below_axis: lowest - axis};
            }
            return null;""", caption)

    def to_main_window(self):
        """A click into the main window's client, where no other window lies, to give it the
        keyboard for its menus."""
        self.b.mouse(1100, 600)
        self.settle(0.2)

    def function_text(self):
        """The current function's text, as the Define Function dialog shows it."""
        self.to_main_window()
        self.b.keys("Alt+F", "d")
        self.wait_caption("Define Function")
        text = self.b.run("""
            const f = [...document.querySelectorAll('.qvx-frame')].find((f) =>
              (f.querySelector('.qvx-title span') || {}).textContent === 'Define Function');
            const i = f && f.querySelector('input');
            return i ? i.value : null;""")
        self.b.keys("Escape")
        self.settle(0.3)
        return text

    def define(self, text):
        """Types text into Define Function, waiting for the dialog to open and to close, so
        that a page still busy (a lesson's windows being opened) loses no key."""
        self.to_main_window()
        self.b.keys("Alt+F", "d")
        self.wait_caption("Define Function")
        self.b.keys("Ctrl+A", text, "Enter")
        self.wait_caption_gone("Define Function")
        self.settle(0.2)

    def drop(self, name, text, x, y):
        """A file dropped on the page at (x, y), as a file manager drops one."""
        self.b.run("""
            const [name, text, x, y] = arguments;
            const target = document.elementFromPoint(x, y);
            const files = new DataTransfer();
            files.items.add(new File([text], name));
            const at = {bubbles: true, cancelable: true, dataTransfer: files, clientX: x, clientY: y};
            target.dispatchEvent(new DragEvent('dragover', at));
            target.dispatchEvent(new DragEvent('drop', at));""", name, text, x, y)

    def downloaded(self, folder, name, seconds=10):
        """The bytes of the download of that name once the browser has saved it, or None."""
        path = os.path.join(folder, name)
        deadline = time.time() + seconds
        while time.time() < deadline:
            if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
                time.sleep(0.1)
                with open(path, "rb") as f:
                    return f.read()
            time.sleep(0.1)
        return None

    def client_rect(self, caption):
        return self.b.run("""
            for (const f of document.querySelectorAll('.qvx-frame')) {
              const t = f.querySelector('.qvx-title span');
              if (t && t.textContent === arguments[0]) {
                const r = f.querySelector('canvas.qvx-client').getBoundingClientRect();
                return [r.left, r.top, r.width, r.height];
              }
            }
            return null;""", caption)


def walk(lesson, url, downloads):
    b = lesson.b
    b.open(url)
    b.wait_for("return document.querySelector('.qvx-frame') !== null", 20, "the About box")
    lesson.settle(0.5)
    lesson.shot("about-box")
    b.keys("Enter")
    b.wait_for("return document.title === 'Quadrivex'", 10, "the main window")
    lesson.settle()
    lesson.shot("main-window")

    # The access keys are underlined as the desktop shows them: in the bar, and in the menu
    # that Alt+F opens, whose letter then chooses the item.
    underlined = """return [...document.querySelectorAll(arguments[0])]
        .map((e) => (e.querySelector('u.access') || {}).textContent || '').join('')"""
    lesson.expect("the bar underlines F, N and H",
                  b.run(underlined, ".qvx-bar .item") == "FNH")
    b.keys("Alt+F")
    lesson.settle()
    lesson.expect("the Function menu underlines each item's access key",
                  b.run(underlined, ".qvx-menu .row") == "DEGFPSlOnHx")
    lesson.shot("function-menu")

    # Function, Define Function: the keypad dialog; the formula typed.
    b.keys("d")
    lesson.expect("Define Function opens by Alt+F, D", lesson.wait_caption("Define Function"))
    b.keys("x*x-2")
    lesson.shot("define-function")
    b.keys("Enter")
    lesson.settle()
    lesson.shot("f1-defined")

    # Evaluate f(x,y) at (3, 0): 3*3-2 = 7.
    b.keys("Alt+F", "e")
    lesson.expect("Evaluate opens", lesson.wait_caption("Evaluate f(x,y)"))
    # Moved by its title, then an x that is not a number: the box sits over the dialog.
    dialog = lesson.frame_rect("Evaluate f(x,y)")
    b.drag(dialog[0] + 60, dialog[1] + 10, dialog[0] - 250, dialog[1] - 120)
    lesson.settle(0.3)
    b.keys("a", "Enter")
    lesson.expect("an x that is not a number is refused", lesson.wait_caption("Error!"))
    box, dialog = lesson.frame_rect("Error!"), lesson.frame_rect("Evaluate f(x,y)")
    centre = lambda r: (r[0] + r[2] / 2, r[1] + r[3] / 2)  # noqa: E731
    lesson.expect("the message box sits over the dialog it belongs to, not the page's middle",
                  box and dialog and all(abs(a - c) <= 2 for a, c in zip(centre(box), centre(dialog)))
                  and abs(centre(box)[0] - 640) > 100)
    lesson.shot("message-box-over-dialog")
    b.keys("Enter")
    lesson.settle(0.3)
    b.keys("Ctrl+A", "3", "Tab", "0")
    lesson.shot("evaluate")
    b.keys("Enter")
    deadline = time.time() + 5
    while time.time() < deadline and "7" not in b.run("return document.body.innerText"):
        time.sleep(0.1)
    lesson.expect("the value 7 is shown", "7" in b.run("return document.body.innerText"))
    lesson.shot("evaluated")
    b.keys("Enter")
    lesson.settle()
    if lesson.caption() == "Evaluate f(x,y)":
        b.keys("Escape")
        lesson.settle()

    # Function Graph by Ctrl+G: the scale dialog, then the graph; the wheel zooms in.
    b.keys("Ctrl+G")
    lesson.expect("Ctrl+G asks for the scale", lesson.wait_caption("Graph f(x)"))
    b.keys("Enter")
    lesson.settle(0.6)
    lesson.shot("graph")
    graph = lesson.client_rect("Graph f1(x)")
    lesson.expect("the graph window opens", graph is not None)
    before = lesson.colours("Graph f1(x)")
    b.wheel(graph[0] + graph[2] / 2, graph[1] + graph[3] / 2, -300)
    lesson.settle(0.6)
    lesson.shot("graph-zoomed")
    after = lesson.colours("Graph f1(x)")
    # The vertex of x*x-2 lies 2 units below the axis: zoomed in, farther below it.
    lesson.expect(f"the wheel zooms in: the vertex {before['below_axis']} then "
                  f"{after['below_axis']} pixels below the axis",
                  before["blue"] > 0 and after["below_axis"] >= 1.5 * before["below_axis"] > 0)
    b.keys("Escape")
    lesson.settle()

    # Interpolation using the mouse (Ctrl+M): three points, three clicks, the window closed.
    b.keys("Ctrl+M")
    b.keys("3", "Enter")
    lesson.settle(0.6)
    rect = lesson.client_rect("Entering points with mouse clicks")
    lesson.expect("the mouse window opens", rect is not None)
    for fx, fy in ((0.3, 0.6), (0.5, 0.4), (0.7, 0.55)):
        b.mouse(rect[0] + rect[2] * fx, rect[1] + rect[3] * fy)
        lesson.settle(0.15)
    lesson.shot("mouse-points")
    b.keys("Alt+F4")
    lesson.settle(0.6)
    lesson.shot("interpolated")
    shown = b.run("return [...document.querySelectorAll('textarea')].map((t) => t.value).join(' ')")
    lesson.expect("the clicked points are interpolated", "x" in shown)
    if lesson.caption() not in ("", "Quadrivex"):
        b.keys("Enter")
        lesson.settle(0.4)

    # Approximation, Straight line: three typed points.
    b.keys("Alt+N", "a", "s")
    lesson.settle(0.4)
    lesson.expect("the point count asked", lesson.caption() != "Quadrivex")
    b.keys("3", "Enter")
    for x, y in (("0", "1"), ("1", "3"), ("2", "5")):
        lesson.settle(0.3)
        b.keys(x, "Tab", y, "Enter")
    lesson.settle(0.5)
    lesson.shot("straight-line")
    shown = b.run("return [...document.querySelectorAll('textarea')].map((t) => t.value).join(' ')")
    lesson.expect("the fitted line 2*x +1 is offered", "2*x +1" in shown)
    b.keys("Enter")
    lesson.settle(0.5)

    # Integration with Show Area: f1 back to x*x-2 first.
    b.keys("Alt+F", "d", "Ctrl+A", "x*x-2", "Enter")
    lesson.settle(0.4)
    b.keys("Alt+N", "g")
    lesson.settle(0.4)
    b.keys("Enter")  # the offered tolerance
    lesson.settle(0.4)
    b.keys("0", "Tab", "2", "Tab", "Space")  # the bounds, then OK integrates
    lesson.settle(0.6)
    lesson.shot("integrated")
    b.keys("Shift+Tab", "Space")  # Show Area, which the integration made available
    lesson.settle(0.8)
    lesson.shot("show-area")
    area = lesson.colours("Area calculated")
    lesson.expect("Show Area opens the area window with the area filled",
                  area is not None and area["red"] > 200 and area["blue"] > 0)
    area_frame, dialog = lesson.frame_rect("Area calculated"), lesson.frame_rect("Integration (Simpson)")
    lesson.expect("the integration dialog moves beside the area window",
                  area_frame and dialog and (dialog[0] >= area_frame[0] + area_frame[2] or
                                             dialog[0] + dialog[2] <= area_frame[0] or
                                             dialog[1] >= area_frame[1] + area_frame[3]))
    lesson.expect("Show Area leaves the keyboard with the integration dialog",
                  lesson.caption() == "Integration (Simpson)")
    b.keys("Escape")  # the dialog's Cancel; the area window stays open behind
    lesson.settle(0.3)
    lesson.to_main_window()

    # Show, Integration details: its table saved as CSV is a download.
    b.keys("Alt+N", "s", "i")
    lesson.expect("Integration details opens", lesson.wait_caption("Integration details"))
    b.keys("Ctrl+S")
    lesson.expect("Ctrl+S asks where to save the table", lesson.wait_caption("Save as CSV"))
    lesson.shot("csv-save")
    b.keys("Enter")
    csv = lesson.downloaded(downloads, "Integration details.csv")
    lesson.expect("the table is downloaded as CSV with its header row",
                  csv is not None and csv.startswith(b"quantity,value\r\n"))
    b.keys("Alt+F4")
    lesson.settle(0.3)
    lesson.to_main_window()

    # Differential Equation by RK-4: eqdif.txt opens in the page's text window; Download.
    b.keys("Alt+N", "d")
    lesson.settle(0.4)
    b.keys("Enter")  # the offered tolerance
    lesson.settle(0.4)
    b.keys("1", "Tab", "0", "Tab", "1", "Enter")
    lesson.settle(1.0)
    has_window = b.run("return !!document.querySelector('.qvx-text-window')")
    lesson.expect("eqdif.txt opens in the page's text window", has_window)
    lesson.shot("eqdif-window")
    lesson.expect("the text window underlines the D of Download",
                  b.run("return (document.querySelector('.qvx-text-window u.access') || {}).textContent") == "D")
    b.keys("Alt+D")
    deadline = time.time() + 10
    while time.time() < deadline and not os.path.exists(os.path.join(downloads, "eqdif.txt")):
        time.sleep(0.1)
    lesson.expect("eqdif.txt is downloaded", os.path.exists(os.path.join(downloads, "eqdif.txt")))
    b.keys("Escape")
    lesson.settle(0.3)

    # The lesson: saved as a download, opened again by the browser's file chooser and by a drop.
    b.keys("Alt+F", "l")
    lesson.expect("Save lesson asks for a name", lesson.wait_caption("Save lesson"))
    lesson.shot("lesson-save")
    b.keys("Enter")
    saved = lesson.downloaded(downloads, "lesson.qvxlesson")
    kept = json.loads(saved) if saved else {}
    lesson.expect("the lesson is downloaded with f1 in it",
                  kept.get("functions", [{}])[0].get("text") == "x*x-2")
    path = os.path.join(downloads, "lesson.qvxlesson")
    lesson.define("sin(x)")
    lesson.expect("f1 is another function before the lesson opens", lesson.function_text() == "sin(x)")
    b.cdp("Page.setInterceptFileChooserDialog", {"enabled": True})
    b.keys("Alt+F", "o")
    b.wait_for("return document.querySelector('input[type=file]') !== null", 5, "the file chooser")
    b.choose_file("input[type=file]", path)
    lesson.settle(0.8)
    lesson.shot("lesson-opened")
    lesson.expect("the lesson opened through the file chooser gives f1 back",
                  lesson.function_text() == "x*x-2")
    lesson.define("cos(x)")
    lesson.expect("f1 is another function before the drop", lesson.function_text() == "cos(x)")
    lesson.drop("lesson.qvxlesson", saved.decode(), 640, 500)
    lesson.settle(0.8)
    lesson.shot("lesson-dropped")
    lesson.expect("the lesson dropped on the page gives f1 back", lesson.function_text() == "x*x-2")
    lesson.drop("broken.qvxlesson", saved.decode()[:40], 640, 500)
    lesson.expect("a damaged lesson dropped on the page is refused", lesson.wait_caption("Quadrivex"))
    refusal = b.run("return [...document.querySelectorAll('.qvx-box .text')].map((t) => t.textContent).join('')")
    lesson.expect("the refusal names the file and says nothing was changed",
                  "broken.qvxlesson" in refusal and "is damaged" in refusal and
                  refusal.endswith("Nothing was changed."))
    lesson.shot("damaged-lesson-refused")
    b.keys("Enter")
    lesson.settle(0.3)
    lesson.expect("the damaged lesson changed nothing", lesson.function_text() == "x*x-2")

    # Save Functions, reload, and the functions are back.
    lesson.to_main_window()
    b.keys("Alt+F", "s")
    lesson.settle(0.6)
    lesson.shot("saved")
    if lesson.caption() not in ("", "Quadrivex"):
        b.keys("Enter")
        lesson.settle(0.3)
    b.open(url)
    b.wait_for("return document.querySelector('.qvx-frame') !== null", 20, "the About box again")
    lesson.settle(0.5)
    b.keys("Enter")
    b.wait_for("return document.title === 'Quadrivex'", 10, "the main window again")
    lesson.settle(0.5)
    lesson.shot("reloaded")
    text = b.run("""
        const c = document.querySelector('canvas.qvx-client');
        return c ? c.width : 0;""")
    lesson.expect("the main window is back after the reload", text > 0)
    saved = b.run("return QVX.fileText ? QVX.fileText('quadvx.def') : ''")
    lesson.expect("quadvx.def holds f1 after the reload", "x*x-2" in (saved or ""))


def main():
    site, shots = sys.argv[1], sys.argv[2]
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    downloads = tempfile.mkdtemp(prefix="qvx-downloads-")
    server = serve(site)
    browser = Browser(1280, 800, downloads=downloads)
    lesson = Lesson(browser, shots)
    try:
        walk(lesson, f"http://127.0.0.1:{server.server_address[1]}/", downloads)
    except Exception as error:  # a step that never came: the screenshot shows where
        lesson.failures.append(str(error))
        print(f"FAIL {error}", flush=True)
        try:
            lesson.shot("stopped-here")
        except Exception:
            pass
    finally:
        for entry in browser.console():
            if entry.get("level") == "SEVERE":
                print("console:", entry.get("message", "")[:300], flush=True)
        browser.close()
        server.shutdown()
        shutil.rmtree(downloads, ignore_errors=True)
    print(f"web_lesson: {lesson.step} screenshots in {shots}", flush=True)
    sys.exit(1 if lesson.failures else 0)


if __name__ == "__main__":
    main()
