#!/usr/bin/python3
"""Writes the windows' font, MestulUI-Regular.otf: Noto Sans CJK JP cut down
to the characters the program's own texts use, so that the windows do not map
the whole 20 MB collection.  Texts outside it (a teacher's exercise notes,
file names) fall back to the system's Noto Sans CJK JP, glyph by glyph.

The build runs it (a custom command of CMakeLists.txt, which names the files
holding the texts and runs it again whenever one of them changes) and writes
<build>/share/mestul/fonts/, where the program, the tests and the installed
package take it from:

    /usr/bin/python3 scripts/make_ui_font.py OUTPUT.otf TEXT-FILE...

Needs Debian's python3-fonttools and fonts-noto-cjk (scripts/install-deps.sh).
The same sources give the same bytes (no time stamp of the run goes in).
"""
import pathlib
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"  # index 0: Noto Sans CJK JP
FAMILY = "MESTUL UI JP"


def is_hangul(c):
    # Hangul is drawn with the program's own glyphs, never with a font.
    return 0x3131 <= ord(c) <= 0x318E or 0xAC00 <= ord(c) <= 0xD7A3


def main():
    if len(sys.argv) < 3:
        sys.exit(f"usage: {sys.argv[0]} OUTPUT.otf TEXT-FILE...")
    out = pathlib.Path(sys.argv[1])
    texts = [pathlib.Path(name).read_text(encoding="utf-8") for name in sys.argv[2:]]
    # Every character of the texts, plus printable ASCII, the full-width
    # forms and the common Japanese punctuation.
    chars = {c for text in texts for c in text if ord(c) > 0x7F and not is_hangul(c)}
    chars |= {chr(c) for c in range(0x20, 0x7F)}
    chars |= {chr(c) for c in range(0xFF01, 0xFF5F)}  # full-width ASCII forms
    chars |= {chr(c) for c in range(0x3000, 0x3040)}  # CJK symbols and punctuation
    chars |= {chr(c) for c in range(0x3040, 0x3100)}  # hiragana and katakana
    chars |= {chr(c) for c in range(0xFF61, 0xFFA0)}  # half-width katakana

    with tempfile.TemporaryDirectory() as work:
        text_file = pathlib.Path(work) / "chars.txt"
        text_file.write_text("".join(sorted(chars)), encoding="utf-8")
        subset = pathlib.Path(work) / "subset.otf"
        subprocess.run([sys.executable, "-m", "fontTools.subset", SOURCE, "--font-number=0",
                        f"--text-file={text_file}", f"--output-file={subset}", "--layout-features=*", "--name-IDs=*",
                        "--name-languages=*"], check=True)
        font = TTFont(subset, recalcTimestamp=False)
        # A family name of its own, so that it never stands in for the full font.
        for record in font["name"].names:
            if record.nameID in (1, 16):
                record.string = FAMILY
            elif record.nameID in (3, 4):
                record.string = FAMILY + " Regular"
            elif record.nameID == 6:
                record.string = FAMILY.replace(" ", "") + "-Regular"
        out.parent.mkdir(parents=True, exist_ok=True)
        # Written beside the target and renamed over it: a stopped build never leaves half a font.
        partial = out.with_name(out.name + ".partial")
        font.save(partial)
        partial.replace(out)
    print(f"{out.name}: {len(chars)} characters, {out.stat().st_size // 1024} KB")


if __name__ == "__main__":
    main()
