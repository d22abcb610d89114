// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"

#include <QImage>
#include <QString>

namespace pp {

// Where a new drawing goes: into the frame shown when it is empty, else into the next frame
// when that one is empty, else into a frame inserted right after the frame shown.
struct NewDrawingPlace {
    int frame;
    bool inserted;
};
NewDrawingPlace placeForNewDrawing(const AnimationData& animation, int shownFrame);

// Puts the drawing (its file and small picture) at the place: the frame's picture, file and cell
// table entry, the frames after it moved on by one when it is inserted. The count must allow it.
void putNewDrawing(AnimationState& state, const NewDrawingPlace& place, const QString& path,
                   const QImage& picture);

}  // namespace pp
