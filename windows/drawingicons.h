// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/strokewidth.h"

#include <QIcon>

namespace pp {

// The pictures of the drawing tool bar's buttons, each drawn on a square of 16 points and painted
// when first shown, at the size and scale it is shown at.
QIcon pencilIcon();
QIcon eraserIcon();
QIcon fillIcon();
// A stroke as thick, against the others, as the width draws.
QIcon widthIcon(StrokeWidth width);
QIcon colourIcon();
QIcon newDrawingIcon();
// An arrow to the frame before the one on screen (`back`), or to the one after.
QIcon frameStepIcon(bool back);

}  // namespace pp
