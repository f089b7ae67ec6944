"""A small client of WebDriver (the W3C protocol over HTTP) for headless Chromium through
chromedriver, with nothing but Python's standard library: start a browser, open a page, run a
script in it, send keys as a keyboard does, take screenshots, read its console.

Chromium runs headless with a fresh profile and without the services that reach outside the
machine; as root it cannot keep its sandbox and is told so (--no-sandbox only then).
"""
import base64
import functools
import http.server
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

CHROMIUM = os.environ.get("CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("CHROMEDRIVER", "/usr/bin/chromedriver")

# The keys of WebDriver's key actions (its private-use characters).
KEYS = {
    "Backspace": "\ue003", "Tab": "\ue004", "Enter": "\ue007", "Return": "\ue007",
    "Shift": "\ue008", "Ctrl": "\ue009", "Alt": "\ue00a", "Escape": "\ue00c", "Space": " ",
    "End": "\ue010", "Home": "\ue011", "Left": "\ue012", "Up": "\ue013", "Right": "\ue014",
    "Down": "\ue015", "Delete": "\ue017",
    **{f"F{n}": chr(0xE031 + n - 1) for n in range(1, 13)},
}


def serve_folder(folder):
    """Serves a folder on 127.0.0.1 at a free port, in a thread; shutdown() stops it."""
    class handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def browser_arguments(profile, width, height):
    args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-features=Translate,MediaRouter", "--user-data-dir=" + profile,
            f"--window-size={width},{height}", "--hide-scrollbars"]
    if os.geteuid() == 0:
        args.append("--no-sandbox")
    return args


class Browser:
    def __init__(self, width=1280, height=800, downloads=None):
        self.profile = tempfile.mkdtemp(prefix="qvx-chromium-")
        self.port = free_port()
        self.driver = subprocess.Popen([CHROMEDRIVER, f"--port={self.port}"],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.base = f"http://127.0.0.1:{self.port}"
        for _ in range(100):
            try:
                self._call("GET", "/status")
                break
            except OSError:
                time.sleep(0.1)
        prefs = {}
        if downloads:
            prefs = {"download.default_directory": downloads, "download.prompt_for_download": False}
        capabilities = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"binary": CHROMIUM,
                                   "args": browser_arguments(self.profile, width, height),
                                   "prefs": prefs},
            "goog:loggingPrefs": {"browser": "ALL"},
        }}}
        session = self._call("POST", "/session", capabilities)
        self.session = f"/session/{session['sessionId']}"
        if downloads:
            self._call("POST", self.session + "/goog/cdp/execute", {
                "cmd": "Browser.setDownloadBehavior",
                "params": {"behavior": "allow", "downloadPath": downloads}})

    def _call(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=600) as answer:
                return json.loads(answer.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise RuntimeError(f"WebDriver {method} {path}: {error.read().decode()[:800]}")

    def cdp(self, command, params):
        return self._call("POST", self.session + "/goog/cdp/execute", {"cmd": command, "params": params})

    def grant(self, origin, permissions):
        self.cdp("Browser.grantPermissions", {"origin": origin, "permissions": permissions})

    def open(self, url):
        self._call("POST", self.session + "/url", {"url": url})

    def run(self, script, *args):
        return self._call("POST", self.session + "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        return self._call("POST", self.session + "/execute/async", {"script": script, "args": list(args)})

    def set_script_timeout(self, ms):
        self._call("POST", self.session + "/timeouts", {"script": ms})

    def wait_for(self, script, seconds=20, what="the page"):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = self.run(script)
            if value:
                return value
            time.sleep(0.05)
        raise RuntimeError(f"waited {seconds}s for {what}")

    def keys(self, *chords):
        """Each chord is "Ctrl+G", "Alt+F", "F10", "Tab", or a text typed key by key."""
        actions = []
        for chord in chords:
            if chord in KEYS or "+" in chord[1:]:
                parts = chord.split("+") if chord not in KEYS else [chord]
                held = [KEYS[p] for p in parts[:-1]]
                last = KEYS.get(parts[-1], parts[-1].lower() if len(parts[-1]) == 1 else parts[-1])
                if len(parts[-1]) == 1 and "Shift" in parts[:-1]:
                    last = parts[-1]
                for k in held:
                    actions.append({"type": "keyDown", "value": k})
                actions += [{"type": "keyDown", "value": last}, {"type": "keyUp", "value": last}]
                for k in reversed(held):
                    actions.append({"type": "keyUp", "value": k})
            else:
                for c in chord:
                    actions += [{"type": "keyDown", "value": c}, {"type": "keyUp", "value": c}]
        self._call("POST", self.session + "/actions",
                   {"actions": [{"type": "key", "id": "keyboard", "actions": actions}]})

    def mouse(self, x, y, action="click", button=0):
        steps = [{"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)}]
        if action in ("click", "down"):
            steps.append({"type": "pointerDown", "button": button})
        if action in ("click", "up"):
            steps.append({"type": "pointerUp", "button": button})
        self._call("POST", self.session + "/actions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": steps}]})

    def drag(self, x, y, to_x, to_y):
        """The left button held down at (x, y) and let go at (to_x, to_y), in a few moves."""
        steps = [{"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)},
                 {"type": "pointerDown", "button": 0}]
        for k in range(1, 6):
            steps.append({"type": "pointerMove", "duration": 20,
                          "x": int(x + (to_x - x) * k / 5), "y": int(y + (to_y - y) * k / 5)})
        steps.append({"type": "pointerUp", "button": 0})
        self._call("POST", self.session + "/actions", {"actions": [
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": steps}]})

    def choose_file(self, css, path):
        """Puts path into the page's file input that css finds, as the file chooser would."""
        found = self._call("POST", self.session + "/element", {"using": "css selector", "value": css})
        element = next(iter(found.values()))
        self._call("POST", self.session + f"/element/{element}/value", {"text": path})

    def wheel(self, x, y, delta_y):
        self._call("POST", self.session + "/actions", {"actions": [
            {"type": "wheel", "id": "wheel", "actions": [
                {"type": "scroll", "x": int(x), "y": int(y), "deltaX": 0, "deltaY": int(delta_y)}]}]})

    def screenshot(self, path):
        png = self._call("GET", self.session + "/screenshot")
        with open(path, "wb") as f:
            f.write(base64.b64decode(png))

    def console(self):
        try:
            return self._call("POST", self.session + "/se/log", {"type": "browser"}) or []
        except RuntimeError:
            return []

    def close(self):
        try:
            self._call("DELETE", self.session)
        except Exception:
            pass
        self.driver.terminate()
        try:
            self.driver.wait(10)
        except subprocess.TimeoutExpired:
            self.driver.kill()
        shutil.rmtree(self.profile, ignore_errors=True)
