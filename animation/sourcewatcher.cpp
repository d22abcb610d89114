// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sourcewatcher.h"

#include "animationstate.h"

#include <QFileInfo>

namespace pp {

SourceWatcher::SourceWatcher(const Platform& platform, AnimationState& state, QObject* parent)
    : QObject(parent), platform_(platform), state_(state) {
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &SourceWatcher::reloadChanged);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SourceWatcher::noteChange);
    connect(&state_, &AnimationState::changed, this, &SourceWatcher::followSources);
    followSources();
}

void SourceWatcher::followSources() {
    QSet<QString> wanted;
    for (const QString& source : state_.data().pictureSources) {
        if (!source.isEmpty()) {
            wanted.insert(source);
        }
    }
    if (wanted == watched_) {
        return;
    }
    const QSet<QString> gone = watched_ - wanted;
    if (!gone.isEmpty()) {
        watcher_.removePaths(gone.values());
    }
    const QSet<QString> added = wanted - watched_;
    if (!added.isEmpty()) {
        watcher_.addPaths(added.values());
    }
    watched_ = wanted;
}

void SourceWatcher::noteChange(const QString& path) {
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
        if (!watcher_.files().contains(path)) {
            if (!QFileInfo::exists(path) || !watcher_.addPath(path)) {
                retry.insert(path);
                continue;
            }
        }
        Result<QImage> picture = platform_.loadPicture(path, state_.pictureTarget());
        if (!picture.ok()) {
            // Not whole yet, or broken: the old picture stays until the file reads.
            retry.insert(path);
            continue;
        }
        const AnimationData& d = state_.data();
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (d.pictureSources[std::size_t(slot)] == path) {
                state_.setPicture(slot, picture.value(), path);
            }
        }
    }
    changed_ = retry;
    if (!changed_.isEmpty()) {
        settle_.start(4 * kSettleMs);
    }
}

}  // namespace pp
