// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/history.h"

#include <QAction>
#include <QCoreApplication>
#include <QSet>

#include <cstring>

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
    RecordedStep(AnimationState& state, const StepName& name, const AnimationData& before,
                 bool mergeable)
        : HistoryStep(state, name, before), after_(state.data()), mergeable_(mergeable) {}

    int id() const override { return mergeable_ ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const RecordedStep*>(other);
        if (next->name() != name() || !sameAnimation(after_, next->before())) {
            return false;
        }
        after_ = next->after_;
        measure(before().frames, after_.frames);
        return true;
    }

protected:
    void perform(AnimationState&) override { show(after_); }
    void forget() override { after_ = AnimationData(); }
    void visitFrames(const std::function<void(FrameList&)>& visit) override {
        visit(after_.frames);
    }

private:
    AnimationData after_;
    bool mergeable_;
};

}  // namespace

QString StepName::text() const {
    return source_ != nullptr ? QCoreApplication::translate(context_, source_, disambiguation_)
                              : text_;
}

bool StepName::operator==(const StepName& other) const {
    if (source_ != nullptr || other.source_ != nullptr) {
        return source_ != nullptr && other.source_ != nullptr &&
               std::strcmp(context_, other.context_) == 0 &&
               std::strcmp(source_, other.source_) == 0 &&
               (disambiguation_ == other.disambiguation_ ||
                (disambiguation_ != nullptr && other.disambiguation_ != nullptr &&
                 std::strcmp(disambiguation_, other.disambiguation_) == 0));
    }
    return text_ == other.text_;
}

HistoryStep::HistoryStep(AnimationState& state, const StepName& name, const AnimationData& before)
    : QUndoCommand(name.text()), state_(state), name_(name), before_(before) {}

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

void HistoryStep::replacePicture(qint64 key, const QImage& picture, const FrameList& was,
                                 const FrameList& now) {
    const auto replace = [&](FrameList& frames) {
        if (frames.isSharedWith(was)) {
            frames = now;
        } else {
            replaceFramePicture(frames, key, picture);
        }
    };
    replace(before_.frames);
    visitFrames(replace);
}

SequenceStep::SequenceStep(AnimationState& state, const StepName& name,
                           const QList<Frame>& sequence)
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

void History::record(const StepName& name, const AnimationData& before, bool mergeable) {
    if (sameAnimation(before, state_.data())) {
        return;
    }
    perform(std::make_unique<RecordedStep>(state_, name, before, mergeable));
}

void History::perform(std::unique_ptr<HistoryStep> step) {
    stack_.push(step.release());  // the stack owns its steps
    keepWithinBudget();
}

void History::replacePicture(qint64 key, const QImage& picture) {
    const FrameList was = state_.data().frames;
    AnimationData now = state_.snapshot();
    const bool shown = replaceFramePicture(now.frames, key, picture);
    for (int i = 0; i < stack_.count(); ++i) {
        step(i)->replacePicture(key, picture, was, now.frames);
    }
    if (shown) {
        state_.restore(now);
    }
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

QString History::undoCaption() const {
    const QString name = stack_.undoText();
    //: The undo item of the menu when there is nothing to undo.
    return name.isEmpty() ? tr("Undo") : tr("Undo: %1").arg(name);
}

QString History::redoCaption() const {
    const QString name = stack_.redoText();
    //: The redo item of the menu when there is nothing to redo.
    return name.isEmpty() ? tr("Redo") : tr("Redo: %1").arg(name);
}

// Not the stack's own items: those read their captions' patterns once, when they are made, and
// trigger the stack themselves, where every handler must run under the window's guard.
QAction* History::createUndoItem(QObject* parent) const {
    return createItem(parent, &History::undoCaption, &QUndoStack::undoTextChanged,
                      &QUndoStack::canUndoChanged, stack_.canUndo());
}

QAction* History::createRedoItem(QObject* parent) const {
    return createItem(parent, &History::redoCaption, &QUndoStack::redoTextChanged,
                      &QUndoStack::canRedoChanged, stack_.canRedo());
}

QAction* History::createItem(QObject* parent, QString (History::*caption)() const,
                             void (QUndoStack::*textChanged)(const QString&),
                             void (QUndoStack::*canChanged)(bool), bool enabled) const {
    auto* item = new QAction((this->*caption)(), parent);
    item->setEnabled(enabled);
    const auto recaption = [this, item, caption] { item->setText((this->*caption)()); };
    connect(&stack_, textChanged, item, recaption);
    connect(this, &History::retranslated, item, recaption);
    connect(&stack_, canChanged, item, &QAction::setEnabled);
    return item;
}

void History::retranslate() {
    for (int i = 0; i < stack_.count(); ++i) {
        step(i)->retranslate();
    }
    Q_EMIT retranslated();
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
