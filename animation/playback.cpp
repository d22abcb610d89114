// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/playback.h"

#include "animation/animationstate.h"

#include <algorithm>

namespace pp {

namespace {

// The steps name slots one past the cells; at the counts 499 and 500 (and 0) these lie outside
// the 500 slots and are treated as absent, so those counts play like any other.
void show(SlotSet& visible, int slot, bool shown) {
    if (slot >= 0 && slot < kSlotCount) {
        visible[std::size_t(slot)] = shown;
    }
}

}  // namespace

Playback::Playback(AnimationState& state, QObject* parent) : QObject(parent), state_(state) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(state_.data().timerInterval);
    connect(&timer_, &QTimer::timeout, this, &Playback::timerFired);
    connect(&state_, &AnimationState::timerIntervalChanged, this, &Playback::applyInterval);
}

void Playback::applyInterval(int milliseconds) {
    // Setting the interval restarts a running timer, so only a real change may touch it.
    if (timer_.interval() != milliseconds) {
        if (timer_.isActive()) {
            tickTimes_.started(std::chrono::steady_clock::now(),
                               std::chrono::milliseconds(milliseconds));
        }
        timer_.setInterval(milliseconds);
    }
}

void Playback::restartTimer() {
    tickTimes_.started(std::chrono::steady_clock::now(),
                       std::chrono::milliseconds(timer_.interval()));
    timer_.start();
}

void Playback::timerFired() {
    // Without a lead the tick is the timer's, and costs nothing more. A lead set while playing
    // finds the count stale, more than an interval behind, and counts again from that firing.
    if (lead_ > std::chrono::nanoseconds::zero()) {
        tickTimes_.waitForTick(lead_);
    }
    tick();
}

void Playback::showCounter(int counter) {
    if (counter_ != counter) {
        counter_ = counter;
        Q_EMIT counterChanged(counter_);
    }
}

void Playback::start() {
    if (stepped_ && !timer_.isActive()) {
        // Back to the first frame, as after 「ストップ！」, so the pass starts there.
        stopAndRewind();
    }
    frameNo_ = 1;
    const bool wasPlaying = timer_.isActive();
    restartTimer();
    if (!wasPlaying) {
        Q_EMIT playingChanged(true);
    }
}

void Playback::stopAndRewind() {
    const bool wasPlaying = timer_.isActive();
    timer_.stop();
    SlotSet visible = state_.data().visible;
    if (stepped_) {
        // The frame stepped to may lie beyond a count lowered since.
        visible.reset();
        stepped_ = false;
    }
    const int count = state_.cellCount();
    for (int i = 0; i < count; ++i) {
        show(visible, i, false);
    }
    show(visible, 0, true);
    state_.setVisibleSlots(visible);
    showCounter(1);
    if (wasPlaying) {
        Q_EMIT playingChanged(false);
    }
}

void Playback::showFrame(int index) {
    if (timer_.isActive()) {
        return;
    }
    const int count = state_.cellCount();
    index = std::clamp(index, 0, std::min(count, kSlotCount) - 1);
    SlotSet visible;
    visible.set(std::size_t(index));
    state_.setVisibleSlots(visible);
    showCounter(index + 1);
    stepped_ = true;
}

void Playback::stop() {
    if (!timer_.isActive()) {
        return;
    }
    timer_.stop();
    showFrame(frameOnScreen());
    Q_EMIT playingChanged(false);
}

void Playback::halt() {
    if (timer_.isActive()) {
        timer_.stop();
        Q_EMIT playingChanged(false);
    }
}

void Playback::tick() {
    SlotSet visible = state_.data().visible;
    const int count = state_.cellCount();
    show(visible, frameNo_, true);
    show(visible, frameNo_ - 1, false);
    ++frameNo_;
    bool passEnded = false;
    if (frameNo_ - 1 > count - 1) {
        if (loopOn_) {
            show(visible, frameNo_, false);
            show(visible, frameNo_ - 1, false);
            show(visible, 0, true);
        } else {
            show(visible, 0, true);
            show(visible, frameNo_, false);
            show(visible, frameNo_ - 1, false);
            show(visible, count - 1, false);
            timer_.stop();
            passEnded = true;
        }
        frameNo_ = 1;
    }
    state_.setVisibleSlots(visible);
    showCounter(frameNo_);
    if (passEnded) {
        Q_EMIT playingChanged(false);
    }
}

void Playback::toggleLoop() {
    loopOn_ = !loopOn_;
    Q_EMIT loopChanged(loopOn_);
}

}  // namespace pp
