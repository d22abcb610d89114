// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <memory>

namespace pp {

class FramePool;

// The undo history of the animation: each step keeps the animation as it was before and after,
// shared with the state and the other steps, so undoing and redoing give back exactly what was.
// The pictures only the history keeps are bounded; the oldest steps go first.
class History : public QObject {
    Q_OBJECT

public:
    // What the pictures kept only by the history may take at most.
    static constexpr qint64 kPictureBudget = qint64(256) << 20;
    // The steps kept at most; fewer when their pictures pass the budget.
    static constexpr int kStepLimit = 1000;

    explicit History(AnimationState& state, QObject* parent = nullptr);
    ~History() override;

    // Records the step the state has just taken from `before`, named for the undo and redo items
    // (「削除」). Nothing is recorded when the animation itself did not change: its frames, count,
    // rate and marks. A mergeable step follows on from the last one of the same name when that
    // ended where this one starts (the cells of one picker load).
    void record(const QString& name, const AnimationData& before, bool mergeable = false);

    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    QString undoName() const { return stack_.undoText(); }
    QString redoName() const { return stack_.redoText(); }
    int steps() const { return stack_.count(); }
    // How many of the steps are done (the rest were undone).
    int position() const { return stack_.index(); }
    void undo();
    void redo();

    // The bytes of the pictures the steps hold beyond the animation on screen: at least what
    // they take, since a picture two steps hold is counted twice.
    qint64 keptPictureBytes() const;

Q_SIGNALS:
    // The undo or redo item's name or availability changed.
    void changed();

private:
    friend class HistoryStep;
    void dropOldest(int steps);

    AnimationState& state_;
    // Declared before the stack: its steps hand their frames back as the stack goes.
    std::unique_ptr<FramePool> pool_;
    QUndoStack stack_;
    // While set, the steps leave the state alone: they are being pushed after the fact or
    // rebuilt.
    bool replaying_ = false;
};

}  // namespace pp
