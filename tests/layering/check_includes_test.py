#!/usr/bin/env python3
"""The include checker (scripts/check_includes.py) on its small fixture tree."""

import contextlib
import importlib.util
import io
import pathlib
import shutil
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
FIXTURE = HERE / "fixture"
spec = importlib.util.spec_from_file_location("check_includes", HERE.parent.parent / "scripts" / "check_includes.py")
check_includes = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_includes)


class CheckIncludesTest(unittest.TestCase):
    def test_every_forbidden_include_of_the_fixture_and_only_those(self):
        problems = check_includes.check(FIXTURE, check_includes.read_table(FIXTURE / "allowed.txt"))
        found = sorted((path, line) for path, line, _ in problems)
        self.assertEqual(
            found,
            [
                ("src/high/strict/strict.h", 3),  # high/ is its parent's prefix, not its own
                ("src/low/up.cpp", 2),  # a folder above
                ("src/low/up.cpp", 3),  # Qt without the word Qt
                ("src/low/up.cpp", 4),  # climbing out with ..
                ("src/low/up.cpp", 5),  # a bare name that is not beside the file
                ("src/stray/stray.h", 0),  # a folder without a row
            ],
        )

    def test_the_exit_status_and_the_lines_name_file_and_line(self):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            status = check_includes.main(["--root", str(FIXTURE), "--table", str(FIXTURE / "allowed.txt")])
        self.assertEqual(status, 1)
        self.assertIn('src/low/up.cpp:2: "high/high.h" is not allowed in src/low (allowed: low/)\n', out.getvalue())

    def test_a_tree_without_forbidden_includes_passes_silently(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            for name in ["allowed.txt", "src/low/low.h", "src/low/other.h", "src/high/high.h"]:
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(FIXTURE / name, root / name)
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                status = check_includes.main(["--root", tmp, "--table", str(root / "allowed.txt")])
        self.assertEqual((status, out.getvalue()), (0, ""))

    def test_a_folder_named_twice_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            table = pathlib.Path(tmp) / "twice.txt"
            table.write_text("src/low low/\nsrc/low/ hangul/\n", encoding="utf-8")
            with self.assertRaises(SystemExit):
                check_includes.read_table(table)


if __name__ == "__main__":
    unittest.main()
