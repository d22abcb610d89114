// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"

#include <cfenv>
#include <cmath>
#include <utility>

namespace pp {

namespace {

// `detail` names the number that is out of range, with the number.
Failure outOfRange(const QString& detail) {
    // Every range check below reports through here, with the offending number in the detail.
    return Failure(
        Error{ErrorCode::TooManyCells, AnimationState::tr("The number is out of range."), detail});
}

}  // namespace

Result<int> timerIntervalForRate(int rate) {
    // Only the sign is checked: 0 would divide by zero. Any positive rate passes, preset or not;
    // showRate adds the menu check.
    if (rate <= 0) {
        return Error{ErrorCode::BadRate, AnimationState::tr("The frame rate is not valid."),
                     AnimationState::tr("Frames per second: %1").arg(rate)};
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

namespace {

// One column of the cell table, entry by entry.
QStringList column(const FrameList& frames, QString Frame::*entry) {
    // Entry i of the result belongs to frame i, so the full list gives kCellTableSize texts.
    QStringList texts;
    texts.reserve(frames.size());
    for (const Frame& frame : frames) {
        texts.append(frame.*entry);
    }
    return texts;
}

}  // namespace

bool replaceFramePicture(FrameList& frames, qint64 key, const QImage& picture) {
    bool replaced = false;
    // Every frame with that key is replaced, not only the first, since slots may share one
    // picture.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames.at(i).picture.cacheKey() == key) {
            frames[i].picture = picture;
            replaced = true;
        }
    }
    return replaced;
}

QStringList AnimationData::cellPaths() const {
    return column(frames, &Frame::cellPath);
}

AnimationState::AnimationState(QObject* parent) : QObject(parent) {}

template <class T, class Signal>
void AnimationState::assign(T& field, const T& value, Signal signal) {
    // Comparing first means an unchanged value emits nothing; the member-pointer signal lets one
    // template serve every field.
    if (field != value) {
        field = value;
        Q_EMIT(this->*signal)(value);
    }
}

template <class Write>
void AnimationState::writeFrames(int first, int count, Write write) {
    // The -1 sentinel suppresses the signal when nothing changed. Writing frames 3 to 6 where only
    // 4 and 6 differ signals (4, 6), frame 5 included though untouched.
    int changedFirst = -1;
    int changedLast = -1;
    for (int i = first; i < first + count; ++i) {
        // Working on a copy means the list is only written, and detached, when sameAs finds a
        // difference.
        Frame frame = d_.frames.at(i);
        write(i - first, frame);
        if (!frame.sameAs(d_.frames.at(i))) {
            d_.frames[i] = std::move(frame);
            changedFirst = changedFirst < 0 ? i : changedFirst;
            changedLast = i;
        }
    }
    if (changedFirst >= 0) {
        Q_EMIT framesChanged(changedFirst, changedLast);
    }
}

void AnimationState::announce(const AnimationData& old) {
    // Lists still sharing their data are equal, so the frame-by-frame comparison is skipped.
    if (!old.frames.isSharedWith(d_.frames)) {
        int first = -1;
        int last = -1;
        // One signal spans the first to the last differing frame, equal frames between included.
        for (int i = 0; i < kCellTableSize; ++i) {
            if (!old.frames.at(i).sameAs(d_.frames.at(i))) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        if (first >= 0) {
            Q_EMIT framesChanged(first, last);
        }
    }
    // Each field after the frames is signalled with its new value, in the order of the calls
    // below.
    const auto changed = [this](const auto& before, const auto& now, auto signal) {
        if (before != now) {
            Q_EMIT(this->*signal)(now);
        }
    };
    changed(old.cellCount, d_.cellCount, &AnimationState::cellCountChanged);
    changed(old.countMark, d_.countMark, &AnimationState::countMarkChanged);
    changed(old.frameRate, d_.frameRate, &AnimationState::frameRateChanged);
    changed(old.rateMark, d_.rateMark, &AnimationState::rateMarkChanged);
    changed(old.timerInterval, d_.timerInterval, &AnimationState::timerIntervalChanged);
    changed(old.pickPos, d_.pickPos, &AnimationState::pickPosChanged);
    changed(old.loadedCount, d_.loadedCount, &AnimationState::loadedCountChanged);
    changed(old.loadStarted, d_.loadStarted, &AnimationState::loadStartedChanged);
    changed(old.visible, d_.visible, &AnimationState::visibilityChanged);
}

void AnimationState::restore(const AnimationData& snapshot) {
    // Every part is written before any is signalled, so that a view that follows the frames or
    // the count sees the other one as it will be, not half of the change.
    const AnimationData old = std::exchange(d_, snapshot);
    announce(old);
}

void AnimationState::setCount(int count, int mark) {
    assign(d_.cellCount, count, &AnimationState::cellCountChanged);
    assign(d_.countMark, mark, &AnimationState::countMarkChanged);
}

void AnimationState::choosePresetCount(int count) {
    if (!isPresetCount(count)) {
        //: The detail of an error: the cell count asked for.
        throw outOfRange(tr("Cell count: %1").arg(count));
    }
    setCount(count, count);
}

void AnimationState::chooseCustomCount(int count) {
    setCount(count, kCustomCountMark);
}

void AnimationState::setCountWithMarks(int count) {
    // Example: 30 marks 30, while 12 marks kCustomCountMark.
    setCount(count, isPresetCount(count) ? count : kCustomCountMark);
}

void AnimationState::chooseRate(int rate) {
    // showRate runs first, so a rate it rejects leaves the recorded frameRate unchanged too.
    showRate(rate);
    assign(d_.frameRate, rate, &AnimationState::frameRateChanged);
}

void AnimationState::showRate(int rate) {
    const int interval = timerIntervalForRate(rate).take();
    // The throw comes before either assign, so a rate outside the menu changes neither interval
    // nor mark.
    if (!isPresetRate(rate)) {
        throw Failure(Error{ErrorCode::BadRate, tr("This frame rate is not in the menu."),
                            tr("Frames per second: %1").arg(rate)});
    }
    assign(d_.timerInterval, interval, &AnimationState::timerIntervalChanged);
    assign(d_.rateMark, rate, &AnimationState::rateMarkChanged);
}

void AnimationState::setPickPos(int pos) {
    assign(d_.pickPos, pos, &AnimationState::pickPosChanged);
}

void AnimationState::setLoadedCount(int count) {
    assign(d_.loadedCount, count, &AnimationState::loadedCountChanged);
}

void AnimationState::setLoadStarted() {
    assign(d_.loadStarted, true, &AnimationState::loadStartedChanged);
}

void AnimationState::requireCellIndex(int index) const {
    // The bound is the cell table, one entry past the slots. The message counts from 1: index 501
    // reads as cell 502.
    if (index < 0 || index >= kCellTableSize) {
        //: The detail of an error: the number of the cell asked for.
        throw outOfRange(tr("Cell: %1").arg(index + 1));
    }
}

void AnimationState::requireSlot(int slot) const {
    // Index 500 is a cell but not a slot, so it fails here and reads as frame 501.
    if (slot < 0 || slot >= kSlotCount) {
        //: The detail of an error: the number of the frame asked for.
        throw outOfRange(tr("Frame: %1").arg(slot + 1));
    }
}

void AnimationState::setCell(int index, const QString& path, const QString& name) {
    requireCellIndex(index);
    writeFrames(index, 1, [&](int, Frame& frame) {
        frame.cellPath = path;
        frame.cellName = name;
    });
}

void AnimationState::setPicture(int slot, const QImage& picture, const QString& source) {
    requireSlot(slot);
    writeFrames(slot, 1, [&](int, Frame& frame) {
        frame.picture = picture;
        frame.source = source;
    });
}

void AnimationState::setPictures(int first, const QList<QImage>& pictures,
                                 const QStringList& sources) {
    Q_ASSERT(pictures.size() == sources.size());
    // An empty list changes and emits nothing, whatever `first` is.
    if (pictures.isEmpty()) {
        return;
    }
    // Both ends are checked before any write, so the whole range fits or nothing changes: first
    // 498 with three pictures fails on slot 500.
    requireSlot(first);
    requireSlot(first + int(pictures.size()) - 1);
    writeFrames(first, int(pictures.size()), [&](int i, Frame& frame) {
        frame.picture = pictures[i];
        frame.source = sources[i];
    });
}

void AnimationState::setCells(int first, const QStringList& paths, const QStringList& names) {
    Q_ASSERT(paths.size() == names.size());
    if (paths.isEmpty()) {
        return;
    }
    // Same check against the cell table: first 499 with two paths reaches index 500 and passes.
    requireCellIndex(first);
    requireCellIndex(first + int(paths.size()) - 1);
    writeFrames(first, int(paths.size()), [&](int i, Frame& frame) {
        frame.cellPath = paths[i];
        frame.cellName = names[i];
    });
}

void AnimationState::setSequence(const QList<Frame>& sequence) {
    const int count = int(sequence.size());
    if (count < kMinCellCount || count > kMaxCellCount) {
        //: The detail of an error: the cell count asked for.
        throw outOfRange(tr("Cell count: %1").arg(count));
    }
    FrameList frames = sequence;
    frames.reserve(kCellTableSize);
    // The new frames come first, then old frames from the old count on, so those beyond the count
    // follow the new last frame. Old count 5 with 8 new frames takes old frames 5 to 497; 498 to
    // 500 fall off.
    for (int i = d_.cellCount; i < kCellTableSize && frames.size() < kCellTableSize; ++i) {
        frames.append(d_.frames.at(i));
    }
    // Pads with empty frames when the tail was short: old count 5 with 3 new frames gives 3 + 496
    // = 499, so two are added.
    frames.resize(kCellTableSize);
    // The cell table's last entry has no slot, so no picture.
    if (!frames.last().picture.isNull() || !frames.last().source.isEmpty()) {
        frames.last().picture = QImage();
        frames.last().source.clear();
    }
    // Written whole, then signalled, as restore does.
    const AnimationData old = d_;
    d_.frames = std::move(frames);
    d_.cellCount = count;
    d_.countMark = isPresetCount(count) ? count : kCustomCountMark;
    // loadedCount equals the new count, so canContinueLoad is false until the count rises.
    d_.loadStarted = true;
    d_.loadedCount = count;
    announce(old);
}

bool AnimationState::canContinueLoad() const {
    // Example: count 30 after a load that reached 10 offers continuing; at 30 it does not.
    return d_.loadStarted && d_.cellCount > d_.loadedCount;
}

void AnimationState::setVisibleSlots(const SlotSet& visible) {
    // The whole bitset is compared, so a tick that leaves the same slots visible emits nothing.
    if (d_.visible != visible) {
        d_.visible = visible;
        Q_EMIT visibilityChanged(d_.visible);
    }
}

}  // namespace pp
