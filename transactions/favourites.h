// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QString>

namespace pp {

class AnimationState;
struct AnimationData;

// The favourites list always lives in the current directory under this bare name.
inline const QString kFavouritesFile = QStringLiteral("my_anime");

// Writes the cell table's paths of the current count as the favourites list. The list is made
// whole before the file is touched and written through a temporary file, so a path the list
// cannot hold or a full disk leaves the previous list as it was.
Status registerFavourites(Platform& platform, const AnimationData& cells);

// Reads the favourites list and makes its cells the animation (see loadCells). A list that
// cannot be read whole leaves the animation, the cell table and the counts as they were.
Status readFavourites(const Platform& platform, AnimationState& state);
// The same for the list at `listFile` (the recent list's, from another folder).
Status readFavouritesFrom(const Platform& platform, AnimationState& state, const QString& listFile);

}  // namespace pp
