#!/usr/bin/env python3
"""Compares two mestul-cli binaries on the analysis, conjugation and answer
commands: same inputs, byte-identical standard output, standard error and exit
status expected.

Inputs: the entries of an exercise file (their stems, and as forms to analyse
every answer the reference gives for them), every listed stem piece before
every listed ending, plus random inputs built from
syllables, the endings the recognisers know and stray jamo; and the listing of
the exercise file itself (exercises, JSON and plain).

  scripts/compare_cli_analysis.py REFERENCE_CLI NEW_CLI [--random N] [--seed S]
      [--allow-change KIND PATTERN MESSAGE]... [--allow-addition KIND PATTERN]...

--allow-change names the analyses a change is meant to alter: an input to
`analyze --kind KIND` whose jamo text matches the regular expression PATTERN
(searched, so anchor it with $) and whose reference analysis was MESSAGE alone
may give any other analysis.  Such runs are compared input by input; every
other input, and every other command, must still be byte-identical.  For
example, to allow only -냐 straight after a consonant that used to be refused:

  --allow-change 1 '[ㄱ-ㅎ]ㄴㅑ$' 口語形か入力間違いの可能性があります

--allow-addition names the analyses a change is meant to add readings to: an
input to `analyze --kind KIND` matching PATTERN may print more lines, as long
as every line of the reference analysis is still there, unchanged and in the
same order (in JSON: the same object apart from "lines", whose reference
entries stay in order).

Exits 0 when every output is identical or differs only where allowed, 1 on
any other difference (the first ones are shown), 2 on a usage error.
"""

import argparse
import json
import random
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
VOWELS = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
FINALS = "ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"

# Endings and stem pieces the recognisers and the rows look for, so that random
# inputs reach their rows and not only the fallbacks.
ENDINGS = """
ㅂㄴㅣㄷㅏ ㅂㄴㅣㄲㅏ ㅅㅡㅂㄴㅣㄷㅏ ㅅㅡㅂㄴㅣㄲㅏ ㅇㅛ ㅈㅛ ㅇㅗ ㅅㅗ ㅇㅡㅇㅗ ㅇㅜㅇㅗ ㄷㅏ ㅈㅣ ㄴㅡㄴㄷㅏ ㄴㄷㅏ
ㄴㅑ ㄴㅣ ㄴㅡㄴㅑ ㅇㅡㄴㅑ ㅇㅡㄴㅣ ㄴㄱㅏ ㅇㅡㄴㄱㅏ ㄴㅡㄴㄱㅏ ㅇㅑ ㅇㅏ ㅇㅓ ㅎㅐ ㄹㅡㄹㅓ ㅇㅐ ㅇㅒ ㅇㅖ ㅇㅕ
ㅇㅘ ㅇㅝ ㅏ ㅓ ㅐ ㅘ ㅕ ㅝ ㅔ ㅙ ㅒ ㅖ ㅈㅣㅇㅛ ㅆ ㅎㅐㅆ ㅎㅏㅇㅕㅆ ㅇㅏㅆ ㅇㅓㅆ ㄹㅡㄹㅓㅆ ㅇㅐㅆ ㅇㅒㅆ ㅇㅖㅆ
ㅇㅕㅆ ㅇㅘㅆ ㅇㅝㅆ ㅏㅆ ㅓㅆ ㅐㅆ ㅘㅆ ㅕㅆ ㅝㅆ ㅔㅆ ㅙㅆ ㄱㅔㅆ ㅇㅣㅆ ㄷㅓㄴ ㄴㅡㄴ ㅇㅡㄴ ㅇㅜㄴ ㄴ ㅇㅡㄹ
ㅇㅜㄹ ㄹ ㅇㅡㅁㅕㄴ ㅇㅜㅁㅕㄴ ㅁㅕㄴ ㄹㅏㅁㅕㄴ ㅇㅣㄹㅏㅁㅕㄴ ㅇㅣㅁㅕㄴ ㅇㅣ ㅇㅣㅇㅔ ㅇㅣㅇㅖㅇㅛ ㅇㅖ ㅇㅖㅇㅛ ㅇㅓㅇㅛ ㅇㅏㅇㅛ
""".split()
MIDDLES = ["", "", "", "ㅆ", "ㅇㅓㅆ", "ㅇㅏㅆ", "ㄱㅔㅆ", "ㅇㅣ", "ㅇㅣㅆ", "ㅇㅓㅆㅇㅓㅆ"]
STEM_PIECES = """
ㅁㅗ ㄴㅏ ㅈㅣ ㄷㅡㄹ ㄷㅗ ㄱㅗ ㅂㅐ ㅅㅐ ㄱㅓㄹ ㅅㅏㅇ ㅇㅚ ㅇㅣ ㅍㅜ ㄴㅗ ㄴㅜ ㄴㅗㄹㄹ ㅁㅗㄹㄹ ㄱㅡㄹ ㅇㅓㅉ ㅇㅣㄹ
ㅈㅓㄹ ㅇㅓㅄ ㅇㅏㄴㅣ ㅎㅏ ㄱㅏ ㅂㅏㅃ ㅃㅏㄹㄱ ㄱㅡㄹㅓ ㄴㅗㄱ ㅎㅏㄱㅅㅐㅇ ㅊㅣㄴㄱㅜ ㄷㅏㄷ ㄷㅡㄷ ㄱㅓㄷ ㅁㅜㄷ
ㄲㅐㄷㅏㄷ ㅅㅣㄷ ㄴㅏㅅ ㅈㅣㅅ ㅈㅓㅅ ㅂㅜㅅ ㄱㅡㅅ ㅇㅣㅅ ㄱㅜㅂ ㄱㅣㅂ ㄴㅜㅂ ㅈㅜㅂ ㄷㅗㅂ ㅂㅚㅂ ㅁㅏㄴㄴㅏㅂㅚㅂ
ㅇㅕㅉㅜㅂ ㄱㅗㅂ ㅈㅗㅂ ㅈㅗㅎ ㅇㅣㅆ ㅇㅓㅄ ㅇㅣㄹㅡ ㅍㅜㄹㅡ ㄴㅗㄹㅡ ㄴㅜㄹㅡ ㄸㅏㄹㅡ ㅊㅣㄹㅡ ㄷㅏㄷㅏㄹㅡ ㄷㅡㄹㄹㅡ
ㄱㅡㄹㅓㅎ ㅇㅣㄹㅓㅎ ㅇㅓㄸㅓㅎ ㄴㅜㄹㅓㅎ ㅎㅏㅇㅑㅎ ㅂㅏㅃㅡ ㅆㅡ ㅇㅗ ㅂㅗ ㅈㅜ ㄷㅚ ㄱㅡㄹㅓ ㅇㅓㅉㅓ ㅋㅕ ㅍㅕ ㅁㅓㄱ
ㄷㅓㅇㅜ ㄱㅗㅇㅜ ㅊㅜㅇㅜ ㅂㅐㅇㅜ ㄴ ㅍ ㅈㅐㅁㅣ
""".split()
POS_ANSWERS = ["1", "2", "3", "4", "0", "-7", " 3 ", "2.5", "3.5", "x", "", "40000", "2e0", "4E+0", "1e", "-32769"]
ANALYSIS_KINDS = ["1", "2", "3", "0", "4"]
ANSWER_KINDS = range(0, 8)
ANSWER_CATEGORIES = range(-1, 64)


def syllable(rng):
    text = rng.choice(INITIALS) + rng.choice(VOWELS)
    if rng.random() < 0.4:
        text += rng.choice(FINALS)
    return text


def random_stem(rng):
    roll = rng.random()
    if roll < 0.35:
        return rng.choice(STEM_PIECES)
    if roll < 0.5:
        return syllable(rng) + rng.choice(STEM_PIECES)
    if roll < 0.9:
        return "".join(syllable(rng) for _ in range(rng.randint(1, 3)))
    # stray jamo, short and odd stems
    return "".join(rng.choice(INITIALS + VOWELS + FINALS) for _ in range(rng.randint(0, 4)))


def random_form(rng):
    roll = rng.random()
    if roll < 0.05:
        return "".join(rng.choice(INITIALS + VOWELS + FINALS) for _ in range(rng.randint(0, 6)))
    stem = random_stem(rng) if rng.random() < 0.95 else ""
    return stem + rng.choice(MIDDLES) + rng.choice(ENDINGS)


def run(binary, args, lines):
    data = "".join(line + "\n" for line in lines).encode()
    done = subprocess.run([binary, *args, "-"], input=data, capture_output=True)
    return done.returncode, done.stdout, done.stderr


ANALYSIS_PREFIX = "分析 : "
PLAIN_INPUT_HEADER = "活用形："


class Allowance:
    """Inputs of `analyze --kind KIND` that may differ: the jamo text matches
    PATTERN and the reference analysis was MESSAGE alone."""

    def __init__(self, kind, pattern, message):
        self.kind = kind
        self.text = f"analyze --kind {kind}: {pattern} after {message!r}"
        self.pattern = re.compile(pattern)
        self.message = message
        self.changed = 0    # inputs that matched and differ
        self.unchanged = 0  # inputs that matched and still give the same output

    def applies_to(self, args):
        return args[:1] == ["analyze"] and option(args, "--kind") == self.kind

    def admits(self, jamo, reference_chunk, json_mode):
        if not self.pattern.search(jamo):
            return False
        if json_mode:
            try:
                analysis = json.loads(reference_chunk)
            except ValueError:
                return False
            return analysis.get("lines") == [{"message": self.message, "gap": False}]
        body = reference_chunk.split("\n")[1:]
        while body and body[-1] == "":
            body.pop()
        return body == [ANALYSIS_PREFIX + self.message]


class Addition(Allowance):
    """Inputs of `analyze --kind KIND` matching PATTERN whose analysis may
    gain lines: the reference's lines must all be kept, in order."""

    def __init__(self, kind, pattern):
        super().__init__(kind, pattern, None)
        self.text = f"analyze --kind {kind}: {pattern}, lines added only"

    def admits_change(self, jamo, reference_chunk, new_chunk, json_mode):
        if not self.pattern.search(jamo):
            return False
        if json_mode:
            try:
                reference, new = json.loads(reference_chunk), json.loads(new_chunk)
            except ValueError:
                return False
            kept = {key: value for key, value in new.items() if key != "lines"}
            if kept != {key: value for key, value in reference.items() if key != "lines"}:
                return False
            return is_subsequence(reference["lines"], new["lines"])
        return is_subsequence(reference_chunk.split("\n"), new_chunk.split("\n"))


def is_subsequence(items, within):
    rest = iter(within)
    return all(any(item == other for other in rest) for item in items)


def option(args, name):
    return args[args.index(name) + 1] if name in args[:-1] else None


def split_by_input(output, json_mode):
    """The output of a run cut into one chunk per input: a line of JSON each,
    or in plain text each block from its "活用形：" header on."""
    lines = output.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if json_mode:
        return lines
    chunks = []
    for line in lines:
        if line.startswith(PLAIN_INPUT_HEADER) or not chunks:
            chunks.append([])
        chunks[-1].append(line)
    return ["\n".join(chunk) for chunk in chunks]


class Comparison:
    def __init__(self, reference, new, allowances=()):
        self.reference = reference
        self.new = new
        self.allowances = list(allowances)
        self.commands = 0
        self.lines = 0
        self.differences = []

    def compare(self, args, lines):
        ref = run(self.reference, args, lines)
        new = run(self.new, args, lines)
        return args, lines, ref, new

    def record(self, result):
        args, lines, ref, new = result
        self.commands += 1
        self.lines += len(lines)
        if ref == new:
            return
        allowances = [allowance for allowance in self.allowances if allowance.applies_to(args)]
        if allowances and ref[0] == new[0] and ref[2] == new[2]:
            shown = self.compare_by_input(args, lines, ref[1].decode(), new[1].decode(), allowances)
            if shown is not None:
                if shown:
                    self.differences.append(" ".join(args) + "\n" + "\n".join(shown[:3]) +
                                            (f"\n  ({len(shown)} inputs differ where not allowed)"
                                             if len(shown) > 3 else ""))
                return
        ref_out = ref[1].decode(errors="replace").split("\n")
        new_out = new[1].decode(errors="replace").split("\n")
        shown = []
        for i, (a, b) in enumerate(zip(ref_out, new_out)):
            if a != b:
                shown.append(f"  line {i + 1}: input {lines[i] if i < len(lines) else '?'!r}\n"
                              f"    reference: {a}\n    new:       {b}")
                if len(shown) >= 3:
                    break
        if ref[0] != new[0]:
            shown.append(f"  exit status {ref[0]} != {new[0]}")
        if ref[2] != new[2]:
            shown.append("  standard error differs")
        if len(ref_out) != len(new_out):
            shown.append(f"  {len(ref_out)} != {len(new_out)} output lines")
        self.differences.append(" ".join(args) + "\n" + "\n".join(shown))


    def compare_by_input(self, args, lines, ref_text, new_text, allowances):
        """The inputs of one run that differ where no allowance admits them,
        each shown with both outputs; None when the outputs cannot be paired
        with the inputs (then the whole run counts as one difference)."""
        json_mode = "--json" in args
        ref_chunks = split_by_input(ref_text, json_mode)
        new_chunks = split_by_input(new_text, json_mode)
        if len(ref_chunks) != len(lines) or len(new_chunks) != len(lines):
            return None
        shown = []
        for jamo, ref_chunk, new_chunk in zip(lines, ref_chunks, new_chunks):
            admitting = [allowance for allowance in allowances
                         if (allowance.admits_change(jamo, ref_chunk, new_chunk, json_mode)
                             if isinstance(allowance, Addition) else allowance.admits(jamo, ref_chunk, json_mode))]
            if ref_chunk == new_chunk:
                for allowance in admitting:
                    allowance.unchanged += 1
            elif admitting:
                for allowance in admitting:
                    allowance.changed += 1
            else:
                shown.append(f"  input {jamo!r}\n    reference: {ref_chunk}\n    new:       {new_chunk}")
        return shown


def exercise_listing(binary, exercise_file, mode):
    done = subprocess.run([binary, "exercises", *mode, exercise_file], capture_output=True)
    return done.returncode, done.stdout, done.stderr


def exercise_entries(binary, exercise_file):
    done = subprocess.run([binary, "exercises", "--json", exercise_file], capture_output=True)
    listing = json.loads(done.stdout)
    return listing["entries"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("reference")
    parser.add_argument("new")
    parser.add_argument("--exercises", default=str(Path(__file__).resolve().parent.parent / "data" / "exam2.stm"))
    parser.add_argument("--random", type=int, default=100000, help="random inputs per command")
    parser.add_argument("--seed", type=int, default=13)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--allow-change", nargs=3, action="append", default=[],
                        metavar=("KIND", "PATTERN", "MESSAGE"),
                        help="analyses that may differ: inputs to analyze --kind KIND matching PATTERN whose "
                        "reference analysis was MESSAGE alone (repeatable)")
    parser.add_argument("--allow-addition", nargs=2, action="append", default=[], metavar=("KIND", "PATTERN"),
                        help="analyses that may gain lines: inputs to analyze --kind KIND matching PATTERN whose "
                        "reference lines are all kept in order (repeatable)")
    options = parser.parse_args()
    try:
        allowances = [Allowance(*allowed) for allowed in options.allow_change]
        allowances += [Addition(*allowed) for allowed in options.allow_addition]
    except re.error as error:
        parser.error(f"--allow-change: {error}")

    rng = random.Random(options.seed)
    entries = exercise_entries(options.reference, options.exercises)
    stems = [entry["stem"] for entry in entries]
    forms = sorted({answer[key] for entry in entries for answer in entry["answers"] for key in ("main", "alt")
                    if answer[key]})
    # Every stem piece before every ending (bare, after ㅆ and after 었), then
    # random forms.
    systematic_forms = [piece + middle + ending for piece in STEM_PIECES + [""] for middle in ("", "ㅆ", "ㅇㅓㅆ")
                        for ending in ENDINGS]
    random_forms = [random_form(rng) for _ in range(options.random)]
    random_bases = [random_stem(rng) + ("ㄷㅏ" if rng.random() < 0.9 else "") for _ in range(options.random)]
    # The answer command takes its category and kind as options: the random
    # stems are shared out over every pair, each pair getting at least 200.
    pairs = [(c, k) for c in ANSWER_CATEGORIES for k in ANSWER_KINDS]
    per_pair = max(200, options.random // len(pairs) + 1)
    random_stems = [random_stem(rng) for _ in range(per_pair * 4)]

    jobs = []
    for kind in ANALYSIS_KINDS:
        for mode in (["--json"], []):
            jobs.append((["analyze", "--kind", kind, *mode], forms + stems))
        jobs.append((["analyze", "--kind", kind, "--json"], systematic_forms))
        jobs.append((["analyze", "--kind", kind, "--json"], random_forms))
    for pos in POS_ANSWERS:
        for mode in (["--json"], []):
            jobs.append((["conjugate", "--pos", pos, *mode], [stem + "ㄷㅏ" for stem in stems] + stems))
        jobs.append((["conjugate", "--pos", pos, "--json"], random_bases))
    for category, kind in pairs:
        for mode in (["--json"], []):
            jobs.append((["answer", "--category", str(category), "--kind", str(kind), *mode], stems))
        sample = rng.sample(random_stems, per_pair)
        jobs.append((["answer", "--category", str(category), "--kind", str(kind), "--json"], sample))

    comparison = Comparison(options.reference, options.new, allowances)
    with ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for result in pool.map(lambda job: comparison.compare(*job), jobs):
            comparison.record(result)

    # The exercise file itself, listed with its names and answers.
    for mode in (["--json"], []):
        comparison.commands += 1
        if exercise_listing(options.reference, options.exercises, mode) != exercise_listing(
                options.new, options.exercises, mode):
            comparison.differences.append("exercises " + " ".join(mode) + ": output differs")

    print(f"{len(entries)} exercise entries ({len(forms)} answer forms); {len(systematic_forms)} forms of every "
          "stem piece and ending per analyze kind; "
          f"{options.random} random inputs per analyze kind and conjugate answer, "
          f"{per_pair} per answer category and kind ({per_pair * len(pairs)} in all)")
    print(f"{comparison.commands} runs, {comparison.lines} input lines compared")
    for allowance in allowances:
        print(f"allowed ({allowance.text}): {allowance.changed} inputs differ, "
              f"{allowance.unchanged} more matched and are unchanged")
    if comparison.differences:
        print(f"{len(comparison.differences)} runs differ:")
        for difference in comparison.differences[:10]:
            print(difference)
        return 1
    print("no difference" if not any(allowance.changed for allowance in allowances)
          else "no difference outside the allowed changes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
