// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingstep.h"

#include "transactions/drawingsession.h"

#include <cstring>
#include <utility>

namespace pp {

DrawingStep::DrawingStep(AnimationState& state, DrawingSession& session, const StepName& name,
                         const AnimationData& before, AnimationData after, QString path, QRect rect,
                         const QImage& beforePixels, const QImage& afterPixels)
    : HistoryStep(state, name, before),
      session_(session),
      after_(std::move(after)),
      path_(std::move(path)),
      rect_(rect),
      beforePixels_(pack(beforePixels)),
      afterPixels_(pack(afterPixels)) {
    setKeptBytes(beforePixels_.bytes.size() + afterPixels_.bytes.size());
}

DrawingStep::Packed DrawingStep::pack(const QImage& pixels) {
    if (pixels.isNull()) {
        return {};
    }
    // Row by row without the padding, so that unpacking gives back exactly these pixels.
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray raw(row * pixels.height(), Qt::Uninitialized);
    for (int y = 0; y < pixels.height(); ++y) {
        std::memcpy(raw.data() + y * row, pixels.constScanLine(y), std::size_t(row));
    }
    return {qCompress(raw, 1), pixels.format()};
}

QImage DrawingStep::unpack(const Packed& packed) const {
    if (packed.bytes.isEmpty()) {
        return {};
    }
    const QByteArray raw = qUncompress(packed.bytes);
    QImage pixels(rect_.size(), packed.format);
    const qsizetype row = qsizetype(rect_.width()) * 4;
    if (pixels.isNull() || raw.size() != row * rect_.height()) {
        throw Failure(outOfMemoryError());
    }
    for (int y = 0; y < rect_.height(); ++y) {
        std::memcpy(pixels.scanLine(y), raw.constData() + y * row, std::size_t(row));
    }
    return pixels;
}

void DrawingStep::perform(AnimationState&) {
    // Pushed right after the stroke, the drawing holds these pixels already.
    session_.putPixels(path_, rect_, fresh_ ? QImage() : unpack(afterPixels_));
    fresh_ = false;
    show(after_);
    session_.announceShown(path_);
}

void DrawingStep::undone() {
    session_.putPixels(path_, rect_, unpack(beforePixels_));
    session_.announceShown(path_);
}

void DrawingStep::forget() {
    after_ = AnimationData();
    beforePixels_ = {};
    afterPixels_ = {};
}

}  // namespace pp
