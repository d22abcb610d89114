// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"

#include <QObject>
#include <QString>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace pp {

// What the undo and redo items call a step. Given as a context and its untranslated text (marked
// with QT_TRANSLATE_NOOP or QT_TR_NOOP, and living as long as the program: literals), it is
// translated each time it is shown, so that the items follow a change of language; given as a
// text, it is shown as it is.
class StepName {
public:
    StepName() = default;
    // Not explicit: a text is a name as it stands.
    StepName(const QString& text) : text_(text) {}
    // An untranslated text of `context` (marked for lupdate where it is written), translated
    // each time it is shown.
    StepName(const char* context, const char* source, const char* disambiguation = nullptr)
        : context_(context), source_(source), disambiguation_(disambiguation) {}

    QString text() const;
    // No name: the action records no step.
    bool isEmpty() const { return source_ == nullptr && text_.isEmpty(); }
    bool operator==(const StepName& other) const;

private:
    const char* context_ = nullptr;
    const char* source_ = nullptr;
    const char* disambiguation_ = nullptr;
    QString text_;
};

// A step named by an untranslated text of the class `Owner` (QT_TR_NOOP there), so that its
// name follows the language.
template <class Owner>
StepName stepNamed(const char* source, const char* disambiguation = nullptr) {
    return {Owner::staticMetaObject.className(), source, disambiguation};
}

// One step of the undo history: redo performs its change on the animation, undo gives back the
// animation as it was before it, exactly. A new kind of step is a subclass that performs its
// change in perform() and lets go of what it keeps for that in forget().
class HistoryStep : public QUndoCommand {
public:
    // `before` is the animation the step starts from.
    HistoryStep(AnimationState& state, const StepName& name, const AnimationData& before);

    const StepName& name() const { return name_; }
    // Names the step again, in the language of the moment.
    void retranslate() { setText(name_.text()); }

    void redo() final;
    void undo() final;

    // The bytes of the pictures this step alone keeps the history holding: those it took away
    // while it is done (for its undo), those it brought while it is undone (for its redo). At
    // least what they take, since a picture two steps hold is counted by both.
    qint64 pictureBytes(bool done) const {
        return (done ? removedBytes_ : addedBytes_) + keptBytes_;
    }
    // Too old to be kept: lets go of its pictures and leaves the stack the next time an undo
    // reaches it.
    void retire();
    // `picture` wherever the step keeps the picture with cache key `key`; a frame list it
    // shares with the animation's `was` becomes the animation's `now`, and goes on sharing it.
    void replacePicture(qint64 key, const QImage& picture, const FrameList& was,
                        const FrameList& now);

protected:
    virtual void perform(AnimationState& state) = 0;
    virtual void forget() = 0;
    // Calls `visit` on every frame list the step keeps besides the animation before it.
    virtual void visitFrames(const std::function<void(FrameList&)>& visit) = 0;
    // Called once the animation is back as it was before the step: what the step changed
    // beyond the animation (a file's pixels) is put back here.
    virtual void undone() {}
    // Memory the step keeps whether done or undone, beyond the pictures of the animation.
    void setKeptBytes(qint64 bytes) { keptBytes_ = bytes; }
    // Counts the pictures the step keeps, from the animation before and after it.
    void measure(const FrameList& before, const FrameList& after);
    const AnimationData& before() const { return before_; }
    // Makes `animation` the animation, the frame on screen left as it is: that is playback's,
    // not a step's.
    void show(AnimationData animation);

private:
    AnimationState& state_;
    StepName name_;
    AnimationData before_;
    qint64 removedBytes_ = 0;
    qint64 addedBytes_ = 0;
    qint64 keptBytes_ = 0;
};

// A step whose change the edit makes: the animation becomes `sequence`.
class SequenceStep : public HistoryStep {
public:
    SequenceStep(AnimationState& state, const StepName& name, const QList<Frame>& sequence);

protected:
    void perform(AnimationState& state) override;
    void forget() override { frames_ = FrameList(); }
    void visitFrames(const std::function<void(FrameList&)>& visit) override { visit(frames_); }

private:
    // The sequence's frames first; once performed, the state's whole list, which the state and
    // the next step share rather than each holding a copy.
    FrameList frames_;
    int count_;
};

// The undo history of the animation: a step for each action that changed it. The newest
// kStepLimit steps are kept while the pictures only the history keeps stay within
// kPictureBudget; beyond it the oldest steps go first, the newest always stays. The steps' names
// and the items' captions follow a change of the program's language (retranslate()).
class History : public QObject {
    Q_OBJECT

public:
    // What the pictures kept only by the history may take at most.
    static constexpr qint64 kPictureBudget = qint64(256) << 20;
    // The steps kept at most; fewer when their pictures pass the budget.
    static constexpr int kStepLimit = 100;

    explicit History(AnimationState& state, QObject* parent = nullptr);
    ~History() override;

    // Records the change the state has just made from `before`, named for the undo and redo
    // items (「削除」). Nothing is recorded when the animation itself did not change: its
    // frames, count, rate and marks. A mergeable step follows on from the last one of the same
    // name when that ended where this one starts (the cells of one picker load).
    void record(const StepName& name, const AnimationData& before, bool mergeable = false);
    // Performs `step` and keeps it, unless it changed nothing.
    void perform(std::unique_ptr<HistoryStep> step);
    // A picture made after its step for the frames that show the one with cache key `key`,
    // which stood in for it until now: the animation and every step show it instead.
    void replacePicture(qint64 key, const QImage& picture);

    // The undo and redo items of a menu: their captions name the step (「元に戻す：削除」) and
    // they are enabled while there is one. Triggering them is the caller's, through undo() and
    // redo().
    QAction* createUndoItem(QObject* parent) const;
    QAction* createRedoItem(QObject* parent) const;
    // The captions of the items, as they are now.
    QString undoCaption() const;
    QString redoCaption() const;

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    QString undoName() const { return stack_.undoText(); }
    QString redoName() const { return stack_.redoText(); }
    // The steps kept, done and undone.
    int steps() const { return stack_.count() - retired(); }
    // How many of the steps are done (the rest were undone).
    int position() const { return stack_.index() - retired(); }
    void undo();
    void redo();

    // The bytes of the pictures the steps hold beyond the animation on screen.
    qint64 keptPictureBytes() const;

    // Names every step again in the language of the moment, after the program's language
    // changed; the items' captions follow.
    void retranslate();

Q_SIGNALS:
    // The steps were named again in another language.
    void retranslated();

private:
    // An undo or redo item: its caption, enabled state and the stack's signals it follows.
    QAction* createItem(QObject* parent, QString (History::*caption)() const,
                        void (QUndoStack::*textChanged)(const QString&),
                        void (QUndoStack::*canChanged)(bool), bool enabled) const;
    HistoryStep* step(int index) const;
    // Retires the oldest steps until the pictures fit the budget.
    void keepWithinBudget();
    // The retired steps at the bottom of the stack, which no undo reaches.
    int retired() const;

    AnimationState& state_;
    QUndoStack stack_;
};

}  // namespace pp
