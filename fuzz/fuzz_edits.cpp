// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell strip's edits, undo and redo on an animation the fuzzer makes.
#include "fuzz/fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkEdits)
