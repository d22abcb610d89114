// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/history.h"

#include <QHash>
#include <QSet>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace pp {

namespace {

// The count, rate and marks: the animation but for its frames.
bool sameNumbers(const AnimationData& a, const AnimationData& b) {
    return a.cellCount == b.cellCount && a.frameRate == b.frameRate &&
           a.timerInterval == b.timerInterval && a.countMark == b.countMark &&
           a.rateMark == b.rateMark;
}

// Whether the animation the user sees and keeps is the same in both: what a step is about.
bool sameAnimation(const AnimationData& a, const AnimationData& b) {
    if (!sameNumbers(a, b)) {
        return false;
    }
    if (a.frames.isSharedWith(b.frames)) {
        return true;
    }
    for (int i = 0; i < kCellTableSize; ++i) {
        if (!a.frames.at(i).sameAs(b.frames.at(i))) {
            return false;
        }
    }
    return true;
}

// The bytes of the pictures `a` holds and `b` does not.
qint64 onlyIn(const FrameList& a, const FrameList& b) {
    if (a.isSharedWith(b)) {
        return 0;
    }
    QSet<qint64> inB;
    for (int i = 0; i < kSlotCount; ++i) {
        inB.insert(b.at(i).picture.cacheKey());
    }
    qint64 bytes = 0;
    QSet<qint64> counted;
    for (int i = 0; i < kSlotCount; ++i) {
        const QImage& picture = a.at(i).picture;
        const qint64 key = picture.cacheKey();
        if (!picture.isNull() && !inB.contains(key) && !counted.contains(key)) {
            counted.insert(key);
            bytes += picture.sizeInBytes();
        }
    }
    return bytes;
}

}  // namespace

// Every frame the steps hold, each kept once however many steps hold it, so that a step costs a
// number per frame rather than a copy of the frame list.
class FramePool {
public:
    QList<int> intern(const FrameList& frames) {
        QList<int> ids;
        ids.reserve(frames.size());
        for (const Frame& frame : frames) {
            const Key key{frame.picture.cacheKey(), frame.source, frame.cellPath, frame.cellName};
            auto it = index_.constFind(key);
            int id = 0;
            if (it != index_.constEnd()) {
                id = *it;
            } else if (!free_.isEmpty()) {
                id = free_.takeLast();
                frames_[id] = frame;
                index_.insert(key, id);
            } else {
                id = int(frames_.size());
                frames_.append(frame);
                refs_.append(0);
                index_.insert(key, id);
            }
            ++refs_[id];
            ids.append(id);
        }
        return ids;
    }
    void hold(const QList<int>& ids) {
        for (int id : ids) {
            ++refs_[id];
        }
    }
    void release(const QList<int>& ids) {
        for (int id : ids) {
            if (--refs_[id] == 0) {
                const Frame& frame = frames_.at(id);
                index_.remove(
                    Key{frame.picture.cacheKey(), frame.source, frame.cellPath, frame.cellName});
                frames_[id] = Frame();
                free_.append(id);
            }
        }
    }
    FrameList frames(const QList<int>& ids) const {
        FrameList frames;
        frames.reserve(ids.size());
        for (int id : ids) {
            frames.append(frames_.at(id));
        }
        return frames;
    }

private:
    struct Key {
        qint64 picture;
        QString source;
        QString cellPath;
        QString cellName;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) {
        return qHashMulti(seed, key.picture, key.source, key.cellPath, key.cellName);
    }

    QList<Frame> frames_;
    QList<int> refs_;
    QList<int> free_;
    QHash<Key, int> index_;
};

// One step: the animation before and after it, its frames held by the pool.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(History& history, const QString& name, const AnimationData& before,
                const AnimationData& after, bool mergeable)
        : QUndoCommand(name), history_(history), mergeable_(mergeable) {
        removedBytes_ = onlyIn(before.frames, after.frames);
        addedBytes_ = onlyIn(after.frames, before.frames);
        before_ = compact(before, beforeIds_);
        after_ = compact(after, afterIds_);
    }
    HistoryStep(const HistoryStep& other)
        : QUndoCommand(other.text()),
          history_(other.history_),
          before_(other.before_),
          after_(other.after_),
          beforeIds_(other.beforeIds_),
          afterIds_(other.afterIds_),
          mergeable_(other.mergeable_),
          removedBytes_(other.removedBytes_),
          addedBytes_(other.addedBytes_) {
        history_.pool_->hold(beforeIds_);
        history_.pool_->hold(afterIds_);
    }
    HistoryStep& operator=(const HistoryStep&) = delete;
    ~HistoryStep() override {
        history_.pool_->release(beforeIds_);
        history_.pool_->release(afterIds_);
    }

    void undo() override { show(before_, beforeIds_); }
    void redo() override { show(after_, afterIds_); }
    int id() const override { return mergeable_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const HistoryStep*>(other);
        if (next->text() != text() || afterIds_ != next->beforeIds_ ||
            !sameNumbers(after_, next->before_)) {
            return false;
        }
        const FrameList before = history_.pool_->frames(beforeIds_);
        const FrameList after = history_.pool_->frames(next->afterIds_);
        history_.pool_->hold(next->afterIds_);
        history_.pool_->release(afterIds_);
        after_ = next->after_;
        afterIds_ = next->afterIds_;
        removedBytes_ = onlyIn(before, after);
        addedBytes_ = onlyIn(after, before);
        return true;
    }

    // The pictures the history keeps for this step: those it took away while it is done (for
    // its undo), those it brought while it is undone (for its redo).
    qint64 pictureBytes(bool done) const { return done ? removedBytes_ : addedBytes_; }

private:
    // The animation without its frames, which go to the pool as numbers.
    AnimationData compact(const AnimationData& animation, QList<int>& ids) {
        ids = history_.pool_->intern(animation.frames);
        AnimationData rest = animation;
        rest.frames = FrameList();
        return rest;
    }

    void show(AnimationData animation, const QList<int>& ids) {
        if (history_.replaying_) {
            return;
        }
        animation.frames = history_.pool_->frames(ids);
        // Which frame is on screen is playback's, not the step's.
        animation.visible = history_.state_.data().visible;
        history_.state_.restore(animation);
    }

    History& history_;
    AnimationData before_;
    AnimationData after_;
    QList<int> beforeIds_;
    QList<int> afterIds_;
    bool mergeable_;
    qint64 removedBytes_ = 0;
    qint64 addedBytes_ = 0;
};

History::History(AnimationState& state, QObject* parent)
    : QObject(parent), state_(state), pool_(std::make_unique<FramePool>()) {
    stack_.setUndoLimit(kStepLimit);
    connect(&stack_, &QUndoStack::indexChanged, this, &History::changed);
    connect(&stack_, &QUndoStack::undoTextChanged, this, &History::changed);
    connect(&stack_, &QUndoStack::redoTextChanged, this, &History::changed);
}

void History::record(const QString& name, const AnimationData& before, bool mergeable) {
    const AnimationData& after = state_.data();
    if (sameAnimation(before, after)) {
        return;
    }
    replaying_ = true;
    stack_.push(std::make_unique<HistoryStep>(*this, name, before, after, mergeable).release());
    replaying_ = false;
    // The newest step always stays, whatever its pictures take.
    int drop = 0;
    qint64 bytes = keptPictureBytes();
    while (bytes > kPictureBudget && drop < stack_.index() - 1) {
        bytes -= static_cast<const HistoryStep*>(stack_.command(drop))->pictureBytes(true);
        ++drop;
    }
    if (drop > 0) {
        dropOldest(drop);
    }
}

qint64 History::keptPictureBytes() const {
    qint64 bytes = 0;
    for (int i = 0; i < stack_.count(); ++i) {
        bytes +=
            static_cast<const HistoryStep*>(stack_.command(i))->pictureBytes(i < stack_.index());
    }
    return bytes;
}

void History::dropOldest(int steps) {
    // The stack cannot let go of its oldest steps alone: it is made again from the others,
    // which leaves the state as it is.
    std::vector<std::unique_ptr<HistoryStep>> kept;
    for (int i = steps; i < stack_.count(); ++i) {
        kept.push_back(
            std::make_unique<HistoryStep>(*static_cast<const HistoryStep*>(stack_.command(i))));
    }
    const int index = stack_.index() - steps;
    replaying_ = true;
    stack_.clear();
    for (std::unique_ptr<HistoryStep>& step : kept) {
        stack_.push(step.release());  // the stack owns its steps
    }
    stack_.setIndex(index);
    replaying_ = false;
}

History::~History() {
    // The steps give their frames back to the pool, which must outlive them.
    stack_.clear();
}

void History::undo() {
    stack_.undo();
}

void History::redo() {
    stack_.redo();
}

}  // namespace pp
