#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include of the project names its folder; a layer includes only its own folder and the
# layers below it, and the real platform and the test double are included only where the
# program, the tests and the tools are put together. Prints each include that breaks this.
# Usage: check_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# What each product folder may include, itself first.
declare -A allowed=(
    [formats]="formats"
    [platform]="platform formats"
    [animation]="animation platform formats"
    [animexport]="animexport platform formats"
    [drawing]="drawing platform formats"
    [transactions]="transactions drawing animation animexport platform formats"
    [windows]="windows transactions drawing animation animexport platform formats"
)
bad=0
while IFS= read -r line; do
    file="${line%%:*}"
    target="$(sed -n 's/.*#include "\([^"]*\)".*/\1/p' <<<"$line")"
    case "$target" in
        *.moc | moc_*) continue ;;
    esac
    if [[ "$target" != */* ]]; then
        echo "$file: include without its folder: $target"
        bad=1
        continue
    fi
    layer="${file%%/*}"
    to="${target%%/*}"
    if [[ "$target" == platform/qt/* && ! "$layer" =~ ^(app|tests|bench|tools|platform)$ ]] ||
       [[ "$target" == platform/testing/* && ! "$layer" =~ ^(tests|bench|fuzz|platform)$ ]]; then
        echo "$file: includes $target, which only the program, the tests and the tools put in"
        bad=1
        continue
    fi
    [[ -v allowed[$layer] ]] || continue
    if ! grep -qw -- "$to" <<<"${allowed[$layer]}"; then
        echo "$file: $layer/ includes $target, a layer above it"
        bad=1
    fi
done < <(git ls-files -- '*.cpp' '*.h' 2>/dev/null | xargs grep -H '^\s*#\s*include "' || true)
if [ "$bad" != 0 ]; then
    exit 1
fi
echo "every include names its folder and points down"
