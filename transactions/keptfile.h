// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "formats/error.h"
#include "formats/keptanimation.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>

namespace pp {

// What playback shows besides the animation: kept with it.
struct PlaybackPlace {
    bool loop = false;
    int frameShown = 0;  // 0-based
};

// The animation as it is kept: runs of equal frames up to the count. A frame with a picture
// but no file is named by its picture's hash; `pictures` gets those pictures by name.
formats::KeptAnimation describeAnimation(const AnimationData& animation, PlaybackPlace place,
                                         QHash<QString, QImage>* pictures = nullptr);

// Writes the animation whole to `file` (a temporary file renamed over it), the pictures without
// a file into `pictureFolder` beside it first. Safe on a worker thread: it reads only the
// snapshot it is given.
Status keepAnimation(Platform& platform, const QString& file, const QString& pictureFolder,
                     const AnimationData& animation, PlaybackPlace place);

// What a restore gave back besides the animation.
struct Restored {
    PlaybackPlace place;
    QStringList gone;  // the files that were not there any more, each once, in order
};

// Makes the kept animation the animation: its frames (pictures decoded again from their files,
// the kept pictures from `pictureFolder`), count, rate and marks. A frame whose file has gone
// stays in its place as an empty cell, so the timing is kept; the files are listed. Nothing
// changes when a picture that is there cannot be read.
Result<Restored> restoreAnimation(const Platform& platform, AnimationState& state,
                                  const formats::KeptAnimation& kept, const QString& pictureFolder);

// The message that lists the files gone: at most 10 names, then how many more.
QString goneFilesMessage(const QStringList& gone);

}  // namespace pp
