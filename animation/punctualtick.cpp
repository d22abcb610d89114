// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/punctualtick.h"

#include <algorithm>
#include <thread>

namespace pp {

void TickTimes::started(Clock::time_point now, std::chrono::nanoseconds interval) {
    interval_ = interval;
    next_ = now + interval;
}

std::chrono::nanoseconds TickTimes::fired(Clock::time_point now, std::chrono::nanoseconds lead) {
    const Clock::time_point timerTime = next_;
    if (now > timerTime + interval_) {
        // More than an interval late, the timer counts its next time from now.
        next_ = now + interval_;
        return std::chrono::nanoseconds::zero();
    }
    next_ += interval_;
    const Clock::time_point tick = timerTime + lead;
    if (lead <= std::chrono::nanoseconds::zero() || now >= tick) {
        return std::chrono::nanoseconds::zero();
    }
    return std::min<std::chrono::nanoseconds>(tick - now, lead);
}

void TickTimes::waitForTick(std::chrono::nanoseconds lead) {
    const Clock::time_point now = Clock::now();
    const std::chrono::nanoseconds wait = fired(now, lead);
    if (wait > std::chrono::nanoseconds::zero()) {
        // Spinning out the lead kept the tick as punctual, but cost a twentieth of a core at
        // 24 frames a second for no difference anyone could see.
        std::this_thread::sleep_until(now + wait);
    }
}

}  // namespace pp
