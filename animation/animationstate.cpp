// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animationstate.h"

#include <cfenv>
#include <cmath>

namespace pp {

namespace {

Failure outOfRange(const QString& what, int value) {
    return Failure(Error{ErrorCode::TooManyCells, QStringLiteral("番号が範囲を超えています。"),
                         QStringLiteral("%1: %2").arg(what).arg(value)});
}

}  // namespace

Result<int> timerIntervalForRate(int rate) {
    if (rate <= 0) {
        return Error{ErrorCode::BadRate, QStringLiteral("コマ間隔の値が正しくありません。"),
                     QStringLiteral("1秒間のコマ数: %1").arg(rate)};
    }
    // std::nearbyint rounds in the current mode, which is to nearest with ties to even.
    return int(std::nearbyint(1000.0 / double(rate)));
}

bool isPresetCount(int count) {
    return count == 5 || count == 10 || count == 30 || count == 50;
}

bool isPresetRate(int rate) {
    return rate == 1 || rate == 5 || rate == 10 || rate == 24;
}

AnimationState::AnimationState(QObject* parent) : QObject(parent) {}

void AnimationState::restore(const AnimationData& snapshot) {
    d_ = snapshot;
    Q_EMIT changed();
    Q_EMIT visibilityChanged();
}

void AnimationState::choosePresetCount(int count) {
    if (!isPresetCount(count)) {
        throw outOfRange(QStringLiteral("セル枚数"), count);
    }
    d_.cellCount = count;
    d_.countMark = count;
    Q_EMIT changed();
}

void AnimationState::chooseCustomCount(int count) {
    d_.cellCount = count;
    d_.countMark = kCustomCountMark;
    Q_EMIT changed();
}

void AnimationState::setCountWithMarks(int count) {
    d_.cellCount = count;
    d_.countMark = isPresetCount(count) ? count : kCustomCountMark;
    Q_EMIT changed();
}

void AnimationState::chooseRate(int rate) {
    showRate(rate);
    d_.frameRate = rate;
    Q_EMIT changed();
}

void AnimationState::showRate(int rate) {
    const int interval = timerIntervalForRate(rate).take();
    if (!isPresetRate(rate)) {
        throw Failure(Error{ErrorCode::BadRate,
                            QStringLiteral("このコマ間隔はメニューにありません。"),
                            QStringLiteral("1秒間のコマ数: %1").arg(rate)});
    }
    d_.timerInterval = interval;
    d_.rateMark = rate;
    Q_EMIT changed();
}

void AnimationState::setPickPos(int pos) {
    d_.pickPos = pos;
    Q_EMIT changed();
}

void AnimationState::setLoadedCount(int count) {
    d_.loadedCount = count;
    Q_EMIT changed();
}

void AnimationState::setLoadStarted() {
    d_.loadStarted = true;
    Q_EMIT changed();
}

void AnimationState::requireCellIndex(int index) const {
    if (index < 0 || index >= kCellTableSize) {
        throw outOfRange(QStringLiteral("セル"), index + 1);
    }
}

void AnimationState::requireSlot(int slot) const {
    if (slot < 0 || slot >= kSlotCount) {
        throw outOfRange(QStringLiteral("コマ"), slot + 1);
    }
}

void AnimationState::setCell(int index, const QString& path, const QString& name) {
    requireCellIndex(index);
    d_.cellPath[std::size_t(index)] = path;
    d_.cellName[std::size_t(index)] = name;
    Q_EMIT changed();
}

void AnimationState::setPicture(int slot, const QImage& picture, const QString& source) {
    requireSlot(slot);
    d_.pictures[std::size_t(slot)] = picture;
    d_.pictureSources[std::size_t(slot)] = source;
    Q_EMIT changed();
}

void AnimationState::setPictures(int first, const QList<QImage>& pictures,
                                 const QStringList& sources) {
    Q_ASSERT(pictures.size() == sources.size());
    if (pictures.isEmpty()) {
        return;
    }
    requireSlot(first);
    requireSlot(first + int(pictures.size()) - 1);
    for (int i = 0; i < pictures.size(); ++i) {
        d_.pictures[std::size_t(first + i)] = pictures[i];
        d_.pictureSources[std::size_t(first + i)] = sources[i];
    }
    Q_EMIT changed();
}

void AnimationState::setCells(int first, const QStringList& paths, const QStringList& names) {
    Q_ASSERT(paths.size() == names.size());
    if (paths.isEmpty()) {
        return;
    }
    requireCellIndex(first);
    requireCellIndex(first + int(paths.size()) - 1);
    for (int i = 0; i < paths.size(); ++i) {
        d_.cellPath[std::size_t(first + i)] = paths[i];
        d_.cellName[std::size_t(first + i)] = names[i];
    }
    Q_EMIT changed();
}

bool AnimationState::canContinueLoad() const {
    return d_.loadStarted && d_.cellCount > d_.loadedCount;
}

void AnimationState::setVisibleSlots(const SlotSet& visible) {
    d_.visible = visible;
    Q_EMIT visibilityChanged();
}

}  // namespace pp
