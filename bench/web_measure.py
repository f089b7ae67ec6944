#!/usr/bin/env python3
"""The web page's rows of `make bench`: the site's size as served and compressed, the time
from the page's load to the program's first window (the About box, which the main window's
creation opens), and the page's own bench (bench/web_bench.cpp): batch evaluation beside the
desktop's figures of the same run of `make bench`, and the repaint of a 1920 x 1080 graph client.
All of it in headless Chromium on 127.0.0.1: the browser the page is made for, where the
evaluation runs as compiled for the page (Asyncify, the page's C library) and the repaint ends
on a canvas, which node has not.

    web_measure.py SITE_FOLDER [LOADS] [--bench WEB_BENCH.js] [--native BENCH.json]
"""
import argparse
import gzip
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from run_in_browser import run_program  # noqa: E402
from webdriver import Browser, serve_folder  # noqa: E402

import bench_table  # noqa: E402  (beside this file: the desktop bench's medians by name)

SIZE_LIMIT = 3 * 1024 * 1024
COMPRESSED_LIMIT = 1536 * 1024
LOAD_LIMIT_MS = 1000
# The page's batch evaluation against native C++ over the same arrays on the desktop, on the
# geometric mean of the bench's formulas; the repaint at quality 100 as the page shows it.
BATCH_LIMIT = 2.0
REPAINT_LIMIT_MS = 16.0


def site_size(folder):
    raw = packed = 0
    for root, _, files in os.walk(folder):
        for name in files:
            data = open(os.path.join(root, name), "rb").read()
            raw += len(data)
            packed += len(gzip.compress(data, 9))
    return raw, packed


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


def page_figures(program):
    """The page bench's figures by name."""
    figures, lines = {}, []

    def take(line):
        lines.append(line)
        if line.startswith("{"):
            entry = json.loads(line)
            figures[entry.pop("name")] = entry

    if run_program(os.path.abspath(program), [], 600, 2048, 1280, take) != 0:
        print("\n".join(lines[-20:]))
        raise SystemExit("web_measure: the page's bench did not finish")
    return figures


def desktop_figures(path):
    """The desktop bench's medians, ns per item or ms, by name."""
    if not path or not os.path.exists(path):
        return {}
    out = {}
    for name, run in bench_table.load(path).items():
        out[name] = 1e9 / run["items_per_second"] if "items_per_second" in run else run["real_time"]
    return out


def geometric_mean(values):
    return math.exp(sum(map(math.log, values)) / len(values))


def batch_table(page, desktop):
    formulas = [n.split("/")[1] for n in page if n.startswith("evaluation/") and
                n.endswith("/batch")]
    print()
    print("Batch evaluation in the page: ns per point, 256 points in one call, beside the")
    print("desktop's batch and native C++ over the same arrays of this run; the page's own")
    print("one-point evaluation and C++ translation compiled for the page show where it goes")
    head = "{:<14}{:>9}{:>9}{:>9}{:>10}{:>10}{:>11}{:>11}  {}"
    print(head.format("formula", "page", "desktop", "native", "/desktop", "/native",
                      "page 1-pt", "page C++", "checksums"))
    to_desktop, to_native = [], []
    for name in formulas:
        key = f"evaluation/{name}/"
        ours = page[key + "batch"]["ns"]
        batch = desktop.get(key + "batch")
        native = desktop.get(key + "native_batch")
        if batch:
            to_desktop.append(ours / batch)
        if native:
            to_native.append(ours / native)
        sums = {page[key + c]["checksum"] for c in ("batch", "ours", "native_batch")}
        print("{:<14}{:>9.2f}{:>9}{:>9}{:>10}{:>10}{:>11.2f}{:>11.2f}  {}".format(
            name, ours, f"{batch:.2f}" if batch else "-", f"{native:.2f}" if native else "-",
            f"{ours / batch:.2f}" if batch else "-", f"{ours / native:.2f}" if native else "-",
            page[key + "ours"]["ns"], page[key + "native_batch"]["ns"],
            "agree" if len(sums) == 1 else "DIFFER"))
    geo = (geometric_mean(to_desktop) if len(to_desktop) == len(formulas) else None,
           geometric_mean(to_native) if len(to_native) == len(formulas) else None)
    print("{:<14}{:>27}{:>10}{:>10}".format(
        "geometric mean", "", f"{geo[0]:.2f}" if geo[0] else "-", f"{geo[1]:.2f}" if geo[1] else "-"))
    return geo


def repaint_table(page, desktop):
    print()
    print("Repaint of a 1920x1080 graph client in the page: the core's paint into its pixels,")
    print("their presentation on the canvas, and both; the desktop's repaint beside it")
    client = page.get("repaint/client", {})
    if (client.get("width"), client.get("height")) != (1920, 1080):
        print(f"  the page's client is {client.get('width')} x {client.get('height')}")
    print("{:<14}{:>10}{:>10}{:>10}{:>10}".format("quality", "paint", "canvas", "shown",
                                                  "desktop"))
    shown = {}
    for quality in (5, 100):
        key = f"repaint/quality_{quality}/"
        paint, canvas = page[key + "paint"]["ms"], page[key + "present"]["ms"]
        shown[quality] = paint + canvas
        native = desktop.get(f"repaint/quality_{quality}/ours")
        print("{:<14}{:>7.2f} ms{:>7.2f} ms{:>7.2f} ms{:>10}".format(
            quality, paint, canvas, shown[quality], f"{native:.2f} ms" if native else "-"))
    return shown


def goals(geo, shown):
    print()
    print("Goals of the web page")
    if geo[1] is None:
        print("  batch within {:g}x native C++ on the desktop: not measured (no desktop figures)"
              .format(BATCH_LIMIT))
    else:
        print("  batch in the page within {:g}x native C++ over the same arrays on the desktop, "
              "geometric mean ({:.2f}; {:.2f}x the desktop's batch): {}".format(
                  BATCH_LIMIT, geo[1], geo[0] or float("nan"),
                  "holds" if geo[1] <= BATCH_LIMIT else "does not hold"))
    print("  1920x1080 repaint at quality 100 within {:g} ms in Chromium, paint and canvas "
          "({:.2f} ms): {}".format(REPAINT_LIMIT_MS, shown[100],
                                  "holds" if shown[100] <= REPAINT_LIMIT_MS else "does not hold"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("loads", nargs="?", type=int, default=3)
    parser.add_argument("--bench", help="the page's bench program (quadrivex_web_bench.js)")
    parser.add_argument("--native", help="the desktop bench's JSON of the same run")
    args = parser.parse_args()
    raw, packed = site_size(args.site)
    server = serve_folder(args.site)
    try:
        first = load_times(f"http://127.0.0.1:{server.server_address[1]}/", args.loads)
    finally:
        server.shutdown()
    print("The web page (build-web/site/) in headless Chromium:")
    row("site size as served", raw / 1024 / 1024, "MB", "3 MB", raw <= SIZE_LIMIT)
    row("site size compressed (gzip -9)", packed / 1024 / 1024, "MB", "1.5 MB",
        packed <= COMPRESSED_LIMIT)
    row("page load to the program's first window (About box)", first, "ms", "1000 ms",
        first <= LOAD_LIMIT_MS)
    if args.bench:
        page = page_figures(args.bench)
        desktop = desktop_figures(args.native)
        geo = batch_table(page, desktop)
        shown = repaint_table(page, desktop)
        goals(geo, shown)


if __name__ == "__main__":
    main()
