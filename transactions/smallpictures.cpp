// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/smallpictures.h"

#include "animation/picturecache.h"
#include "platform/picturedecoder.h"
#include "transactions/drawingfiles.h"

#include <algorithm>

namespace pp {

static_assert(SmallPictures::kSmallPictureSettleMs < PictureCache::kGivenSettleMs);

SmallPictures::SmallPictures(AnimationState& state, History& history, const DrawingFiles& files,
                             TaskRunner& scaling, QObject* parent)
    : QObject(parent), state_(state), history_(history), files_(files), scalings_(scaling) {
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, [this] { make(); });
    connect(&state_, &AnimationState::framesChanged, this, &SmallPictures::followStandIns);
}

QImage SmallPictures::forStep(const QImage& drawing, const QImage& shown) {
    const PictureTarget& target = state_.pictureTarget();
    const QImage::Format format =
        drawing.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const qreal ratio = target.devicePixelRatio > 0 ? target.devicePixelRatio : 1.0;
    if (shown.isNull() || shown.size() != targetSize(drawing.size(), target) ||
        shown.format() != format || shown.devicePixelRatio() != ratio) {
        return scaleToTarget(drawing, target);
    }
    // A picture of its own, whose key the small picture replaces wherever it went meanwhile.
    const QImage standIn = shown.copy();
    if (standIn.isNull()) {
        throw Failure(outOfMemoryError());
    }
    standIns_.insert(standIn.cacheKey());
    settle_.start(kSmallPictureSettleMs);
    return standIn;
}

void SmallPictures::followStandIns(int first, int last) {
    // A stand-in shown again (an undo, a redo) is made at once, once the step has put the
    // drawing's pixels back too; after a stroke, once the strokes rest.
    if (standIns_.isEmpty() || settle_.isActive()) {
        return;
    }
    for (int i = std::max(first, 0); i <= std::min(last, kSlotCount - 1); ++i) {
        if (standIns_.contains(state_.frame(i).picture.cacheKey())) {
            settle_.start(0);
            return;
        }
    }
}

void SmallPictures::makeNow(const QString& path) {
    make(path, true);
}

void SmallPictures::make(const QString& path, bool now) {
    const PictureTarget target = state_.pictureTarget();
    for (int i = 0; i < kSlotCount; ++i) {
        const Frame& frame = state_.frame(i);
        const qint64 key = frame.picture.cacheKey();
        if (!standIns_.contains(key) || scaling_.contains(key) ||
            (!path.isEmpty() && frame.source != path)) {
            continue;
        }
        // Its own: putting a small picture replaces the frames `frame` is one of.
        const QString source = frame.source;
        if (!files_.holds(source)) {
            continue;
        }
        const QImage& settled = files_.settled(source);
        if (now) {
            putSmallPicture(source, key, scaleToTarget(settled, target));
            continue;
        }
        scaling_.insert(key);
        scalings_.start([this, source, key, drawing = settled, target] {
            const QImage small = scaleToTarget(drawing, target);
            QMetaObject::invokeMethod(
                this, [this, source, key, small] { putSmallPicture(source, key, small); },
                Qt::QueuedConnection);
        });
    }
}

void SmallPictures::putSmallPicture(const QString& path, qint64 standIn, const QImage& small) {
    scaling_.remove(standIn);
    standIns_.remove(standIn);
    if (small.isNull()) {
        // Out of memory: the stand-in stays, and the file's picture is read next time.
        return;
    }
    history_.replacePicture(standIn, small);
    Q_EMIT drawingShown(path);
}

bool SmallPictures::allMade() const {
    if (!scaling_.isEmpty()) {
        return false;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (standIns_.contains(state_.frame(i).picture.cacheKey())) {
            return false;
        }
    }
    return true;
}

}  // namespace pp
