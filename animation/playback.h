// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/punctualtick.h"

#include <QObject>
#include <QTimer>

#include <chrono>

namespace pp {

class AnimationState;

// Flip playback: shows one frame slot per timer interval and hides the one before. The timer
// is a precise timer, since a coarse one drifts by several percent at 42 ms; a test drives the
// ticks one by one through tick().
class Playback : public QObject {
    Q_OBJECT

public:
    explicit Playback(AnimationState& state, QObject* parent = nullptr);

    void start();  // 「開始」
    // 「ストップ！」: stops and goes back to the first frame, whether playing or not.
    void stopAndRewind();
    // Stops where it is, for whatever works on the frame on screen (an edit, a drawing, an
    // export): the frame on screen stays, alone, as after showFrame(). Stopped, nothing changes.
    void stop();
    void tick();        // one interval has passed
    void toggleLoop();  // 「ループさせる」
    // Stops the timer and nothing else, for the end of the program: the frame on screen stays
    // as it is, the slots untouched.
    void halt();
    // While stopped: shows frame `index` (kept within the count) alone, with its number in the
    // counter. 「開始」 still plays from the first frame, and 「ストップ！」 shows it again.
    void showFrame(int index);
    // The frame on screen while stopped, or the one shown last while playing.
    int frameOnScreen() const { return counter_ - 1; }

    // Ticks `lead` after the timer's own times, the last of it slept out to the microsecond, so
    // that a tick is not late by the event loop's whole-millisecond waits; zero (the default)
    // ticks when the timer wakes it. Costs one more wake-up a tick.
    void setPunctualLead(std::chrono::nanoseconds lead) { lead_ = lead; }
    std::chrono::nanoseconds punctualLead() const { return lead_; }

    bool isPlaying() const { return timer_.isActive(); }
    bool loopOn() const { return loopOn_; }
    // The frame counter shown beside the count: the 1-based number of the cell on screen.
    int counter() const { return counter_; }

Q_SIGNALS:
    void playingChanged(bool playing);
    void loopChanged(bool loopOn);
    // The frame counter changed: on a tick or on 「ストップ！」, once the visible slots
    // (signalled by the state) are in place.
    void counterChanged(int counter);

private:
    void applyInterval(int milliseconds);
    void timerFired();
    void restartTimer();
    void showCounter(int counter);

    AnimationState& state_;
    QTimer timer_;
    TickTimes tickTimes_;
    std::chrono::nanoseconds lead_{0};
    int frameNo_ = 1;
    int counter_ = 1;
    bool loopOn_ = false;
    // A frame other than the first was shown by showFrame since the last stop.
    bool stepped_ = false;
};

}  // namespace pp
