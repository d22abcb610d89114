// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingstep.h"

#include "transactions/drawingsession.h"

#include <zstd.h>

#include <cstring>
#include <utility>

namespace pp {

namespace {

// zstd's faster side: a stroke's rectangle is mostly paper, which it packs about as small as
// zlib's fastest level does, several times quicker, and the packing is part of a stroke's end.
constexpr int kPackLevel = 1;

}  // namespace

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
    const qsizetype size = row * pixels.height();
    QByteArray raw;
    const char* from = reinterpret_cast<const char*>(pixels.constBits());
    if (pixels.bytesPerLine() != row) {
        raw.resize(size);
        for (int y = 0; y < pixels.height(); ++y) {
            std::memcpy(raw.data() + y * row, pixels.constScanLine(y), std::size_t(row));
        }
        from = raw.constData();
    }
    QByteArray bytes(qsizetype(ZSTD_compressBound(std::size_t(size))), Qt::Uninitialized);
    const std::size_t packed =
        ZSTD_compress(bytes.data(), std::size_t(bytes.size()), from, std::size_t(size), kPackLevel);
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
    const qsizetype row = qsizetype(rect_.width()) * 4;
    const qsizetype size = row * rect_.height();
    if (pixels.isNull()) {
        throw Failure(outOfMemoryError());
    }
    QByteArray raw;
    char* to = reinterpret_cast<char*>(pixels.bits());
    if (pixels.bytesPerLine() != row) {
        raw.resize(size);
        to = raw.data();
    }
    const std::size_t unpacked = ZSTD_decompress(to, std::size_t(size), packed.bytes.constData(),
                                                 std::size_t(packed.bytes.size()));
    if (ZSTD_isError(unpacked) != 0U || unpacked != std::size_t(size)) {
        throw Failure(outOfMemoryError());
    }
    if (!raw.isEmpty()) {
        for (int y = 0; y < rect_.height(); ++y) {
            std::memcpy(pixels.scanLine(y), raw.constData() + y * row, std::size_t(row));
        }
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
