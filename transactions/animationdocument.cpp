// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/animationdocument.h"

#include "platform/workpools.h"

namespace pp {

AnimationDocument::AnimationDocument(Platform& platform, WorkPools& workers)
    : history_(state_),
      playback_(state_),
      drawings_(platform, state_, history_, drawingSaves_, workers.background()),
      sourceWatcher_(platform, state_),
      keeper_(platform, state_, playback_),
      recent_(platform) {
    // A drawing's own saves are not read back: what is on screen is newer than its file.
    sourceWatcher_.setHeldElsewhere(
        [this](const QString& path) { return drawings_.files().holds(path); });
}

// The members end in the reverse of their order, as the header says.
AnimationDocument::~AnimationDocument() = default;

void AnimationDocument::writeDrawings() {
    drawings_.writeUnsaved();
}

}  // namespace pp
