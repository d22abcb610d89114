// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace pp {

// A repeating precise timer fires at start + k * interval, but the event loop that runs it waits
// in whole milliseconds, and the thread it wakes may run later still. A tick moved `lead` behind
// the timer's times can instead be slept for with the system's own high-resolution sleep: the
// timer wakes the thread early enough, and the tick comes at its time to within the sleep's
// slack, for the processor time of one more wake-up rather than of `lead` spent spinning.
//
// Follows the timer's times as the timer counts them, and says at each firing how long to wait.
class TickTimes {
public:
    using Clock = std::chrono::steady_clock;

    // The timer (re)started at `now` with `interval`. Called just before the timer starts, so
    // that a wait worked out from it is never longer than it should be.
    void started(Clock::time_point now, std::chrono::nanoseconds interval);
    // The timer fired and the thread runs at `now`: how long to wait for the tick due `lead`
    // after the timer's time. Nothing when that moment has passed (the thread woke late; waiting
    // would only make it later), never more than `lead`.
    std::chrono::nanoseconds fired(Clock::time_point now, std::chrono::nanoseconds lead);
    // At a firing: sleeps as long as fired() says for the clock's time now.
    void waitForTick(std::chrono::nanoseconds lead);

private:
    Clock::time_point next_;
    std::chrono::nanoseconds interval_{0};
};

}  // namespace pp
