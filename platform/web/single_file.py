#!/usr/bin/env python3
"""Makes the page of the program one self-contained file that runs from a local folder: the
site's index.html with the loader script and the WebAssembly module (as base64) inside it, and
the icon as a data: address. A browser does not load a .wasm beside a page opened from a file.

    single_file.py SITE_FOLDER OUTPUT.html
"""
import base64
import pathlib
import sys


def main():
    site, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    page = (site / "index.html").read_text(encoding="utf-8")
    loader = (site / "quadrivex.js").read_text(encoding="utf-8")
    module = base64.b64encode((site / "quadrivex.wasm").read_bytes()).decode("ascii")
    icon = base64.b64encode((site / "icons" / "32.png").read_bytes()).decode("ascii")
    start = page.index("<!-- qvx-program -->")
    end = page.index("<!-- /qvx-program -->") + len("<!-- /qvx-program -->")
    inline = ("<script>\nModule.wasmBinary = Uint8Array.from(atob('" + module +
              "'), function (c) { return c.charCodeAt(0); });\n</script>\n<script>\n" +
              loader.replace("</script", "<\\/script") + "\n</script>")
    page = page[:start] + inline + page[end:]
    page = page.replace('href="icons/32.png"', 'href="data:image/png;base64,' + icon + '"')
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
