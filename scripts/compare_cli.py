#!/usr/bin/env python3
"""Runs two mestul-cli binaries over the same random inputs and compares what they print.

    python3 scripts/compare_cli.py REFERENCE_CLI CURRENT_CLI [--count N] [--seed S]
                                   [--only NAME ...] [--out DIR] [--jobs J]

(scripts/compare-cli.sh builds the reference binary from a git revision and
calls this.)  Every entry of COMMANDS is run by both binaries on the same
inputs made by its generator, and their records are compared: for a batch
command the whole standard output, standard error and exit status of one run
over every input line; for a per-input command the exit status, standard
output, standard error and written file of each run, as digests.  The records
are kept in DIR/<command>/{reference,current}.  Exit status 0 when every
record is the same, 1 otherwise (the first differing inputs are shown).

To cover another command, add a generator (a function of a random.Random
that returns one input line) and a row to COMMANDS.
"""
import argparse
import concurrent.futures
import hashlib
import os
import random
import subprocess
import sys
import tempfile

# ---- Input generators: each returns one input (a line without line end) ----

KEYS = {
    "roman": ("kgndwlmvbsqfjzcxtph", "ayrioue`"),
    "koa2": ("r]se[faq:t/dw@czxvg", "koiOjpu;lhynbm"),
    "korean2": ("rRseEfaqQtTdwWczxvg", "koiOjpuPlhynbm"),
}
OTHER_KEYS = " 0123456789.,-!?ABXYZqwe{}[]\\'\"éあㄱ가\t"


def typing_keys(mode):
    """Keys of a mode: mostly its consonant and vowel keys, some Backspaces
    ({BS}), now and then a key of no use in the mode, rarely Esc (an error)."""
    consonants, vowels = KEYS[mode]

    def generate(rng):
        keys = []
        for _ in range(rng.choice((0, 1, 2, 3, 5, 8, 12, 20, 40, 80))):
            roll = rng.random()
            if roll < 0.45:
                keys.append(rng.choice(consonants))
            elif roll < 0.85:
                keys.append(rng.choice(vowels))
            elif roll < 0.95:
                keys.append("{BS}")
            elif roll < 0.999:
                keys.append(rng.choice(OTHER_KEYS))
            else:
                keys.append("\x1b")
        return "".join(keys)

    return generate


def syllable(rng):
    return chr(0xAC00 + rng.randrange(11172))


def drawable_text(rng):
    """Text to draw: syllables and compatibility jamo, the filler x, and now
    and then ASCII, kana or blanks (printed in the window font)."""
    parts = []
    for _ in range(rng.choice((0, 1, 1, 2, 3, 4, 6, 10, 16))):
        roll = rng.random()
        if roll < 0.6:
            parts.append(syllable(rng))
        elif roll < 0.9:
            parts.append(chr(0x3131 + rng.randrange(0x3163 - 0x3131 + 1)))
        elif roll < 0.95:
            parts.append("x")
        elif roll < 0.99:
            parts.append(rng.choice("A1 .-?かナ漢"))
        else:
            parts.append(rng.choice(" \t"))
    return "".join(parts)


# ---- Commands: (name, arguments, generator, kind) ----
# kind "batch": one run with the inputs as lines of standard input ("-" in the arguments).
# kind "each": one run per input; {input} is replaced by the input, {file} by a
# file the run may write (its bytes are part of the record).
COMMANDS = [
    ("type-roman", ["type", "--mode", "roman", "-"], typing_keys("roman"), "batch"),
    ("type-koa2-json", ["type", "--mode", "koa2", "--json", "-"], typing_keys("koa2"), "batch"),
    ("type-korean2", ["type", "--mode", "korean2", "-"], typing_keys("korean2"), "batch"),
    ("type-korean2-json-pen", ["type", "--mode", "korean2", "--pen", "500,40", "--json", "-"],
     typing_keys("korean2"), "batch"),
    ("render", ["render", "-o", "{file}.png", "{input}"], drawable_text, "each"),
]

# ---- Recording and comparing ----


def digest(data):
    return hashlib.sha256(data).hexdigest()[:16]


def record_batch(cli, args, inputs_path, out_dir, env):
    with open(inputs_path, "rb") as stdin:
        run = subprocess.run([cli] + args, stdin=stdin, capture_output=True, env=env)
    os.makedirs(out_dir, exist_ok=True)
    for name, data in (("stdout", run.stdout), ("stderr", run.stderr), ("status", str(run.returncode).encode())):
        with open(os.path.join(out_dir, name), "wb") as f:
            f.write(data)


def run_each(cli, args, text, scratch, env):
    file_base = os.path.join(scratch, "out")
    for leftover in os.listdir(scratch):
        os.unlink(os.path.join(scratch, leftover))
    argv = [cli] + [a.replace("{input}", text).replace("{file}", file_base) for a in args]
    run = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, env=env)
    written = sorted(os.listdir(scratch))
    files = ",".join(f"{name}={digest(open(os.path.join(scratch, name), 'rb').read())}" for name in written)
    return f"{run.returncode}\t{digest(run.stdout)}\t{digest(run.stderr)}\t{files or '-'}"


def record_each(cli, args, inputs, out_dir, env, jobs):
    os.makedirs(out_dir, exist_ok=True)
    scratch_root = tempfile.mkdtemp(prefix="compare-cli-")
    scratches = [os.path.join(scratch_root, str(k)) for k in range(len(inputs))]

    def one(k):
        os.makedirs(scratches[k])
        line = run_each(cli, args, inputs[k], scratches[k], env)
        for leftover in os.listdir(scratches[k]):
            os.unlink(os.path.join(scratches[k], leftover))
        os.rmdir(scratches[k])
        return line

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        lines = list(pool.map(one, range(len(inputs)), chunksize=64))
    os.rmdir(scratch_root)
    with open(os.path.join(out_dir, "records"), "w") as f:
        f.write("\n".join(lines) + "\n")


def differences(reference_dir, current_dir, inputs, kind, shown=5):
    found = []
    names = ["records"] if kind == "each" else ["status", "stdout", "stderr"]
    for name in names:
        with open(os.path.join(reference_dir, name), "rb") as f:
            ref = f.read().split(b"\n")
        with open(os.path.join(current_dir, name), "rb") as f:
            cur = f.read().split(b"\n")
        if ref == cur:
            continue
        for k in range(max(len(ref), len(cur))):
            a = ref[k] if k < len(ref) else b"(none)"
            b = cur[k] if k < len(cur) else b"(none)"
            if a != b:
                where = f"input {k} {inputs[k]!r}" if kind == "each" and k < len(inputs) else f"line {k + 1}"
                found.append(f"{name}, {where}: {a[:200]!r} != {b[:200]!r}")
                if len(found) >= shown:
                    return found
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("reference")
    parser.add_argument("current")
    parser.add_argument("--count", type=int, default=100000, help="random inputs per command")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", nargs="*", help="command names to run (all when missing)")
    parser.add_argument("--out", default="build/compare-cli", help="folder of the records")
    parser.add_argument("--jobs", type=int, default=8, help="runs at a time for per-input commands")
    options = parser.parse_args()

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    failed = False
    for name, args, generate, kind in COMMANDS:
        if options.only and name not in options.only:
            continue
        rng = random.Random(f"{options.seed}:{name}")
        inputs = [generate(rng) for _ in range(options.count)]
        command_dir = os.path.join(options.out, name)
        os.makedirs(command_dir, exist_ok=True)
        inputs_path = os.path.join(command_dir, "inputs.txt")
        with open(inputs_path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(inputs) + "\n")
        for who, cli in (("reference", options.reference), ("current", options.current)):
            out_dir = os.path.join(command_dir, who)
            if kind == "batch":
                record_batch(cli, args, inputs_path, out_dir, env)
            else:
                record_each(cli, args, inputs, out_dir, env, options.jobs)
        found = differences(os.path.join(command_dir, "reference"), os.path.join(command_dir, "current"), inputs, kind)
        print(f"{name}: {len(inputs)} inputs, {'identical' if not found else 'DIFFERENT'}")
        for line in found:
            print("  " + line)
        failed = failed or bool(found)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
