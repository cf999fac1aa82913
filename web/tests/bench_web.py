"""The page's figures for make bench, as JSON rows [what, figure, budget, within]:

    /usr/bin/python3 web/tests/bench_web.py BUILD-WEB

- what a learner downloads: the engine (.wasm), its script and the page's
  own script, gzipped (the glyph tables are inside the .wasm);
- the first drawing of the typing pad, from the navigation's start, in
  headless Chromium (a fresh profile: the first load is a cold one);
- a key to its redrawn cell: keydown handled, the automaton run, the changed
  cells copied to the canvas.
"""
import gzip
import json
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

build = sys.argv[1] if len(sys.argv) > 1 else "build-web"
rows = []

files = ["mestul.wasm", "mestul.js", "page.js", "index.html"]
sizes = {name: len(gzip.compress(open(os.path.join(build, name), "rb").read(), 9)) for name in files}
total = sum(sizes.values())
rows.append(["page download gzipped (.wasm + scripts + index.html)",
             f"{total / 1000:.0f} KB (.wasm {sizes['mestul.wasm'] / 1000:.0f} KB)", "≤ 600 KB", total <= 600_000])

with Browser(build) as browser:
    firsts = []
    for _ in range(5):
        browser.open()
        firsts.append(browser.run("return mestul.firstDrawMs"))
    rows.append(["first drawing of the page after navigation (headless Chromium, 5 loads, the first cold)",
                 f"{max(firsts):.0f} ms slowest, {statistics.median(firsts):.0f} ms median", "≤ 500 ms",
                 max(firsts) <= 500])
    # 300 keys in 発音ローマ字 and 2-beolsik, Backspaces among them, line after line.
    times = []
    for mode, keys in (("romaja", "annyeonghaseyo{BS}{BS}jeoneun{BS}haksaeng-ieyo"),
                       ("korean2", "dkssudgktpdy{BS}{BS}wjsmsgkrtod{BS}dlqslek")):
        browser.run("mestul.pad.setMode(arguments[0])", mode)
        for _ in range(8):
            browser.run("mestul.pad.reset()")
            times += browser.run("return mestul.pad.typeKeys(arguments[0])", keys)
    times.sort()
    p95 = times[int(len(times) * 0.95)]
    rows.append([f"a key to its redrawn cell on the canvas ({len(times)} keys)",
                 f"{p95:.2f} ms at the 95th percentile, {statistics.median(times):.2f} ms median", "≤ 2 ms",
                 p95 <= 2])
print(json.dumps(rows, ensure_ascii=False))
