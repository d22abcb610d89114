// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/picturecache.h"

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "platform/picturedecoder.h"

#include <algorithm>

namespace pp {

PictureCache::PictureCache(const Platform& platform, const AnimationState& state,
                           const Playback& playback, TaskRunner& workers, QObject* parent)
    : QObject(parent),
      platform_(platform),
      state_(state),
      playback_(playback),
      // One core is left to the interface thread and the display server.
      maxDecodes_(std::max(1, workers.maxThreadCount() - 1)),
      decodes_(workers) {
    givenSettle_.setSingleShot(true);
    givenSettle_.setInterval(kGivenSettleMs);
    connect(&givenSettle_, &QTimer::timeout, this, &PictureCache::startDecodes);
}

PictureCache::~PictureCache() {
    // Decodes still running deliver to this object; they must end before it does. Those not
    // begun are not wanted any more.
    decodes_.dropWaiting();
    decodes_.wait();
}

void PictureCache::setTarget(const PictureTarget& target) {
    if (target.devicePixels == target_.devicePixels &&
        target.devicePixelRatio == target_.devicePixelRatio &&
        target.keepAspect == target_.keepAspect) {
        return;
    }
    const bool wasActive = isActive();
    target_ = target;
    // Decodes for the old size still running are dropped when they come in.
    ++generation_;
    entries_.clear();
    failed_.clear();
    inFlight_.clear();
    wanted_.clear();
    spares_.clear();
    bytes_ = 0;
    inFlightBytes_ = 0;
    spareBytes_ = 0;
    if (!isActive()) {
        given_.clear();
    }
    if (isActive() != wasActive) {
        connectFollowers(isActive());
    }
    refill();
}

void PictureCache::setBudget(qint64 bytes) {
    budget_ = std::max<qint64>(bytes, 0);
    refill();
}

void PictureCache::connectFollowers(bool on) {
    for (const QMetaObject::Connection& c : followers_) {
        disconnect(c);
    }
    followers_.clear();
    if (!on) {
        return;
    }
    // After the tick, not in it: playback's timing stays its own.
    const auto queued = Qt::QueuedConnection;
    followers_.push_back(
        connect(&playback_, &Playback::counterChanged, this, &PictureCache::refill, queued));
    followers_.push_back(
        connect(&playback_, &Playback::playingChanged, this, &PictureCache::refill, queued));
    followers_.push_back(
        connect(&state_, &AnimationState::framesChanged, this, &PictureCache::refill, queued));
    followers_.push_back(
        connect(&state_, &AnimationState::cellCountChanged, this, &PictureCache::refill, queued));
}

bool PictureCache::isReady(int index) const {
    if (index < 0 || index >= kSlotCount) {
        return false;
    }
    return entries_.contains(state_.frame(index).picture.cacheKey());
}

void PictureCache::provide(qint64 key, const QImage& image) {
    if (!isActive() || image.isNull()) {
        return;
    }
    // Scaling a full-HD drawing to a view near its size takes longer than a frame: on the
    // interface thread it would hold up the pen's next stroke.
    if (const auto found = entries_.find(key); found != entries_.end()) {
        bytes_ -= found->bytes;
        entries_.erase(found);
    }
    failed_.remove(key);
    given_.insert(key, Given{image, ++lastSerial_});
    givenSettle_.start();
}

PictureCache::Picture PictureCache::picture(int index) {
    const Frame& frame = state_.frame(index);
    if (isActive() && !frame.picture.isNull()) {
        const auto found = entries_.constFind(frame.picture.cacheKey());
        if (found != entries_.constEnd()) {
            return {found->image, true};
        }
        if (!frame.source.isEmpty()) {
            ++fallbacks_;
        }
    }
    return {frame.picture, false};
}

std::vector<int> PictureCache::showingOrder() const {
    const int count = state_.cellCount();
    std::vector<int> order;
    if (count <= 0) {
        return order;
    }
    const int onScreen = std::clamp(playback_.frameOnScreen(), 0, count - 1);
    order.reserve(std::size_t(count) + 2);
    if (playback_.isPlaying()) {
        // Onwards from the frame on screen and round again, as a loop plays them.
        for (int i = 0; i < count; ++i) {
            order.push_back((onScreen + i) % count);
        }
        return order;
    }
    // Stopped: the frame on screen and its neighbours, which a step or the light table shows
    // next, then the frames from the first on, as 「開始」 plays them.
    order.push_back(onScreen);
    order.push_back(onScreen + 1);
    order.push_back(onScreen - 1);
    for (int i = 0; i < count; ++i) {
        order.push_back(i);
    }
    return order;
}

qint64 PictureCache::estimatedBytes() const {
    // Proportions kept make a picture no larger than the area.
    return qint64(target_.devicePixels.width()) * target_.devicePixels.height() * 4;
}

void PictureCache::refill() {
    if (!isActive()) {
        return;
    }
    const int count = state_.cellCount();
    const qint64 estimate = estimatedBytes();
    wanted_.clear();
    QSet<qint64> keep;
    qint64 planned = 0;
    for (const int index : showingOrder()) {
        if (index < 0 || index >= count || index >= kSlotCount) {
            continue;
        }
        const Frame& frame = state_.frame(index);
        const qint64 key = frame.picture.cacheKey();
        if (frame.picture.isNull() || frame.source.isEmpty() || keep.contains(key) ||
            failed_.contains(key)) {
            continue;
        }
        const auto found = entries_.constFind(key);
        const qint64 cost = found != entries_.constEnd() ? found->bytes : estimate;
        if (planned + cost > budget_) {
            break;
        }
        planned += cost;
        keep.insert(key);
        wanted_.push_back({key, frame.source});
    }
    // A picture provided for a frame no longer wanted is let go: it may be a drawing's memory.
    for (auto it = given_.begin(); it != given_.end();) {
        it = keep.contains(it.key()) ? std::next(it) : given_.erase(it);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (keep.contains(it.key())) {
            ++it;
        } else {
            bytes_ -= it->bytes;
            keepSpare(std::move(it->image));
            it = entries_.erase(it);
        }
    }
    // A smaller bound keeps no spare memory beyond it.
    while (!spares_.empty() && bytes_ + inFlightBytes_ + spareBytes_ > budget_) {
        spareBytes_ -= spares_.back().sizeInBytes();
        spares_.pop_back();
    }
    startDecodes();
}

void PictureCache::keepSpare(QImage image) {
    // Only a picture held nowhere else, of the size every decode at this target has, can be
    // written into; one per worker is all that is ever needed at once.
    if (image.size() != target_.devicePixels || !image.isDetached() ||
        spares_.size() >= std::size_t(maxDecodes_)) {
        return;
    }
    spareBytes_ += image.sizeInBytes();
    spares_.push_back(std::move(image));
}

void PictureCache::startDecodes() {
    const qint64 estimate = estimatedBytes();
    for (const Wanted& w : wanted_) {
        if (inFlight_.size() >= maxDecodes_) {
            return;
        }
        if (entries_.contains(w.key) || inFlight_.contains(w.key)) {
            continue;
        }
        // What is decoding counts too, so the bound holds at every moment. Memory kept from a
        // frame let go is already counted.
        const auto given = given_.constFind(w.key);
        const bool fromMemory = given != given_.constEnd();
        if (fromMemory && givenSettle_.isActive()) {
            // Neither scaled yet nor decoded from its file, which may be older.
            continue;
        }
        QImage buffer;
        if (fromMemory) {
            if (bytes_ + inFlightBytes_ + spareBytes_ + estimate > budget_) {
                return;
            }
        } else if (!spares_.empty()) {
            buffer = std::move(spares_.back());
            spares_.pop_back();
            spareBytes_ -= buffer.sizeInBytes();
        } else if (bytes_ + inFlightBytes_ + spareBytes_ + estimate > budget_) {
            return;
        }
        inFlight_.insert(w.key);
        inFlightBytes_ += estimate;
        const quint64 generation = generation_;
        const qint64 key = w.key;
        const QString source = w.source;
        const PictureTarget target = target_;
        if (fromMemory) {
            const quint64 serial = given->serial;
            decodes_.start([this, generation, key, serial, target, picture = given->image]() {
                QImage image = scaleToTarget(picture, target);
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, key, serial, image = std::move(image)]() mutable {
                        takeDecoded(generation, key, serial, std::move(image));
                    },
                    Qt::QueuedConnection);
            });
            continue;
        }
        const Platform* platform = &platform_;
        decodes_.start([this, platform, generation, key, source, target,
                        buffer = std::move(buffer)]() mutable {
            Result<QImage> decoded = platform->loadPictureInto(source, target, std::move(buffer));
            QImage image = decoded.ok() ? std::move(decoded).value() : QImage();
            QMetaObject::invokeMethod(
                this,
                [this, generation, key, image = std::move(image)]() mutable {
                    takeDecoded(generation, key, 0, std::move(image));
                },
                Qt::QueuedConnection);
        });
    }
}

void PictureCache::takeDecoded(quint64 generation, qint64 key, quint64 serial, QImage image) {
    if (generation != generation_) {
        return;
    }
    inFlight_.remove(key);
    inFlightBytes_ -= estimatedBytes();
    if (const auto given = given_.constFind(key); given != given_.constEnd()) {
        if (given->serial != serial) {
            // Made from the file or an earlier picture, which the one provided since replaces.
            startDecodes();
            return;
        }
        given_.erase(given);
    }
    const bool stillWanted = std::any_of(wanted_.begin(), wanted_.end(),
                                         [key](const Wanted& w) { return w.key == key; });
    if (image.isNull()) {
        // Missing or broken at this size: the small picture stands in, without asking again.
        failed_.insert(key);
    } else if (stillWanted && !entries_.contains(key)) {
        const qint64 bytes = image.sizeInBytes();
        entries_.insert(key, Entry{std::move(image), bytes});
        bytes_ += bytes;
        Q_EMIT pictureReady(key);
    }
    startDecodes();
}

}  // namespace pp
