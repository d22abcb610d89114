#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's screenshots (docs/screenshots/*.png) from the real program in a real X
# window on a virtual screen: the main window playing sample 2, the cell picker on a folder of
# drawings, the convert window. Run it again whenever the windows change.
# Usage: tools/screenshots.sh [BUILD_FOLDER]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(realpath "${1:-$here/build}")"
out="$here/docs/screenshots"

for tool in xvfb-run cmake; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps)" >&2; exit 1; }
done
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target parapara_screenshot_tool parapara_data

# A user's folder of drawings: the picker opens on the current folder. Its path shows in the
# picker's folder list, so it is the same at every run.
work="${TMPDIR:-/tmp}/ぱらぱら"
rm -rf "$work"
# The animation the program keeps as it is made: never in the user's data folder.
data="$(mktemp -d)"
trap 'rm -rf "$work" "$data"' EXIT
drawings="$work/おえかき"
mkdir -p "$drawings"
cp "$build"/share/parapara/sample2/bird*.bmp "$drawings"/ 2>/dev/null ||
    { echo "the sample pictures are missing from $build/share/parapara" >&2; exit 1; }

mkdir -p "$out"
(cd "$drawings" && QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$data" timeout 120 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$build/bin/parapara_screenshot_tool" "$out")
echo "screenshots written to $out"
