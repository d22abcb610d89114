// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

namespace pp {

class AnimationState;

// Keeps every slot's picture in step with its file: when a file that slots show is saved again,
// those slots get the new picture. Paint programs save by writing a new file and renaming it
// over the old one, so a path that stops being watched is watched again once it exists. A file
// that does not read whole (being written, broken, deleted) leaves the old picture. The watch
// list follows the animation's frames, never playback's ticks.
class SourceWatcher : public QObject {
    Q_OBJECT

public:
    SourceWatcher(const Platform& platform, AnimationState& state, QObject* parent = nullptr);

    // Files whose pictures are kept in memory by whoever writes them (drawings being drawn on):
    // their writes are not read back, though they stay watched.
    void setHeldElsewhere(std::function<bool(const QString& path)> held) {
        held_ = std::move(held);
    }

    // How long after the last change a file is read, so that one save is read once.
    static constexpr int kSettleMs = 150;

private:
    void followSources();
    void noteChange(const QString& path);
    void reloadChanged();

    const Platform& platform_;
    AnimationState& state_;
    std::unique_ptr<FileWatch> watch_;
    QSet<QString> watched_;
    QSet<QString> changed_;
    QTimer settle_;
    std::function<bool(const QString&)> held_;
};

}  // namespace pp
