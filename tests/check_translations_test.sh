#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations check passes a finished file and fails one with an unfinished entry,
# naming that entry.
# Usage: check_translations_test.sh SOURCE_DIR
set -uo pipefail
check="$1/scripts/check-translations"
data="$1/tests/data/translations"
if ! out="$("$check" "$data/finished.ts" 2>&1)"; then
    echo "a finished file was refused:"; echo "$out"; exit 1
fi
if out="$("$check" "$data/one_unfinished.ts" 2>&1)"; then
    echo "a file with an unfinished entry passed:"; echo "$out"; exit 1
fi
if ! grep -q 'unfinished: pp::Example | Stop!' <<<"$out" || grep -q '| Start' <<<"$out"; then
    echo "the check did not name exactly the unfinished entry:"; echo "$out"; exit 1
fi
echo "ok"
