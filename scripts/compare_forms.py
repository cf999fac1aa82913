#!/usr/bin/env python3
"""Runs two mestul-cli binaries over the conjugation commands and compares what they print.

    python3 scripts/compare_forms.py REFERENCE_CLI CURRENT_CLI [--random N] [--seed S] [--out DIR]

(scripts/compare-forms.sh builds the reference binary from a git revision and
calls this.)  The bases are every entry of data/exam2.stm, a list of stems
each of a class or quirk of its own, and N random stems of one to three
syllables.  Compared byte for byte, for every part of speech 1..4:
`forms --json --explain`, `forms --explain` (plain text) and
`conjugate --json`; and `answer --json --explain` of every category 1..61
and kind 1..6, over the entries of that category and the other stems.
Exit status 0 when every output is the same, 1 otherwise (the first
differing lines are shown); the outputs are kept in DIR.
"""
import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

# Stems of a class, a quirk or a homograph of their own (without 다).
STEMS = """
가 서 켜 펴 개 세 보 오 되 주 푸 마시 쉬 띄 쓰 바쁘 잠그 따르 들르 우러르 치르 부르 모르 이르 푸르 누르 노르
하 공부하 그러 어쩌 이러 돕 곱 굽 눕 가깝 좁 줍 뵙 만나뵙 여쭙 묻 걷 닫 듣 알아듣 파묻 일컫 붇 싣 짓 낫 젓 붓
긋 잇 웃 씻 그렇 하얗 부옇 누렇 빨갛 좋 놓 내놓 넣 살 알 만들 길 멀 있 없 맛있 재미없 계시 있으시 이 의사이
학생이 아니 먹 읽 앉 끊 싫 많 괜찮 밝 핥 읊
""".split()


def random_stem(rng):
    return "".join(chr(0xAC00 + rng.randrange(11172)) for _ in range(rng.choice((1, 1, 2, 2, 3))))


def run(cli, args, lines, env):
    data = ("\n".join(lines) + "\n").encode()
    result = subprocess.run([cli] + args, input=data, capture_output=True, env=env)
    return result.stdout + b"\n--- stderr\n" + result.stderr + f"\n--- status {result.returncode}\n".encode()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("reference")
    parser.add_argument("current")
    parser.add_argument("--random", type=int, default=2000, help="random stems beside the fixed ones")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default="build/compare-forms", help="folder of the outputs")
    options = parser.parse_args()

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", LC_ALL="C.UTF-8")
    env.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp())
    listing = subprocess.run([options.current, "exercises", "--json", "data/exam2.stm"], capture_output=True, env=env)
    entries = json.loads(listing.stdout)["entries"]
    rng = random.Random(options.seed)
    others = STEMS + [random_stem(rng) for _ in range(options.random)]
    stems = [e["stem"] for e in entries] + others
    # exercises prints the stems as jamo: a jamo text takes its 다 as jamo too.
    bases = [stem + ("ㄷㅏ" if "ㄱ" <= stem[-1] <= "ㅣ" else "다") for stem in stems]

    runs = []
    for part in "1234":
        runs.append((f"forms-{part}-json", ["forms", "--pos", part, "--json", "--explain", "-"], bases))
        runs.append((f"forms-{part}-text", ["forms", "--pos", part, "--explain", "-"], bases))
        runs.append((f"conjugate-{part}-json", ["conjugate", "--pos", part, "--json", "-"], bases))
    for category in range(1, 62):
        own = [e["stem"] for e in entries if e["category"] == category]
        for kind in range(1, 7):
            runs.append((f"answer-{category}-{kind}",
                         ["answer", "--category", str(category), "--kind", str(kind), "--json", "--explain", "-"],
                         own + others))

    os.makedirs(options.out, exist_ok=True)
    failed = 0
    for name, args, lines in runs:
        outputs = [run(cli, args, lines, env) for cli in (options.reference, options.current)]
        for who, output in zip(("reference", "current"), outputs):
            with open(os.path.join(options.out, f"{name}.{who}"), "wb") as f:
                f.write(output)
        if outputs[0] == outputs[1]:
            continue
        failed += 1
        ref, cur = (o.split(b"\n") for o in outputs)
        shown = 0
        for k in range(max(len(ref), len(cur))):
            a = ref[k] if k < len(ref) else b"(none)"
            b = cur[k] if k < len(cur) else b"(none)"
            if a != b and shown < 3:
                print(f"{name}, line {k + 1}:\n  {a[:300]!r}\n  {b[:300]!r}")
                shown += 1
    print(f"{len(runs)} runs over {len(bases)} bases: {'identical' if not failed else f'{failed} DIFFERENT'}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
