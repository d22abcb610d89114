// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Strokes, fills, clears, undos and redos on a small drawing the fuzzer chooses.
#include "fuzz/fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkDrawing)
