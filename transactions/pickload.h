// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace pp {

class AnimationState;
struct AnimationData;

// The cell picker's load, without its window: 「決定！」 takes a picture as the cell at the pick
// position and moves on, completing the load when it passes the count's last cell; 「１つ戻る」
// steps back; 「つづきから」 goes on after the last completed load; closing starts again.

// The number the picker's counter shows: the 1-based number of the cell 「決定！」 fills next.
int pickCounter(const AnimationData& animation);

// What one 「決定！」 takes: the picture the preview shows and the file chosen in the list.
struct PreviewedCell {
    // The chosen file's full path; with no file chosen, the folder joined to an empty name.
    QString path;
    QString name;  // the chosen file's name, empty when none is chosen
    QImage picture;
    // The absolute path of the file the preview's picture was read from; empty when unknown.
    QString source;
};

enum class PickStep {
    UnderWay,   // the next 「決定！」 fills the next cell
    Completed,  // the last cell was taken: the loaded count is the count, the position 0
};

// 「はじめから」: a load has been started in this run.
void startPickLoad(AnimationState& state);

// Takes the previewed picture as the next cell, shared, not read again. A chosen file removed
// since its preview is refused rather than recorded: its path is what registering and
// converting use later.
Result<PickStep> takePreviewedCell(const Platform& platform, AnimationState& state,
                                   const PreviewedCell& cell);

// Takes several files, in order, as the next cells: as many as the count has room for, and one
// when the position is at or past the count (lowered meanwhile), as taking a single picture
// does. One file that cannot be read takes none of them, and the error names it.
Result<PickStep> takeFiles(const Platform& platform, AnimationState& state,
                           const QStringList& paths, const QStringList& names);

// 「１つ戻る」: one cell back, to take it again; nothing at the first cell.
void stepBackPick(AnimationState& state);

// 「つづきから」: the next 「決定！」 fills the first cell after the last completed load.
void continuePickLoad(AnimationState& state);

// The picker was closed: the next load starts at the first cell. The cells taken stay.
void restartPickLoad(AnimationState& state);

}  // namespace pp
