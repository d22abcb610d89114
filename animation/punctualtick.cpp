// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "punctualtick.h"

namespace pp {

std::chrono::nanoseconds waitBeforeTick(std::chrono::steady_clock::time_point now,
                                        std::chrono::steady_clock::time_point started,
                                        std::chrono::nanoseconds interval,
                                        std::chrono::nanoseconds lead) {
    using std::chrono::nanoseconds;
    if (interval <= nanoseconds::zero() || lead <= nanoseconds::zero() || now < started) {
        return nanoseconds::zero();
    }
    // The timer's time this firing belongs to: the nearest one, since it fires at most a
    // little early (never, with a precise timer) or late (by the time the thread took to wake).
    const nanoseconds elapsed = now - started;
    const auto nearest = (elapsed + interval / 2) / interval;
    const nanoseconds due = nearest * interval + lead;
    if (due <= elapsed) {
        return nanoseconds::zero();
    }
    // A firing more than `lead` early is not this tick's: never wait longer than the lead.
    const nanoseconds wait = due - elapsed;
    return wait <= lead ? wait : nanoseconds::zero();
}

}  // namespace pp
