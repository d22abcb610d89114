// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of the animation kept as it is made.
#include "fuzz/fuzzmain.h"

PARAPARA_FUZZ_TARGET(pp::fuzz::checkKeptAnimation)
