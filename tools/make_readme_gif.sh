#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/sample2.gif, the README's animated GIF, with the program's own --export: sample 2
# as the sample dialog loads it (the first four pictures twice each, 10 frames a second),
# looping.
# Usage: tools/make_readme_gif.sh [path of the built parapara]
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-build/bin/parapara}"
cells=()
for i in $(seq 1 13); do
    cells+=("data/sample2/bird$i.bmp")
    if [ "$i" -le 4 ]; then
        cells+=("data/sample2/bird$i.bmp")
    fi
done
"$program" --export docs/sample2.gif --rate 10 --loop "${cells[@]}"
