// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/sourcewatcher.h"

#include "animation/animationstate.h"

namespace pp {

SourceWatcher::SourceWatcher(const Platform& platform, AnimationState& state, QObject* parent)
    : QObject(parent),
      platform_(platform),
      state_(state),
      watch_(platform.watchFiles([this](const QString& path) { noteChange(path); })) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &SourceWatcher::reloadChanged);
    connect(&state_, &AnimationState::framesChanged, this, &SourceWatcher::followSources);
    // Starts watching the frames' files now, not only after the first framesChanged.
    followSources();
}

void SourceWatcher::followSources() {
    QSet<QString> wanted;
    for (const Frame& frame : state_.data().frames) {
        if (!frame.source.isEmpty()) {
            wanted.insert(frame.source);
        }
    }
    // Equal sets leave the watch as it is, so a change to the frames that keeps the same files
    // makes no watchOnly call.
    if (wanted == watched_) {
        return;
    }
    watch_->watchOnly(wanted.values());
    watched_ = wanted;
}

void SourceWatcher::noteChange(const QString& path) {
    // Repeated notices of one path collapse in the set, and restarting the timer reads them only
    // 150 ms after the last one.
    changed_.insert(path);
    settle_.start();
}

void SourceWatcher::reloadChanged() {
    QSet<QString> retry;
    for (const QString& path : std::as_const(changed_)) {
        if (!watched_.contains(path)) {
            continue;
        }
        // Renamed over or deleted: the watch ended with the old file.
        if (!watch_->isWatching(path)) {
            if (!watch_->watchAgain(path)) {
                retry.insert(path);
                continue;
            }
        }
        // Held files stay watched, so a later rename over them is still seen, but they are not
        // read back.
        if (held_ && held_(path)) {
            continue;
        }
        Result<QImage> picture = platform_.loadPicture(path, state_.pictureTarget());
        if (!picture.ok()) {
            // Not whole yet, or broken: the old picture stays until the file reads.
            retry.insert(path);
            continue;
        }
        // Several slots can show one file, and each gets the new picture.
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (state_.frame(slot).source == path) {
                state_.setPicture(slot, picture.value(), path);
            }
        }
    }
    // Paths read or no longer watched are dropped, and only the failed ones are kept.
    changed_ = retry;
    if (!changed_.isEmpty()) {
        // Failed paths are tried again after 600 ms (4 × 150).
        settle_.start(4 * kSettleMs);
    }
}

}  // namespace pp
