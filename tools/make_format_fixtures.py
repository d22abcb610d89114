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


def _windows_preferred():
    """Characters Python's cp932 codec writes differently from Windows' own code page 932.

    Both read the same bytes the same way, but some 370 characters of the IBM extensions have two
    codes: one in the NEC-selected rows (0xED40-0xEEFC) and one in the IBM rows (0xFA40-0xFC4B).
    Python writes the first, Windows (WideCharToMultiByte) the second, and Windows is what the
    files other copies of the program read are made with. The IBM code is found here by reading
    every IBM code with Python's decoder, not taken from the program's converter.
    """
    preferred = {}
    for lead in range(0xFA, 0xFD):
        for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
            code = bytes([lead, trail])
            try:
                char = code.decode("cp932")
            except UnicodeDecodeError:
                continue
            if 0xED <= char.encode("cp932")[0] <= 0xEE:
                preferred[char] = code
    return preferred


WINDOWS_PREFERRED = _windows_preferred()


def cp932(text):
    """Text as Windows writes it in code page 932."""
    return b"".join(WINDOWS_PREFERRED.get(c) or c.encode("cp932") for c in text)


def quoted(text):
    return b'"' + cp932(text) + b'"' + CRLF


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
    # Characters whose conversion tables are known to disagree: wave dash and parallel (JIS or
    # full-width forms), full-width minus and not sign, "because" (also in the NEC rows), and
    # two IBM extensions, 纊 with 0x5C as its second byte, here next to a separator.
    "favourites_disputed.txt": favourites(
        ["C:\\～∥\\－￢∵.bmp", "ⅰ纊\\纊.gif", "纊"]),
    "package_disputed.kfm": package(12, ["～∥－.bmp", "￢∵ⅰ.bmp", "纊.bmp"]),
    # The same list as Python's codec writes it (NEC-selected codes for ⅰ and 纊): read alike.
    "favourites_disputed_nec.txt": b"".join(
        b'"' + p.encode("cp932") + b'"' + CRLF for p in ["C:\\～∥\\－￢∵.bmp", "ⅰ纊\\纊.gif", "纊"]),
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
