// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"

#include <QList>

#include <vector>

namespace pp {

// The animation's frames in order, as the cell strip edits them: the first `cellCount` frames.
using FrameSequence = QList<Frame>;

// Whether two neighbouring frames make one hold: the same file, or the same picture where there
// is no file. Frames without a picture never hold together.
bool showSamePicture(const Frame& a, const Frame& b);

// A run of frames that show the same picture: one item of the cell strip.
struct FrameRun {
    int first = 0;   // index of its first frame
    int length = 1;  // 1, or the length of a hold
    bool operator==(const FrameRun&) const = default;
};
QList<FrameRun> frameRuns(const FrameSequence& frames);
// Whether each run of `all` is among `runs`, by index; indexes out of range are ignored, as the
// edits ignore them.
std::vector<bool> chosenRuns(const QList<FrameRun>& all, const QList<int>& runs);

// The edits of the cell strip. Each works on whole runs, chosen by their indexes in frameRuns()
// (any order, repeats ignored), and gives the new sequence; the frames keep their pictures,
// files and cell table entries as they are.
namespace edits {

FrameSequence remove(const FrameSequence& frames, const QList<int>& runs);
// Each chosen run once more, right after itself.
FrameSequence duplicate(const FrameSequence& frames, const QList<int>& runs);
// The chosen runs' frames in reverse order, in the places the chosen frames had.
FrameSequence reverse(const FrameSequence& frames, const QList<int>& runs);
// Each chosen run one frame longer.
FrameSequence lengthen(const FrameSequence& frames, const QList<int>& runs);
// Each chosen run one frame shorter, down to one frame.
FrameSequence shorten(const FrameSequence& frames, const QList<int>& runs);
// The chosen runs' frames, in order (what a copy takes).
FrameSequence taken(const FrameSequence& frames, const QList<int>& runs);
// `inserted` before frame `at` (0 to the sequence's length).
FrameSequence insert(const FrameSequence& frames, int at, const FrameSequence& inserted);
// The chosen runs' frames, in their order, moved to stand before the run `beforeRun` (the
// number of runs puts them at the end), counted in the runs before the move.
FrameSequence move(const FrameSequence& frames, const QList<int>& runs, int beforeRun);

}  // namespace edits

// The frame just after run `run` (the end when it is past the last run), where a paste or an
// insert after the current run goes.
int frameAfterRun(const FrameSequence& frames, int run);

}  // namespace pp
