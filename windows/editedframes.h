// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/frameedits.h"

#include <QList>

namespace pp {

// Which frames of the edited sequence an edit of the chosen runs leaves chosen in the strip: what
// it made, moved or changed, so that the next edit works on them (「複製」 then 「短くする」 takes
// the hold back). Each is in order and given in the frames before the edit, as the edit is.
namespace editedframes {

// Each chosen run grown or shrunk in its place to `length(its length)` frames.
QList<int> resized(const FrameSequence& frames, const QList<int>& runs, int (*length)(int));
// The chosen runs' frames, which an edit changed in their places (the reversed ones).
QList<int> inPlace(const FrameSequence& frames, const QList<int>& runs);
// The chosen runs' frames moved to stand before the run `beforeRun`.
QList<int> moved(const FrameSequence& frames, const QList<int>& runs, int beforeRun);
// `count` frames inserted before frame `at`.
QList<int> inserted(const FrameSequence& frames, int at, int count);

}  // namespace editedframes

}  // namespace pp
