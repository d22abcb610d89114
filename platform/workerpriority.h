// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace pp {

// Decoding ahead must never take the processor from the interface thread, whose ticks and
// paints are due at fixed times: a thread that decodes (each of the background pool's, as it
// starts) calls this first, and yields to it from then on (a thread's own niceness on Linux;
// once per thread).
void yieldToTheInterface();

}  // namespace pp
