#!/usr/bin/python3
"""Writes data/fonts/MestulUI-Regular.otf: Noto Sans CJK JP cut down to the
characters the program's own texts use, so that the windows do not map the
whole 20 MB collection.  Texts outside it (a teacher's exercise notes, file
names) fall back to the system's Noto Sans CJK JP, glyph by glyph.

    /usr/bin/python3 scripts/make_ui_font.py   (Debian's python3 with its fonttools)
"""
import pathlib
import re
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"  # index 0: Noto Sans CJK JP
FAMILY = "MESTUL UI JP"
OUT = ROOT / "data" / "fonts" / "MestulUI-Regular.otf"

# Every character of the program's texts and of the shipped exercise notes,
# plus printable ASCII, the full-width forms and the common Japanese punctuation.
texts = []
for path in list((ROOT / "src").rglob("*.cpp")) + list((ROOT / "src").rglob("*.h")):
    texts.append(path.read_text(encoding="utf-8"))
for path in (ROOT / "data" / "exercises").glob("*.txt"):
    texts.append(path.read_text(encoding="utf-8"))
chars = {c for text in texts for c in text if ord(c) > 0x7F and not (0x3131 <= ord(c) <= 0x318E or 0xAC00 <= ord(c) <= 0xD7A3)}
chars |= {chr(c) for c in range(0x20, 0x7F)}
chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width ASCII forms
chars |= {chr(c) for c in range(0x3000, 0x3040)}  # CJK symbols and punctuation
chars |= {chr(c) for c in range(0x3040, 0x3100)}  # hiragana and katakana
chars |= {chr(c) for c in range(0xFF61, 0xFFA0)}  # half-width katakana

with tempfile.TemporaryDirectory() as work:
    text_file = pathlib.Path(work) / "chars.txt"
    text_file.write_text("".join(sorted(chars)), encoding="utf-8")
    subset = pathlib.Path(work) / "subset.otf"
    subprocess.run(["pyftsubset", SOURCE, "--font-number=0", f"--text-file={text_file}", f"--output-file={subset}",
                    "--layout-features=*", "--name-IDs=*", "--name-languages=*"], check=True)
    font = TTFont(subset)
    # A family name of its own, so that it never stands in for the full font.
    for record in font["name"].names:
        if record.nameID in (1, 16):
            record.string = FAMILY
        elif record.nameID in (3, 4):
            record.string = FAMILY + " Regular"
        elif record.nameID == 6:
            record.string = FAMILY.replace(" ", "") + "-Regular"
    OUT.parent.mkdir(parents=True, exist_ok=True)
    font.save(OUT)
print(f"{OUT.relative_to(ROOT)}: {len(chars)} characters, {OUT.stat().st_size // 1024} KB")
