// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback.h"

#include "animationstate.h"

namespace pp {

Playback::Playback(AnimationState& state, QObject* parent) : QObject(parent), state_(state) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setParent(this);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(state_.data().timerInterval);
    connect(&timer_, &QTimer::timeout, this, &Playback::tick);
    connect(&state_, &AnimationState::changed, this, &Playback::applyInterval);
}

void Playback::applyInterval() {
    // Setting the interval restarts a running timer, so only a real change may touch it.
    if (timer_.interval() != state_.data().timerInterval) {
        timer_.setInterval(state_.data().timerInterval);
    }
}

void Playback::start() {
    frameNo_ = 1;
    timer_.start();
    Q_EMIT modeChanged();
}

void Playback::stop() {
    timer_.stop();
    const int count = state_.cellCount();
    for (int i = 0; i < count; ++i) {
        state_.setVisible(i, false);
    }
    state_.setVisible(0, true);
    counter_ = 1;
    Q_EMIT state_.visibilityChanged();
    Q_EMIT counterChanged(counter_);
    Q_EMIT modeChanged();
}

void Playback::tick() {
    // The steps name slots one past the cells; at the counts 499 and 500 (and 0) these lie
    // outside the 500 slots and are treated as absent, so those counts play like any other.
    const int count = state_.cellCount();
    state_.setVisible(frameNo_, true);
    state_.setVisible(frameNo_ - 1, false);
    ++frameNo_;
    bool passEnded = false;
    if (frameNo_ - 1 > count - 1) {
        if (loopOn_) {
            state_.setVisible(frameNo_, false);
            state_.setVisible(frameNo_ - 1, false);
            state_.setVisible(0, true);
        } else {
            state_.setVisible(0, true);
            state_.setVisible(frameNo_, false);
            state_.setVisible(frameNo_ - 1, false);
            state_.setVisible(count - 1, false);
            timer_.stop();
            passEnded = true;
        }
        frameNo_ = 1;
    }
    counter_ = frameNo_;
    Q_EMIT state_.visibilityChanged();
    Q_EMIT counterChanged(counter_);
    if (passEnded) {
        Q_EMIT modeChanged();
    }
    if (tickHook_) {
        tickHook_(tickHookContext_, counter_);
    }
}

void Playback::toggleLoop() {
    loopOn_ = !loopOn_;
    Q_EMIT modeChanged();
}

}  // namespace pp
