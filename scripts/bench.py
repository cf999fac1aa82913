#!/usr/bin/env python3
"""Runs every benchmark of MESTUL and prints the results beside their budgets.

    make bench        (builds first, then runs this)

Figures: the Google Benchmark programs (automaton, drawing, table, analysis, pronunciation,
the simple record display and the record chart of 100,000 drills, dictionary), DrawJamoText against QPainter's
text drawing, mestul-cli batch throughput, the peak memory of mestul-cli
records over 20 long files, mestul-cli type against libhangul
on the same keys, start-up to the first visible window and peak
memory of the program against a minimal Qt window with a menu bar, both
started the same way under Xvfb, and idle CPU; the page's download, first
drawing and key redrawing in headless Chromium (build-web/, make web).
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

# python3 scripts/bench.py [BUILD] [--windows]: --windows measures only the
# rows of the program's windows (start-up, memory, idle).
ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
WINDOWS_ONLY = "--windows" in sys.argv[1:]
BUILD = ARGS[0] if ARGS else "build"
ENV = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
ENV.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
os.chmod(ENV["XDG_RUNTIME_DIR"], 0o700)

rows = []  # (what, figure, budget, within)


def google_benchmarks(program):
    out = subprocess.run([program, "--benchmark_format=json"], capture_output=True, text=True, env=ENV, check=True)
    return {b["name"]: b for b in json.loads(out.stdout)["benchmarks"]}


def microseconds(b):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3}[b["time_unit"]]
    return b["real_time"] * scale


def add_us(what, bench, budget_us):
    if bench is None:
        rows.append((what, "not measured", f"< {budget_us} µs", False))
        return
    us = microseconds(bench)
    rows.append((what, f"{us:.2f} µs", f"< {budget_us} µs", us < budget_us))


def find(benches, *words):
    for name, b in benches.items():
        if all(w.lower() in name.lower() for w in words):
            return b
    return None


# The Google Benchmark programs and the mestul-cli batches (not with --windows).
if not WINDOWS_ONLY:
    engine = google_benchmarks(f"{BUILD}/bench/mestul_bench")
    qt = google_benchmarks(f"{BUILD}/bench/mestul_bench_qt")
    add_us("one key through the automaton, cell redrawn", find(engine, "key"), 20)
    add_us("DrawJamoText of a ten-syllable word", find(engine, "drawjamotext"), 20)
    add_us("one letter in 発音ローマ字, the letters read again and the cells redrawn", find(engine, "romajaletter"), 50)
    add_us("a megabyte of Hangul pasted, refused as longer than the input line", find(engine, "pasteofamegabyte"), 50000)
    add_us("a whole conjugation table, built and drawn", find(engine, "table"), 200)
    add_us("one form analysed", find(engine, "analy"), 20)
    add_us("one form analysed by --kind any (the forms of the batch below in turn)", find(engine, "analyzeanyending"), 20)
    add_us("every textbook form of one predicate, built", find(engine, "allforms", "boda"), 20)
    add_us("one word pronounced, its rules listed", find(engine, "pronounce"), 5)
    knows = find(engine, "dictionaryknows")
    if knows is None or "items_per_second" not in knows:
        rows.append(("dictionary look-ups (whole words of conjugation tables)", "not measured", "≥ 50,000 words/s", False))
    else:
        rate = knows["items_per_second"]
        rows.append(("dictionary look-ups (whole words of conjugation tables)", f"{rate:,.0f} words/s",
                     "≥ 50,000 words/s", rate >= 50000))
    load = find(engine, "dictionaryload")
    if load is not None and "error_occurred" not in load:
        rows.append(("dictionary loaded (once, on first use)", f"{microseconds(load) / 1000:.0f} ms", "(information)", True))
    oversized = find(engine, "dictionaryoversized")
    if oversized is not None:
        ms = microseconds(oversized) / 1000
        rows.append(("a 104 MB .dic refused (over the 32 MiB dictionary cap)", f"{ms:.2f} ms", "< 100 ms", ms < 100))
    ours, theirs = qt.get("BM_DrawJamoTextOnImage"), qt.get("BM_QPainterKoreanText")
    if ours and theirs:
        ratio = microseconds(ours) / microseconds(theirs)
        rows.append(("DrawJamoText vs QPainter text (Noto Sans CJK KR), onto a QImage",
                     f"{microseconds(ours):.2f} µs vs {microseconds(theirs):.2f} µs ({ratio:.2f}×)", "≤ 0.5×", ratio <= 0.5))

    # The simple record display of a learner with 100,000 drills (record window
    # of the design size, the program's font): until the first page is up, and
    # every one of its pages drawn (the learner answering Yes to each).
    records = google_benchmarks(f"{BUILD}/bench/mestul_bench_records")
    first, every = records.get("BM_SimpleRecordDisplayFirstPage/100000"), records.get(
        "BM_SimpleRecordDisplayAllPages/100000/iterations:1")
    first10k = records.get("BM_SimpleRecordDisplayFirstPage/10000")
    if first and first10k:
        ms = microseconds(first) / 1000
        rows.append(("simple record display of 100,000 drills, file read and first page up",
                     f"{ms:.0f} ms (10,000 drills: {microseconds(first10k) / 1000:.0f} ms)", "< 1 s", ms < 1000))
    if every:
        pages = every.get("pages", 0)
        ms = microseconds(every) / 1000
        rows.append((f"the same, all {pages:,.0f} pages drawn", f"{ms:,.0f} ms ({ms / max(pages, 1):.1f} ms a page)",
                     "(figure)", True))
    # The record chart of the same learner: file read, figures counted, both pages drawn.
    chart, chart10k = records.get("BM_RecordChart/100000"), records.get("BM_RecordChart/10000")
    if chart and chart10k:
        ms = microseconds(chart) / 1000
        rows.append(("record chart of 100,000 drills, file read, counted and both pages drawn",
                     f"{ms:.0f} ms (10,000 drills: {microseconds(chart10k) / 1000:.0f} ms)", "< 1 s", ms < 1000))
    else:
        rows.append(("record chart of 100,000 drills", "not measured", "< 1 s", False))

    # mestul-cli batch throughput
    forms = ["살다", "갑니다", "먹었습니다", "학생입니다", "가는", "읽으면", "좋아요", "했어요"] * 12500
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(forms) + "\n")
        batch = f.name

    def best_batch_seconds(kind):
        """The fastest of three runs of `mestul-cli analyze --kind KIND --json` over the batch."""
        best = None
        for _ in range(3):
            start = time.perf_counter()
            with open(batch) as stdin:
                subprocess.run([f"{BUILD}/cli/mestul-cli", "analyze", "--kind", kind, "--json"], stdin=stdin,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
            elapsed = time.perf_counter() - start
            best = elapsed if best is None else min(best, elapsed)
        return best

    rate = len(forms) / best_batch_seconds("1")
    rows.append(("mestul-cli batch (analyze --json, 100,000 forms)", f"{rate:,.0f} forms/s", "≥ 200,000 forms/s", rate >= 200000))
    # The same batch read by the analysis of any ending (every form of the forms table generated back).
    rate = len(forms) / best_batch_seconds("any")
    rows.append(("mestul-cli batch (analyze --kind any --json, 100,000 forms)", f"{rate:,.0f} forms/s", "≥ 200,000 forms/s",
                 rate >= 200000))
    os.unlink(batch)


    def peak_kb(command):
        """Peak resident size of a command run to its end, in KB."""
        proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
        _, _, usage = os.wait4(proc.pid, 0)
        return usage.ru_maxrss


    # mestul-cli records over many long files: memory bounded by the largest file,
    # whatever the number of files (20 names of one file of 100,000 drills).
    with tempfile.TemporaryDirectory() as folder:
        block = "12-19-1995\r\n 1 \r\n 7 \r\n" + "".join(
            f" {i + 1} ".ljust(14) + f" {1 if i < 7 else 0} \r\n" for i in range(10))
        longest = os.path.join(folder, "learner.scr")
        with open(longest, "w", newline="") as f:
            f.write(block * 100000)
        names = [longest] + [os.path.join(folder, f"learner{i}.scr") for i in range(1, 20)]
        for name in names[1:]:
            os.symlink(longest, name)
        one = peak_kb([f"{BUILD}/cli/mestul-cli", "records", longest]) / 1024
        twenty = peak_kb([f"{BUILD}/cli/mestul-cli", "records"] + names) / 1024
    rows.append(("mestul-cli records peak memory, 20 files of 100,000 drills",
                 f"{twenty:.0f} MB (one file: {one:.0f} MB, {twenty / one:.2f}×)", "≤ 1.5× one file", twenty <= 1.5 * one))


    def typing_keys(count, seed=13):
        """Lines of 2-set keys of random syllables (2 to 6 a line): every initial,
        every vowel (compound ones as two keys), simple and compound finals."""
        rng = random.Random(seed)
        initials = "rRseEfaqQtTdwWczxvg"
        vowels = ["k", "o", "i", "O", "j", "p", "u", "P", "h", "hk", "ho", "hl", "y", "n", "nj", "np", "nl", "b", "m",
                  "ml", "l"]
        finals = ["r", "R", "rt", "s", "sw", "sg", "e", "f", "fr", "fa", "fq", "ft", "fx", "fv", "fg", "a", "q", "qt", "t",
                  "T", "d", "w", "c", "z", "x", "v", "g"]
        lines = []
        for _ in range(count):
            line = ""
            for _ in range(rng.randint(2, 6)):
                line += rng.choice(initials) + rng.choice(vowels) + (rng.choice(finals) if rng.random() < 0.4 else "")
            lines.append(line)
        return "\n".join(lines) + "\n"


    def best_of_alternating(commands, stdin_path, runs=7):
        """The shortest wall time of each command over `runs` runs, the commands
        taking turns so that both see the same machine load."""
        best = [None] * len(commands)
        for _ in range(runs):
            for k, command in enumerate(commands):
                with open(stdin_path) as stdin:
                    start = time.perf_counter()
                    subprocess.run(command, stdin=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENV)
                    elapsed = time.perf_counter() - start
                best[k] = elapsed if best[k] is None else min(best[k], elapsed)
        return best


    # Typing batch: mestul-cli type (per key the automaton, the cell redrawn on a
    # null surface; per line the text composed and printed) against libhangul's
    # two-set keyboard driven by bench/libhangul/type_lines.c, on the same keys.
    libhangul_driver = f"{BUILD}/bench/libhangul_type_lines"
    if os.path.exists(libhangul_driver):
        with tempfile.NamedTemporaryFile("w", suffix=".keys", delete=False) as f:
            f.write(typing_keys(200000))
            keys = f.name
        ours_command = [f"{BUILD}/cli/mestul-cli", "type", "--mode", "korean2", "-"]
        with open(keys) as stdin:
            ours_text = subprocess.run(ours_command, stdin=stdin, capture_output=True, env=ENV).stdout
        with open(keys) as stdin:
            their_text = subprocess.run([libhangul_driver], stdin=stdin, capture_output=True, env=ENV).stdout
        ours_s, theirs_s = best_of_alternating([ours_command, [libhangul_driver]], keys)
        os.unlink(keys)
        same = "same text" if ours_text == their_text else "TEXTS DIFFER"
        rows.append(("mestul-cli type --mode korean2 vs libhangul 2-set, 200,000 lines of keys",
                     f"{ours_s * 1000:.0f} ms vs {theirs_s * 1000:.0f} ms ({ours_s / theirs_s:.2f}×, {same})", "≤ 1.0×",
                     ours_s <= theirs_s and ours_text == their_text))
    else:
        rows.append(("mestul-cli type --mode korean2 vs libhangul 2-set, 200,000 lines of keys",
                     "not measured (libhangul-dev missing)", "≤ 1.0×", False))


def start_and_measure(program, title, display, runs=15):
    """Median wall time from exec until the first window is visible on the X
    display, and the peak resident memory (VmHWM) at that moment."""
    times, peaks = [], []
    env = dict(ENV, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    for _ in range(runs):
        start = time.perf_counter()
        proc = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                                   capture_output=True, text=True)
            if found.stdout.strip() or time.perf_counter() - start > 20:
                break
        times.append(time.perf_counter() - start)
        with open(f"/proc/{proc.pid}/status") as status:
            peaks.append(next(int(l.split()[1]) for l in status if l.startswith("VmHWM")))
        proc.kill()
        proc.wait()
    return statistics.median(times) * 1000, max(peaks) / 1024


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as s:
        fields = s.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


mestul = f"{BUILD}/app/mestul"
minimal = f"{BUILD}/bench/minimal_window"
# A display number no other X server holds (another bench may be running).
number = 77
while os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
    number += 1
display = f":{number}"
xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
time.sleep(1.0)
try:
    if os.path.exists(mestul) and os.path.exists(minimal):
        m_ms, m_mb = start_and_measure(mestul, "MESTUL", display)
        b_ms, b_mb = start_and_measure(minimal, "minimal", display)
        rows.append(("start-up to Home vs minimal Qt window with menu bar (Xvfb)",
                     f"{m_ms:.0f} ms vs {b_ms:.0f} ms ({m_ms / b_ms:.2f}×)", "≤ 1.3×", m_ms / b_ms <= 1.3))
        rows.append(("peak memory at Home vs minimal Qt window with menu bar",
                     f"{m_mb:.1f} MB vs {b_mb:.1f} MB ({m_mb / b_mb:.2f}×)", "≤ 1.3×", m_mb / b_mb <= 1.3))
        # Peak memory once the analysis window (left again with its 分析モード
        # 終了, Ctrl+Q), the conjugation table and the exercise window have been
        # opened from Home with their shortcuts.
        env = dict(ENV, DISPLAY=display)
        env.pop("QT_QPA_PLATFORM", None)
        proc = subprocess.Popen([mestul], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        def keys_to(title, *keys):
            window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], env=env,
                                    capture_output=True, text=True).stdout.split()
            if window:
                subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], env=env)
            for key in keys:
                subprocess.run(["xdotool", "key", key], env=env)
                time.sleep(0.6)
        keys_to("MESTUL", "ctrl+a")
        keys_to("活用形の分析", "ctrl+q")
        keys_to("MESTUL", "ctrl+c")
        keys_to("MESTUL", "ctrl+e", "Return")
        with open(f"/proc/{proc.pid}/status") as status:
            opened_mb = next(int(l.split()[1]) for l in status if l.startswith("VmHWM")) / 1024
        proc.kill()
        proc.wait()
        rows.append(("peak memory with the analysis, table and exercise windows opened",
                     f"{opened_mb:.1f} MB vs {b_mb:.1f} MB ({opened_mb / b_mb:.2f}×)", "≤ 1.3×",
                     opened_mb / b_mb <= 1.3))
        # The same after a first analysis (가는, 連体形) with 辞書チェック on: the
        # Korean dictionary is loaded then, for the marks (when it is installed).
        proc = subprocess.Popen([mestul], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        keys_to("MESTUL", "ctrl+a")
        keys_to("活用形の分析", "ctrl+n", "k", "a", "n", "e", "n", "Return")
        time.sleep(3.0)  # the dictionary loads on a worker thread
        with open(f"/proc/{proc.pid}/status") as status:
            marked_mb = next(int(l.split()[1]) for l in status if l.startswith("VmHWM")) / 1024
        proc.kill()
        proc.wait()
        rows.append(("peak memory after a first analysis with 辞書チェック (dictionary loaded)",
                     f"{marked_mb:.1f} MB vs {b_mb:.1f} MB ({marked_mb / b_mb:.2f}×)", "(information)", True))
        # Idle: the program waiting for input uses no CPU.
        proc = subprocess.Popen([mestul], env=dict(ENV, DISPLAY=display), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        time.sleep(1.5)
        before = cpu_ticks(proc.pid)
        time.sleep(3.0)
        idle = cpu_ticks(proc.pid) - before
        proc.kill()
        proc.wait()
        rows.append(("idle (CPU ticks in 3 s with Home open)", f"{idle} ticks", "0 (no CPU)", idle <= 1))
finally:
    xvfb.terminate()  # (not killed: Xvfb removes its lock file as it ends)
    xvfb.wait()

# The page (make web): its download, its first drawing and a key's redrawing in
# headless Chromium, measured by web/tests/bench_web.py under Debian's Python
# (python3-selenium).
if not WINDOWS_ONLY:
    web_build = os.environ.get("BUILD_WEB", "build-web")
    done = subprocess.run(["/usr/bin/python3", "web/tests/bench_web.py", web_build], capture_output=True, text=True)
    if done.returncode == 0:
        rows.extend(tuple(row) for row in json.loads(done.stdout))
    else:
        rows.append(("the page in headless Chromium (make web)", "not measured: " + done.stderr.strip()[-200:],
                     "see web/tests/bench_web.py", False))

width = max(len(r[0]) for r in rows)
print(f"| {'what'.ljust(width)} | figure | budget | within |")
print(f"| {'-' * width} | --- | --- | --- |")
for what, figure, budget, ok in rows:
    print(f"| {what.ljust(width)} | {figure} | {budget} | {'yes' if ok else 'NO'} |")
