// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "formats/error.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace pp {

class AnimationState;

// The picture files the program offers in folder listings, letter case ignored.
QStringList pictureFilePatterns();

// What a list of files and folders dropped on the program or named on its command line stands
// for: the picture files in order, or one package list file.
struct OpenedFiles {
    QStringList pictures;  // each folder's pictures in natural order, files as given
    QString package;       // a package list file (*.kfm), alone
};

// Sorts the inputs out: a folder gives its pictures (not its subfolders), a file is taken as it
// is, a package list only alone. Refuses a package with anything else, fewer than 2 pictures
// or more than there are frame slots.
Result<OpenedFiles> gatherFiles(const Platform& platform, const QStringList& inputs);

// The frames the files and folders stand for, without reading any picture: the pictures in
// order, or a package's pictures with its rate. Refused as gatherFiles and readPackage refuse.
struct AnimationFiles {
    QStringList pictures;     // absolute paths
    std::optional<int> rate;  // a package's
};
Result<AnimationFiles> animationFiles(const Platform& platform, const QStringList& inputs);

// Pictures and folders to put into the animation (dropped on the cell strip, or chosen with
// 「絵を挿入…」): each folder's pictures in natural order, every picture decoded before anything
// changes, as frames that record their files in the cell table as the picker does. A package
// cannot be put in the middle of an animation.
Result<QList<Frame>> readPictureFrames(const Platform& platform, const AnimationState& state,
                                       const QStringList& inputs);

// Makes the files and folders the animation, whole or not at all: pictures as a favourites read
// shows them (slots, cell table, count with its marks, loaded count), a package as the package
// window loads it (rate, count, slots). Nothing changes when any of it cannot be read.
Status openFiles(const Platform& platform, AnimationState& state, const QStringList& inputs);

}  // namespace pp
