// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/frameedits.h"
#include "windows/appcontext.h"
#include "windows/menutable.h"

#include <QHash>
#include <QObject>

#include <vector>

class QAction;

namespace pp {

class CellStrip;
class History;
class StepName;
class CellStripModel;
class Playback;
class ViewModes;

// The 「編集」 menu and the cell strip's edits: each edit works on the items chosen in the
// strip, stops playback first, refuses a count outside 2..500 with the count dialog's message,
// and is one undo step. Undo and redo step through the history of every action that changed
// the animation.
class AnimationEditor : public QObject {
    Q_OBJECT

public:
    // The edits of the strip are offered while `views` shows it.
    AnimationEditor(AppContext& context, CellStrip& strip, CellStripModel& model,
                    const ViewModes& views, QObject* parent);

    // The items of the 「編集」 menu, for the window's menu table.
    std::vector<MenuRow> menuRows();
    // Takes the items the table made; the edits of the strip are offered only while it is shown.
    void takeItems(const QHash<QString, QAction*>& made);

private:
    void updateItems();

    // The handlers of the items.
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteFrames();
    void duplicate();
    void reverse();
    void lengthen();
    void shorten();
    void insertPictures();
    // The strip's drags and drops.
    void moveRuns(const QList<int>& rows, int beforeRow);
    void dropFiles(const QStringList& files, int beforeRow);

    // Makes `edited` the animation as the step `name`, unless its count is refused, and leaves
    // the items of `chosenFrames` (frames of `edited`) chosen; without them the strip keeps what
    // stays of the choice.
    bool apply(const StepName& name, const FrameSequence& edited,
               const QList<int>& chosenFrames = {});
    void chooseFrames(const QList<int>& frames);
    // Inserts pictures read from files before frame `at`.
    void insertFiles(const QStringList& files, int at);
    // Undo or redo, playback stopped first.
    void step(void (History::*direction)());
    // After an edit or an undo, the frame on screen stays within the animation.
    void keepFrameShown(int frame);

    AppContext& context_;
    Playback& playback_;
    CellStrip& strip_;
    CellStripModel& model_;
    const ViewModes& views_;
    FrameSequence clipboard_;
    QList<QAction*> selectionItems_;  // need chosen items
    QAction* pasteItem_ = nullptr;
    QAction* insertItem_ = nullptr;
};

}  // namespace pp
