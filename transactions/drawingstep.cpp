// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingstep.h"

#include "transactions/drawingsession.h"

#include <utility>

namespace pp {

DrawingStep::DrawingStep(AnimationState& state, DrawingSession& session, const QString& name,
                         const AnimationData& before, AnimationData after, QString path, QRect rect,
                         QImage beforePixels, QImage afterPixels)
    : HistoryStep(state, name, before),
      session_(session),
      after_(std::move(after)),
      path_(std::move(path)),
      rect_(rect),
      beforePixels_(std::move(beforePixels)),
      afterPixels_(std::move(afterPixels)) {
    setKeptBytes(beforePixels_.sizeInBytes() + afterPixels_.sizeInBytes());
}

void DrawingStep::perform(AnimationState&) {
    session_.putPixels(path_, rect_, afterPixels_);
    show(after_);
    session_.announceShown(path_);
}

void DrawingStep::undone() {
    session_.putPixels(path_, rect_, beforePixels_);
    session_.announceShown(path_);
}

void DrawingStep::forget() {
    after_ = AnimationData();
    beforePixels_ = QImage();
    afterPixels_ = QImage();
}

}  // namespace pp
