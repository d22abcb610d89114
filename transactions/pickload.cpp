// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/pickload.h"

#include "animation/animationstate.h"
#include "animation/cellloader.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::PickLoad)
};

}  // namespace

namespace {

// Moves on by the cells just taken at `pos`, completing the load past the count's last cell.
PickStep advance(AnimationState& state, int pos, int taken) {
    // The load completes once the next position would reach the count. With a count of 5, taking
    // one cell at position 4 gives 5 > 4, so the loaded count becomes 5 and the position goes back
    // to 0; at position 2 it moves on to 3.
    if (pos + taken > state.cellCount() - 1) {
        state.setLoadedCount(state.cellCount());
        state.setPickPos(0);
        return PickStep::Completed;
    }
    state.setPickPos(pos + taken);
    return PickStep::UnderWay;
}

}  // namespace

// The position is 0-based, so at position 0 the counter shows 1.
int pickCounter(const AnimationData& animation) {
    return animation.pickPos + 1;
}

void startPickLoad(AnimationState& state) {
    state.setLoadStarted();
}

Result<PickStep> takePreviewedCell(const Platform& platform, AnimationState& state,
                                   const PreviewedCell& cell) {
    // With no file chosen the path is only the folder, so the existence check applies only when a
    // name is given.
    if (!cell.name.isEmpty() && !platform.exists(cell.path)) {
        return Error{ErrorCode::FileMissing,
                     Texts::tr("The chosen picture file cannot be found. It seems to have been "
                               "deleted or moved."),
                     QDir::toNativeSeparators(cell.path)};
    }
    const int pos = state.data().pickPos;
    state.setCell(pos, cell.path, cell.name);
    state.setPicture(pos, cell.picture, cell.source);
    return advance(state, pos, 1);
}

Result<PickStep> takeFiles(const Platform& platform, AnimationState& state,
                           const QStringList& paths, const QStringList& names) {
    Q_ASSERT(paths.size() == names.size());
    const int pos = state.data().pickPos;
    // At most the room left, but at least one. With a count of 8, position 6 and five files, two
    // are taken; with the count lowered to 4 while at position 6, one is taken.
    const int taken = std::min(int(paths.size()), std::max(1, state.cellCount() - pos));
    const QStringList takenPaths = paths.first(taken);
    // Decoding comes before setCells so that an unreadable file leaves the cells and pictures
    // untouched.
    Result<QList<QImage>> pictures = decodePictures(platform, takenPaths, state.pictureTarget());
    if (!pictures.ok()) {
        return pictures.error();
    }
    state.setCells(pos, takenPaths, names.first(taken));
    state.setPictures(pos, pictures.value(), resolvePaths(platform, takenPaths));
    return advance(state, pos, taken);
}

void stepBackPick(AnimationState& state) {
    const int pos = state.data().pickPos;
    if (pos > 0) {
        state.setPickPos(pos - 1);
    }
}

void continuePickLoad(AnimationState& state) {
    // The next pick follows the last completed load: after one of 8 cells, the position is 8 and
    // the counter shows 9.
    state.setPickPos(state.data().loadedCount);
}

void restartPickLoad(AnimationState& state) {
    state.setPickPos(0);
}

}  // namespace pp
