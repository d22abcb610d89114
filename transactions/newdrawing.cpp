// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/newdrawing.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace pp {

NewDrawingPlace placeForNewDrawing(const AnimationData& animation, int shownFrame) {
    const int count = animation.cellCount;
    // std::max keeps the clamp's bounds valid when the count is 0.
    const int shown = std::clamp(shownFrame, 0, std::max(count - 1, 0));
    // A frame is empty only inside both the count and the slots, and only when it has no picture.
    const auto empty = [&](int i) {
        return i < count && i < kSlotCount && animation.frames.at(i).picture.isNull();
    };
    if (empty(shown)) {
        return {shown, false};
    }
    if (empty(shown + 1)) {
        return {shown + 1, false};
    }
    // For example, with a count of 5, frame 2 shown, and frames 2 and 3 both drawn, the result is
    // {3, true}.
    return {shown + 1, true};
}

void putNewDrawing(AnimationState& state, const NewDrawingPlace& place, const QString& path,
                   const QImage& picture) {
    Frame frame;
    frame.picture = picture;
    frame.source = path;
    frame.cellPath = QDir::toNativeSeparators(path);
    frame.cellName = QFileInfo(path).fileName();
    if (!place.inserted) {
        // In place, the frame's picture, file and cell table entry are set. The count stays as it
        // is.
        state.setPicture(place.frame, frame.picture, frame.source);
        state.setCell(place.frame, frame.cellPath, frame.cellName);
        return;
    }
    const AnimationData& d = state.data();
    // Inserting rebuilds the frames up to the count with the new frame at its place. The sequence
    // is one longer, and setSequence takes it whole.
    QList<Frame> sequence = d.frames.first(d.cellCount);
    sequence.insert(place.frame, frame);
    state.setSequence(sequence);
}

}  // namespace pp
