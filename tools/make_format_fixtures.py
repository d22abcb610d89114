#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the list-file fixtures of tests/data/formats.

The bytes are made here with Python's own cp932 codec, independent of the Qt converter the
program uses, so the tests compare the program's output with a second opinion. They double as
seed corpora for fuzzing the readers.

Usage: tools/make_format_fixtures.py [output folder]
"""

import pathlib
import sys

CRLF = b"\r\n"


def quoted(text):
    return b'"' + text.encode("cp932") + b'"' + CRLF


def favourites(paths):
    return b"".join(quoted(p) for p in paths)


def package(rate, names):
    return str(rate).encode("ascii") + CRLF + b"".join(quoted(n) for n in names)


FIXTURES = {
    # One cell with the path C:\a.bmp: 12 bytes.
    "favourites_one.txt": favourites(["C:\\a.bmp"]),
    # Five frames per second, cells a.bmp and b.bmp: 21 bytes.
    "package_two.kfm": package(5, ["a.bmp", "b.bmp"]),
    # Japanese paths as another machine writes them: second bytes 0x5C (ソ 表 能 構), commas,
    # spaces, an empty cell.
    "favourites_japanese.txt": favourites(
        ["C:\\絵\\ソ表.bmp", "D:\\能 構\\鳥, 1.gif", "", "ﾊﾟﾗ\\№①.jpg"]),
    "package_japanese.kfm": package(24, ["ソ.bmp", "表 能,構.gif", "鳥1.jpg"]),
    # Rate only: a package of no cells.
    "package_empty.kfm": package(10, []),
}


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                       pathlib.Path(__file__).resolve().parent.parent / "tests/data/formats")
    out.mkdir(parents=True, exist_ok=True)
    for name, data in FIXTURES.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
