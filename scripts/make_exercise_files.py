#!/usr/bin/env python3
"""Writes the shipped exercise files from their UTF-8 sources.

  data/exercises/exam2.txt  ->  data/exam2.stm
  data/exercises/exam.txt   ->  data/exam.stm

exam2.txt holds one entry a line: dictionary form, category, note (tabs
between).  exam.txt names a selection of those words (dictionary form,
category); their notes come from exam2.txt.

Each entry is written as one line of the exercise file: the stem (the
dictionary form without its final 다) as jamo bytes, a comma, the category,
a comma, the note in Shift-JIS (code page 932) in double quotes, CR LF.

Jamo bytes: every precomposed syllable is split into initial, vowel and
final; a compound vowel, a double consonant and a compound final are one jamo
each.  A vowel U+314F+k is the byte 0xA7+k, a consonant U+3131+k is 0xBD+k.

Run from anywhere: python3 scripts/make_exercise_files.py [--check]
With --check nothing is written; the exit status says whether the .stm files
are up to date.
"""
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOURCES = ROOT / "data" / "exercises"

# Compatibility jamo of the initials, vowels and finals in the order of the
# Unicode syllable composition (initial*588 + vowel*28 + final).
INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
VOWELS = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
FINALS = ["", *"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"]

FIRST_SYLLABLE, LAST_SYLLABLE = 0xAC00, 0xD7A3
FIRST_CONSONANT, LAST_CONSONANT = 0x3131, 0x314E
FIRST_VOWEL, LAST_VOWEL = 0x314F, 0x3163
MAX_CATEGORY = 61


class SourceError(Exception):
    pass


def jamo_byte(jamo: str) -> int:
    code = ord(jamo)
    if FIRST_VOWEL <= code <= LAST_VOWEL:
        return 0xA7 + code - FIRST_VOWEL
    if FIRST_CONSONANT <= code <= LAST_CONSONANT:
        return 0xBD + code - FIRST_CONSONANT
    raise SourceError(f"not a jamo: {jamo!r}")


def to_jamo_bytes(korean: str) -> bytes:
    """Hangul (syllables and/or compatibility jamo) as jamo bytes."""
    out = bytearray()
    for ch in korean:
        code = ord(ch)
        if FIRST_SYLLABLE <= code <= LAST_SYLLABLE:
            index = code - FIRST_SYLLABLE
            parts = [INITIALS[index // 588], VOWELS[index % 588 // 28], FINALS[index % 28]]
            out.extend(jamo_byte(p) for p in parts if p)
        else:
            out.append(jamo_byte(ch))
    return bytes(out)


def source_lines(path: pathlib.Path):
    """(line number, fields) of every entry line of a source file."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        yield number, [field.strip() for field in line.split("\t")]


def parse_category(text: str, where: str) -> int:
    if not text.isdigit() or not 1 <= int(text) <= MAX_CATEGORY:
        raise SourceError(f"{where}: category must be 1..{MAX_CATEGORY}, not {text!r}")
    return int(text)


def stem_of(word: str, where: str) -> str:
    if len(word) < 2 or not word.endswith("다"):
        raise SourceError(f"{where}: {word!r} is not a dictionary form ending in 다")
    return word[:-1]


def read_full_list(path: pathlib.Path):
    """[(dictionary form, category, note)] of exam2.txt."""
    entries, seen = [], set()
    for number, fields in source_lines(path):
        where = f"{path.name}:{number}"
        if len(fields) != 3:
            raise SourceError(f"{where}: expected dictionary form, category and note")
        word, category, note = fields[0], parse_category(fields[1], where), fields[2]
        stem_of(word, where)
        if not note:
            raise SourceError(f"{where}: empty note")
        if '"' in note:
            raise SourceError(f"{where}: a note cannot hold a double quote")
        if (word, category) in seen:
            raise SourceError(f"{where}: {word} {category} is listed twice")
        seen.add((word, category))
        entries.append((word, category, note))
    return entries


def read_selection(path: pathlib.Path, full):
    notes = {(word, category): note for word, category, note in full}
    entries = []
    for number, fields in source_lines(path):
        where = f"{path.name}:{number}"
        if len(fields) != 2:
            raise SourceError(f"{where}: expected dictionary form and category")
        key = (fields[0], parse_category(fields[1], where))
        if key not in notes:
            raise SourceError(f"{where}: {key[0]} {key[1]} is not in exam2.txt")
        entries.append((key[0], key[1], notes[key]))
    return entries


def encode_file(entries) -> bytes:
    out = bytearray()
    for word, category, note in entries:
        try:
            note_bytes = note.encode("cp932")
        except UnicodeEncodeError as error:
            raise SourceError(f"{word}: the note {note!r} cannot be written in Shift-JIS") from error
        out += to_jamo_bytes(stem_of(word, word)) + b"," + str(category).encode() + b',"' + note_bytes + b'"\r\n'
    return bytes(out)


def main(argv) -> int:
    check = "--check" in argv[1:]
    try:
        full = read_full_list(SOURCES / "exam2.txt")
        outputs = {
            ROOT / "data" / "exam2.stm": encode_file(full),
            ROOT / "data" / "exam.stm": encode_file(read_selection(SOURCES / "exam.txt", full)),
        }
    except SourceError as error:
        print(f"make_exercise_files: {error}", file=sys.stderr)
        return 1
    stale = [path for path, data in outputs.items() if not path.exists() or path.read_bytes() != data]
    if check:
        for path in stale:
            print(f"make_exercise_files: {path.relative_to(ROOT)} is out of date", file=sys.stderr)
        return 1 if stale else 0
    for path, data in outputs.items():
        path.write_bytes(data)
        entries = data.count(b"\n")
        print(f"{path.relative_to(ROOT)}: {entries} entries")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
