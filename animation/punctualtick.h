// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace pp {

// A repeating timer fires at start + k * interval, but the thread it wakes may run a few
// milliseconds later still, when the system takes that long to wake it. A tick moved `lead`
// behind the timer's own times can instead be waited for on the processor: the timer wakes the
// thread early enough, and the tick comes at its time to the microsecond.
//
// How long to wait at `now`, after the timer started at `started`, for the tick due `lead`
// after the nearest of the timer's times: nothing when that moment has passed (the thread woke
// late; waiting would only make it later).
std::chrono::nanoseconds waitBeforeTick(std::chrono::steady_clock::time_point now,
                                        std::chrono::steady_clock::time_point started,
                                        std::chrono::nanoseconds interval,
                                        std::chrono::nanoseconds lead);

}  // namespace pp
