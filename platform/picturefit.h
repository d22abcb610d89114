// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

namespace pp {

// How a picture of `source` pixels fills an area of `area` pixels.
struct PictureFit {
    QSize size;          // the size it is drawn at, centred in the area
    bool sharp = false;  // enlarged by a whole factor, each pixel a block of the same colour
};

// Stretched to the area when proportions are not kept. Kept, a picture at least twice as small
// as the area both ways grows by the largest whole factor that fits, so that pixel art keeps
// its hard edges; any other picture is fitted smoothly, touching the area on two sides.
PictureFit fitPicture(QSize source, QSize area, bool keepAspect);

}  // namespace pp
