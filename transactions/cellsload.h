// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace pp {

class AnimationState;

// A list of pictures read whole and decoded, not yet part of the animation.
struct LoadedCells {
    QStringList paths;  // as the list gave them
    QList<QImage> pictures;
};

// Loads a list of picture files as the whole animation, the way a favourites read does: every
// picture into the frame slots from the first on, the paths into the cell table, the count with
// its marks, and the loaded count. Either all of that happens or nothing changes and the error
// of the first path that failed comes back.
Status loadCells(const Platform& platform, AnimationState& state, const QStringList& paths);

// The two halves of loadCells, for callers that read the list from a file of their own.
//
// Refuses more pictures than there are frame slots, then decodes every picture at the state's
// picture size. A refusal names `listFile` when one is given.
Result<LoadedCells> decodeCells(const Platform& platform, const AnimationState& state,
                                const QStringList& paths, const QString& listFile = {});
// Shows decoded pictures as the animation: slots from the first on, each with the file it came
// from, the count with its marks, the loaded count. The cell table is left as it is.
void showDecodedPictures(const Platform& platform, AnimationState& state, const LoadedCells& cells);
// showDecodedPictures, and the cell table takes the paths and their bare file names.
void commitCells(const Platform& platform, AnimationState& state, const LoadedCells& cells);

// Refuses a list of more pictures than there are frame slots, naming `listFile` when one is
// given.
Status checkCellCount(const Platform& platform, qsizetype count, const QString& listFile = {});

// A complaint about the contents of a list file, with the file named before any detail.
Error listFileError(const Platform& platform, const QString& listFile, Error error);

}  // namespace pp
