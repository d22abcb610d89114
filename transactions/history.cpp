// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/history.h"

#include <QAction>
#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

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
    for (const Frame& frame : b) {
        inB.insert(frame.picture.cacheKey());
    }
    qint64 bytes = 0;
    QSet<qint64> counted;
    for (const Frame& frame : a) {
        const qint64 key = frame.picture.cacheKey();
        if (!frame.picture.isNull() && !inB.contains(key) && !counted.contains(key)) {
            counted.insert(key);
            bytes += frame.picture.sizeInBytes();
        }
    }
    return bytes;
}

// A change a handler has already made: redo makes the animation what it became, so pushing it
// after the fact changes nothing.
class RecordedStep : public HistoryStep {
public:
    RecordedStep(AnimationState& state, const QString& name, const AnimationData& before,
                 bool mergeable)
        : HistoryStep(state, name, before), after_(state.data()), mergeable_(mergeable) {}

    int id() const override { return mergeable_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const RecordedStep*>(other);
        if (next->text() != text() || !sameAnimation(after_, next->before())) {
            return false;
        }
        after_ = next->after_;
        measure(before().frames, after_.frames);
        return true;
    }

protected:
    void perform(AnimationState&) override { show(after_); }
    void forget() override { after_ = AnimationData(); }

private:
    AnimationData after_;
    bool mergeable_;
};

// The captions of the undo and redo items, which the toolkit makes from its own texts.
class UndoCaptions : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, "QUndoStack") != 0) {
            return {};
        }
        const QByteArrayView text(source);
        if (text == "Undo %1") {
            return undoStep_;
        }
        if (text == "Undo") {
            return undo_;
        }
        if (text == "Redo %1") {
            return redoStep_;
        }
        if (text == "Redo") {
            return redo_;
        }
        return {};
    }

private:
    // Looked up before the translator is installed, so that it never asks itself.
    const QString undoStep_ = History::tr("元に戻す：%1");
    const QString undo_ = History::tr("元に戻す");
    const QString redoStep_ = History::tr("やり直し：%1");
    const QString redo_ = History::tr("やり直し");
};

// Makes an item of the stack in Japanese. The toolkit reads the captions' patterns when the item
// is made, so the translator is needed only meanwhile.
QAction* captioned(QAction* (QUndoStack::*create)(QObject*, const QString&) const,
                   const QUndoStack& stack, QObject* parent, void (QUndoStack::*trigger)()) {
    UndoCaptions captions;
    QCoreApplication::installTranslator(&captions);
    QAction* item = (stack.*create)(parent, QString());
    QCoreApplication::removeTranslator(&captions);
    // Every handler runs under the guard: the window triggers the step itself.
    QObject::disconnect(item, &QAction::triggered, &stack, trigger);
    return item;
}

}  // namespace

HistoryStep::HistoryStep(AnimationState& state, const QString& name, const AnimationData& before)
    : QUndoCommand(name), state_(state), before_(before) {}

void HistoryStep::redo() {
    if (isObsolete()) {
        return;
    }
    perform(state_);
    const AnimationData& after = state_.data();
    if (sameAnimation(before_, after)) {
        // The stack does not keep a step that changed nothing.
        setObsolete(true);
        return;
    }
    measure(before_.frames, after.frames);
}

void HistoryStep::undo() {
    if (!isObsolete()) {
        show(before_);
        undone();
    }
}

void HistoryStep::show(AnimationData animation) {
    animation.visible = state_.data().visible;
    state_.restore(animation);
}

void HistoryStep::measure(const FrameList& before, const FrameList& after) {
    removedBytes_ = onlyIn(before, after);
    addedBytes_ = onlyIn(after, before);
}

void HistoryStep::retire() {
    setObsolete(true);
    before_ = AnimationData();
    forget();
    removedBytes_ = 0;
    addedBytes_ = 0;
    keptBytes_ = 0;
}

SequenceStep::SequenceStep(AnimationState& state, const QString& name, const QList<Frame>& sequence)
    : HistoryStep(state, name, state.data()), frames_(sequence), count_(int(sequence.size())) {}

void SequenceStep::perform(AnimationState& state) {
    state.setSequence(frames_.first(count_));
    frames_ = state.data().frames;
}

// The stack drops its oldest steps only through its undo limit, which counts steps, not
// pictures, and can be changed only while it is empty. So the steps that no longer fit the
// budget are retired where they stand instead: each lets go of its pictures at once and is marked
// obsolete, and an undo that reaches the retired steps at the bottom deletes them without
// touching the animation. The stack is never rebuilt and no step is replayed.
History::History(AnimationState& state, QObject* parent) : QObject(parent), state_(state) {
    stack_.setUndoLimit(kStepLimit);
}

History::~History() = default;

HistoryStep* History::step(int index) const {
    // The stack hands out its steps read-only; retiring one is the history's own business.
    return static_cast<HistoryStep*>(const_cast<QUndoCommand*>(stack_.command(index)));
}

void History::record(const QString& name, const AnimationData& before, bool mergeable) {
    if (sameAnimation(before, state_.data())) {
        return;
    }
    perform(std::make_unique<RecordedStep>(state_, name, before, mergeable));
}

void History::perform(std::unique_ptr<HistoryStep> step) {
    stack_.push(step.release());  // the stack owns its steps
    keepWithinBudget();
}

void History::keepWithinBudget() {
    // Right after a push every step is done; the newest always stays, whatever it takes.
    qint64 bytes = keptPictureBytes();
    for (int i = retired(); bytes > kPictureBudget && i < stack_.index() - 1; ++i) {
        bytes -= step(i)->pictureBytes(true);
        step(i)->retire();
    }
}

int History::retired() const {
    int count = 0;
    while (count < stack_.count() && stack_.command(count)->isObsolete()) {
        ++count;
    }
    return count;
}

qint64 History::keptPictureBytes() const {
    qint64 bytes = 0;
    for (int i = 0; i < stack_.count(); ++i) {
        bytes += step(i)->pictureBytes(i < stack_.index());
    }
    return bytes;
}

QAction* History::createUndoItem(QObject* parent) const {
    return captioned(&QUndoStack::createUndoAction, stack_, parent, &QUndoStack::undo);
}

QAction* History::createRedoItem(QObject* parent) const {
    return captioned(&QUndoStack::createRedoAction, stack_, parent, &QUndoStack::redo);
}

void History::undo() {
    stack_.undo();
    // Nothing below the retired steps is left to undo: they go now, so that the undo item is
    // disabled rather than naming a step it cannot give back.
    while (stack_.index() > 0 && stack_.command(stack_.index() - 1)->isObsolete()) {
        stack_.undo();
    }
}

void History::redo() {
    stack_.redo();
}

}  // namespace pp
