#!/usr/bin/env python3
"""Checks every #include of the C++ sources against the table of allowed
include prefixes per folder (tests/layering/allowed_includes.txt).

    python3 scripts/check_includes.py [--root DIR] [--table FILE]

A source belongs to the deepest folder of the table its path lies in; every
source under a top folder the table names must belong to one.  Its quoted
includes must start with one of the folder's prefixes, or name a file of its
own directory without a path; a path with ".." is never allowed.  Includes in
angle brackets of Qt (<Q...>) need the folder's word Qt; other angle-bracket
includes (the standard library, GoogleTest, ...) are not checked.  A folder
whose only word is * is not checked (probes that are meant not to build).

Prints one line per forbidden include, path:line: ..., and exits 1 when there
is one; exits 0 and prints nothing otherwise.
"""

import argparse
import pathlib
import re
import sys

SOURCE_SUFFIXES = {".h", ".cpp", ".c", ".in"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Qt?[A-Z]")


def read_table(path):
    """{folder: words} from the table: a folder, then its prefixes and words."""
    table = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split("#", 1)[0].split()
        if not words:
            continue
        folder = words[0].strip("/")
        if folder in table:
            raise SystemExit(f"{path}:{number}: {folder} is in the table twice")
        table[folder] = words[1:]
    return table


def folder_of(relative, table):
    """The deepest folder of the table that holds the file, or None."""
    parts = relative.parts[:-1]
    for depth in range(len(parts), 0, -1):
        folder = "/".join(parts[:depth])
        if folder in table:
            return folder
    return None


def sources(root, table):
    tops = sorted({folder.split("/")[0] for folder in table})
    for top in tops:
        base = root / top
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.is_file() and path.suffix in SOURCE_SUFFIXES:
                yield path


def check(root, table):
    """The list of (relative path, line number, message) of forbidden includes."""
    problems = []
    for path in sources(root, table):
        relative = path.relative_to(root)
        folder = folder_of(relative, table)
        if folder is None:
            problems.append((relative.as_posix(), 0, "its folder has no row in the table of allowed includes"))
            continue
        words = table[folder]
        if words == ["*"]:
            continue
        prefixes = [word for word in words if word != "Qt"]
        text = path.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            if bracket == "<":
                if QT_HEADER.match(name) and "Qt" not in words:
                    problems.append((relative.as_posix(), number, f"<{name}>: {folder} may not include Qt"))
                continue
            if ".." in pathlib.PurePosixPath(name).parts:
                problems.append((relative.as_posix(), number, f'"{name}": no include climbs out with ..'))
            elif "/" not in name:
                if not (path.parent / name).is_file():
                    problems.append(
                        (relative.as_posix(), number, f'"{name}": a name without a folder must be beside the file')
                    )
            elif not any(name.startswith(prefix) for prefix in prefixes):
                problems.append(
                    (relative.as_posix(), number, f'"{name}" is not allowed in {folder} (allowed: {" ".join(words)})')
                )
    return problems


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--root", type=pathlib.Path, default=here)
    parser.add_argument("--table", type=pathlib.Path)
    args = parser.parse_args(argv)
    table_path = args.table or args.root / "tests" / "layering" / "allowed_includes.txt"
    problems = check(args.root, read_table(table_path))
    for relative, number, message in problems:
        print(f"{relative}:{number}: {message}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
