#!/usr/bin/env python3
"""The web page's rows of `make bench`: the site's size as served and compressed, and the time
from the page's load to the program's first window (the About box, which the main window's
creation opens), in headless Chromium on 127.0.0.1, the best of a few loads.

    web_measure.py SITE_FOLDER [LOADS]
"""
import gzip
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from webdriver import Browser, serve_folder  # noqa: E402

SIZE_LIMIT = 3 * 1024 * 1024
COMPRESSED_LIMIT = 1536 * 1024
LOAD_LIMIT_MS = 1000


def site_size(folder):
    raw = packed = 0
    for root, _, files in os.walk(folder):
        for name in files:
            data = open(os.path.join(root, name), "rb").read()
            raw += len(data)
            packed += len(gzip.compress(data, 9))
    return raw, packed


def serve(folder):
    return serve_folder(folder)


def load_times(url, loads):
    first = []
    for _ in range(loads):
        browser = Browser(1920, 1080)
        try:
            browser.open(url)
            at = browser.wait_for("""
                const shown = [...document.querySelectorAll('.qvx-frame')].some(
                  (f) => getComputedStyle(f).display !== 'none');
                return shown ? performance.now() : 0;""",
                                  20, "the About box")
            first.append(at)
        finally:
            browser.close()
    return min(first)


def row(name, value, unit, limit, within):
    verdict = "within" if within else "OVER"
    print(f"{name:<52} {value:>10.1f} {unit:<3} ({verdict} {limit})")


def main():
    folder = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    raw, packed = site_size(folder)
    server = serve(folder)
    try:
        first = load_times(f"http://127.0.0.1:{server.server_address[1]}/", loads)
    finally:
        server.shutdown()
    print("The web page (build-web/site/) in headless Chromium:")
    row("site size as served", raw / 1024 / 1024, "MB", "3 MB", raw <= SIZE_LIMIT)
    row("site size compressed (gzip -9)", packed / 1024 / 1024, "MB", "1.5 MB",
        packed <= COMPRESSED_LIMIT)
    row("page load to the program's first window (About box)", first, "ms", "1000 ms",
        first <= LOAD_LIMIT_MS)


if __name__ == "__main__":
    main()
