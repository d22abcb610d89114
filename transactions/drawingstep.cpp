// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingstep.h"

#include <zstd.h>

#include <utility>

namespace pp {

namespace {

// zstd's faster side: a stroke's rectangle is mostly paper, which it packs about as small as
// zlib's fastest level does, several times quicker, and the packing is part of a stroke's end.
constexpr int kPackLevel = 1;

}  // namespace

DrawingStep::DrawingStep(AnimationState& state, DrawingPixels& pixels, const StepName& name,
                         const AnimationData& before, AnimationData after, QString path, QRect rect,
                         const QImage& beforePixels, const QImage& afterPixels)
    : HistoryStep(state, name, before),
      pixels_(pixels),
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
    // The rows of a drawing's 32-bit pixels have no padding: the bytes are exactly the pixels.
    const auto size = std::size_t(pixels.sizeInBytes());
    Q_ASSERT(pixels.bytesPerLine() == qsizetype(pixels.width()) * 4);
    QByteArray bytes(qsizetype(ZSTD_compressBound(size)), Qt::Uninitialized);
    const std::size_t packed = ZSTD_compress(bytes.data(), std::size_t(bytes.size()),
                                             pixels.constBits(), size, kPackLevel);
    if (ZSTD_isError(packed) != 0U) {
        throw Failure(outOfMemoryError());
    }
    bytes.resize(qsizetype(packed));
    bytes.squeeze();
    return {bytes, pixels.format()};
}

QImage DrawingStep::unpack(const Packed& packed) const {
    if (packed.bytes.isEmpty()) {
        return {};
    }
    QImage pixels(rect_.size(), packed.format);
    if (pixels.isNull()) {
        throw Failure(outOfMemoryError());
    }
    const auto size = std::size_t(pixels.sizeInBytes());
    const std::size_t unpacked = ZSTD_decompress(pixels.bits(), size, packed.bytes.constData(),
                                                 std::size_t(packed.bytes.size()));
    if (ZSTD_isError(unpacked) != 0U || unpacked != size) {
        throw Failure(outOfMemoryError());
    }
    return pixels;
}

void DrawingStep::perform(AnimationState&) {
    // Pushed right after the stroke, the drawing holds these pixels already.
    pixels_.put(path_, rect_, fresh_ ? QImage() : unpack(afterPixels_));
    fresh_ = false;
    show(after_);
    pixels_.shown(path_);
}

void DrawingStep::undone() {
    pixels_.put(path_, rect_, unpack(beforePixels_));
    pixels_.shown(path_);
}

void DrawingStep::forget() {
    after_ = AnimationData();
    beforePixels_ = {};
    afterPixels_ = {};
}

}  // namespace pp
