// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/thumbnails.h"

namespace pp {

Thumbnails::Thumbnails(QSize size, TaskRunner& workers, QObject* parent)
    : QObject(parent), size_(size), making_(workers) {}

Thumbnails::~Thumbnails() {
    // Those being made deliver to this object; those not begun are not wanted any more.
    making_.dropWaiting();
    // Running tasks capture this, so the members must outlive them.
    making_.wait();
}

void Thumbnails::setSize(QSize size) {
    if (size != size_) {
        size_ = size;
        made_.clear();
        // Clearing pending_ makes results still in flight at the old size fail the check in store
        // and be dropped.
        pending_.clear();
    }
}

QImage Thumbnails::thumbnail(const QImage& picture) {
    if (picture.isNull()) {
        return {};
    }
    // The cache key names the image's shared data: copies share it, and a changed picture gets a
    // new one.
    const qint64 key = picture.cacheKey();
    if (const auto it = made_.constFind(key); it != made_.constEnd()) {
        return *it;
    }
    // Only one task per picture: a second request while it is being made starts nothing.
    if (!pending_.contains(key)) {
        pending_.insert(key);
        // The size is copied so the worker never reads size_ while this thread changes it.
        const QSize size = size_;
        making_.start([this, picture, key, size] {
            const QImage small =
                picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // Posted as a queued call, so made_ and pending_ are touched only on this object's
            // thread.
            QMetaObject::invokeMethod(
                this, [this, key, small] { store(key, small); }, Qt::QueuedConnection);
        });
    }
    return {};
}

QImage Thumbnails::made(const QImage& picture) const {
    return made_.value(picture.cacheKey());
}

void Thumbnails::store(qint64 key, const QImage& thumbnail) {
    if (!pending_.remove(key)) {
        return;  // forgotten meanwhile
    }
    made_.insert(key, thumbnail);
    Q_EMIT ready(key);
}

void Thumbnails::keepOnly(const QSet<qint64>& kept) {
    for (auto it = made_.begin(); it != made_.end();) {
        it = kept.contains(it.key()) ? std::next(it) : made_.erase(it);
    }
    for (auto it = pending_.begin(); it != pending_.end();) {
        it = kept.contains(*it) ? std::next(it) : pending_.erase(it);
    }
}

qint64 Thumbnails::bytes() const {
    qint64 total = 0;
    for (const QImage& image : made_) {
        total += image.sizeInBytes();
    }
    return total;
}

void Thumbnails::waitForAll() {
    making_.wait();
}

}  // namespace pp
