// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "formats/keptanimation.h"
#include "platform/platform.h"
#include "platform/workerpool.h"
#include "transactions/keptfile.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

namespace pp {

class AnimationState;
class Playback;

// Keeps the animation as it is made, for the next run or after a crash. Each running copy of
// the program has a run of its own in the user's data folder: a lock it holds while it runs
// (which a crash leaves behind) and its kept animation, rewritten whole shortly after every
// change and when the run ends. Writes are made on a thread of its own, so the interface thread
// only takes a snapshot; they never happen inside a playback tick, since the timer that starts
// them is an event of its own.
class AnimationKeeper : public QObject {
    Q_OBJECT

public:
    // How long after a change the animation is written at the latest; changes meanwhile are
    // written together.
    static constexpr int kDelayMs = 500;
    // The earlier runs' animations kept besides the newest few are removed at start.
    static constexpr int kEarlierKept = 5;

    struct Notice {
        QString text;
        QString title;
    };

    AnimationKeeper(Platform& platform, AnimationState& state, Playback& playback,
                    QObject* parent = nullptr);
    // Ends the run as finish() does.
    ~AnimationKeeper() override;

    // Takes this run's lock and looks at the earlier runs: one that died without ending (its lock
    // left behind) with an animation kept, a kept file that cannot be read (set aside under
    // another name). Returns what to tell the user once the window is shown.
    QList<Notice> start();
    // The end of the run: the animation as it stands is written, when this run changed it, and
    // the run is marked ended.
    void finish();

    // Whether an earlier run (ended, or died) left an animation to open.
    bool hasEarlier() const;
    // The newest earlier run's animation, and the folder of its pictures without a file. A file
    // that cannot be read is set aside under another name and the error says so.
    Result<formats::KeptAnimation> readEarlier(QString& pictureFolder);

    // This run's kept file.
    QString keptFile() const;
    // Writes now what waits for the timer (tests and benchmarks: the timer's work at once).
    void writeNow();
    // Waits for the writes under way.
    void waitForWrites();

Q_SIGNALS:
    // A write ended (on the interface thread), with its outcome.
    void written(bool ok);

private:
    // The warning that the animation is not being kept, and the title of the notices.
    static QString notKeptText();
    static QString noticeTitle();
    void changed();
    void writeEnded(const Status& status);
    QString runsFolder() const;
    QString pathOf(const QString& run, const QString& suffix) const;
    // The earlier runs with a kept animation, oldest first; a living copy's run is not one.
    QStringList earlierRuns() const;
    bool isLiving(const QString& run) const;
    QString setAside(const QString& run);
    void removeOldRuns();

    Platform& platform_;
    AnimationState& state_;
    Playback& playback_;
    QString run_;
    // The newest earlier run that died: the one the crash notice speaks of, opened first.
    QString died_;
    std::unique_ptr<HeldLock> lock_;
    QTimer delay_;
    // One write at a time, in the order they were asked for, on a thread that yields to the
    // interface thread's ticks and paints.
    WorkerPool writer_{1, WorkerPool::Priority::Low};
    bool changedThisRun_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool warned_ = false;
};

}  // namespace pp
