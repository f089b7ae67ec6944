#!/usr/bin/env python3
"""A lesson in the browser, walked by keys as a student would: the web site served on
127.0.0.1, opened in headless Chromium through WebDriver; define f1, evaluate it, graph it and
zoom with the wheel, interpolate clicked points, fit typed points, integrate with Show Area,
solve by RK-4 and download eqdif.txt, Save Functions, reload and find the functions back.
Each step keeps a screenshot in the screenshots folder.

    web_lesson.py SITE_FOLDER SCREENSHOTS_FOLDER
"""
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

    def wait_caption(self, text, seconds=5):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.caption() == text:
                return True
            time.sleep(0.05)
        return False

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

    # Function, Define Function: the keypad dialog; the formula typed.
    b.keys("Alt+F", "d")
    lesson.expect("Define Function opens by Alt+F, D", lesson.wait_caption("Define Function"))
    b.keys("x*x-2")
    lesson.shot("define-function")
    b.keys("Enter")
    lesson.settle()
    lesson.shot("f1-defined")

    # Evaluate f(x,y) at (3, 0): 3*3-2 = 7.
    b.keys("Alt+F", "e")
    lesson.expect("Evaluate opens", lesson.wait_caption("Evaluate f(x,y)"))
    b.keys("3", "Tab", "0")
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
    b.wheel(graph[0] + graph[2] / 2, graph[1] + graph[3] / 2, -300)
    lesson.settle(0.6)
    lesson.shot("graph-zoomed")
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
    b.keys("0", "Tab", "2", "Tab", "Space")  # bounds, then Show Area
    lesson.settle(0.8)
    lesson.shot("show-area")
    b.keys("Enter")
    lesson.settle(0.6)
    lesson.shot("integrated")
    for _ in range(3):
        if lesson.caption() in ("", "Quadrivex"):
            break
        b.keys("Escape")
        lesson.settle(0.3)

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
    b.keys("Alt+D")
    deadline = time.time() + 10
    while time.time() < deadline and not os.path.exists(os.path.join(downloads, "eqdif.txt")):
        time.sleep(0.1)
    lesson.expect("eqdif.txt is downloaded", os.path.exists(os.path.join(downloads, "eqdif.txt")))
    b.keys("Escape")
    lesson.settle(0.3)

    # Save Functions, reload, and the functions are back.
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
