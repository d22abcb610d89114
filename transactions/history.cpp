// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history.h"

#include <QSet>
#include <QUndoCommand>

#include <memory>
#include <vector>

namespace pp {

namespace {

// Whether the animation the user sees and keeps is the same in both: what a step is about.
bool sameAnimation(const AnimationData& a, const AnimationData& b) {
    if (a.cellCount != b.cellCount || a.frameRate != b.frameRate ||
        a.timerInterval != b.timerInterval || a.countMark != b.countMark ||
        a.rateMark != b.rateMark) {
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

// One step: the animation before and after it.
class HistoryStep : public QUndoCommand {
public:
    HistoryStep(History& history, const QString& name, AnimationData before, AnimationData after,
                bool mergeable)
        : QUndoCommand(name),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          mergeable_(mergeable) {
        weigh();
    }

    void undo() override { show(before_); }
    void redo() override { show(after_); }
    int id() const override { return mergeable_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const HistoryStep*>(other);
        if (next->text() != text() || !sameAnimation(after_, next->before_)) {
            return false;
        }
        after_ = next->after_;
        weigh();
        return true;
    }

    // The pictures the history keeps for this step: those it took away while it is done (for
    // its undo), those it brought while it is undone (for its redo).
    qint64 pictureBytes(bool done) const { return done ? removedBytes_ : addedBytes_; }
    std::unique_ptr<HistoryStep> copy() const {
        return std::make_unique<HistoryStep>(history_, text(), before_, after_, mergeable_);
    }

private:
    void show(AnimationData animation) {
        if (history_.replaying_) {
            return;
        }
        // Which frame is on screen is playback's, not the step's.
        animation.visible = history_.state_.data().visible;
        history_.state_.restore(animation);
    }

    void weigh() {
        removedBytes_ = onlyIn(before_.frames, after_.frames);
        addedBytes_ = onlyIn(after_.frames, before_.frames);
    }

    History& history_;
    AnimationData before_;
    AnimationData after_;
    bool mergeable_;
    qint64 removedBytes_ = 0;
    qint64 addedBytes_ = 0;
};

History::History(AnimationState& state, QObject* parent) : QObject(parent), state_(state) {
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
        kept.push_back(static_cast<const HistoryStep*>(stack_.command(i))->copy());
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

void History::undo() {
    stack_.undo();
}

void History::redo() {
    stack_.redo();
}

}  // namespace pp
