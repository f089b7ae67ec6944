#!/usr/bin/env python3
"""Runs a test program built for the web page (its .js and .wasm) in headless Chromium and
passes on its output and its result: the program's folder is served on 127.0.0.1 with a page
that starts it with the arguments given, and its output is read from the page as it comes.

    run_in_browser.py PROGRAM.js [ARGUMENT...]
"""
import functools
import http.server
import json
import os
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from webdriver import Browser  # noqa: E402

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>tests</title></head>
<body><div id="qvx-desktop"></div>
<script>
  var Module = {
    qvxTesting: true,
    arguments: JSON.parse(decodeURIComponent(location.hash.slice(1) || '%5B%5D')),
    print: function (line) { (window.qvxOutput = window.qvxOutput || []).push(line); },
    printErr: function (line) { (window.qvxOutput = window.qvxOutput || []).push(line); },
    preRun: [function () { FS.mkdir('/work'); FS.chdir('/work'); }],
    onAbort: function (what) { window.qvxAborted = String(what); },
  };
  window.addEventListener('error', function (e) { window.qvxAborted = String(e.message); });
</script>
<script src="PROGRAM"></script>
</body></html>
"""


def serve(folder, program):
    page = PAGE.replace("PROGRAM", program).encode()

    class handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def do_GET(self):
            if self.path.split("#")[0] in ("/", "/tests.html"):
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(page)))
                self.end_headers()
                self.wfile.write(page)
                return
            super().do_GET()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(handler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run_program(program, arguments, timeout, width, height, on_line):
    """Runs the program in a page of width x height, hands each line of its output to on_line
    as it comes, and returns its result (1 when it stopped or gave none in time)."""
    if not os.path.isfile(program):
        on_line(f"run_in_browser: no program {program}")
        return 1
    server = serve(os.path.dirname(program), os.path.basename(program))
    browser = Browser(width, height)
    # The tests copy to the clipboard as a user's keys would: the page may use it.
    browser.grant(f"http://127.0.0.1:{server.server_address[1]}",
                  ["clipboardReadWrite", "clipboardSanitizedWrite"])
    shown = 0
    result = 1
    try:
        hash_part = urllib.parse.quote(json.dumps(arguments))
        browser.open(f"http://127.0.0.1:{server.server_address[1]}/tests.html#{hash_part}")
        deadline = time.time() + timeout
        while True:
            state = browser.run(
                "return [(window.qvxOutput || []).slice(arguments[0]),"
                " window.QVX ? QVX.testResult : undefined, window.qvxAborted || null]", shown)
            lines, done, aborted = state
            for line in lines:
                on_line(line)
            shown += len(lines)
            if done is not None:
                result = int(done)
                break
            if aborted:
                on_line(f"run_in_browser: the program stopped: {aborted}")
                break
            if time.time() > deadline:
                on_line(f"run_in_browser: no result after {timeout:.0f} s")
                break
            time.sleep(0.2)
    finally:
        browser.close()
        server.shutdown()
    return result


def main():
    timeout = float(os.environ.get("WEB_TEST_TIMEOUT", "1500"))
    width, height = (int(v) for v in os.environ.get("WEB_TEST_SCREEN", "1280x800").split("x"))
    sys.exit(run_program(os.path.abspath(sys.argv[1]), sys.argv[2:], timeout, width, height,
                         lambda line: print(line, flush=True)))


if __name__ == "__main__":
    main()
