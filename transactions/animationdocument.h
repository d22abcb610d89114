// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "animation/sourcewatcher.h"
#include "platform/workerpool.h"
#include "transactions/drawingsession.h"
#include "transactions/history.h"
#include "transactions/keeper.h"
#include "transactions/recentlist.h"

namespace pp {

class Platform;
class WorkPools;

// The animation being made and every service that works on it, without a widget: the one owner
// the windows, the tests and the benchmarks are given. The members are made in the order they
// are listed and end in the reverse order, which is the order the end of a run needs: the
// keeper writes the animation as it stands, then the drawings' last saves are made and their
// thread ends, then playback and the history go with the state they work on.
class AnimationDocument {
public:
    // `workers`: the pools the document's background work runs on (the small pictures'
    // scaling); they must outlive the document.
    AnimationDocument(Platform& platform, WorkPools& workers);
    ~AnimationDocument();
    AnimationDocument(const AnimationDocument&) = delete;
    AnimationDocument& operator=(const AnimationDocument&) = delete;

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    History& history() { return history_; }
    Playback& playback() { return playback_; }
    const Playback& playback() const { return playback_; }
    DrawingSession& drawings() { return drawings_; }
    const DrawingSession& drawings() const { return drawings_; }
    SourceWatcher& sourceWatcher() { return sourceWatcher_; }
    AnimationKeeper& keeper() { return keeper_; }
    RecentList& recent() { return recent_; }

    // Writes the drawings whose files are behind what is on screen; fails (Failure) when one
    // cannot be written. Whatever reads the frames' files calls it first.
    void writeDrawings();

private:
    AnimationState state_;
    History history_;
    Playback playback_;
    // The thread the drawings are saved on, at the interface's own priority: a save waits for
    // no decoding and is not starved on a busy machine (at the background pool's lower
    // priority a full-HD drawing took 0.7 to 0.9 s to save with the load at 5 to 8 on two
    // cores, against 60 ms at normal priority), and a stroke is on disk within a second.
    WorkerPool drawingSaves_{1, WorkerPool::Priority::Normal};
    DrawingSession drawings_;
    SourceWatcher sourceWatcher_;
    AnimationKeeper keeper_;
    RecentList recent_;
};

}  // namespace pp
