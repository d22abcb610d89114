// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace pp {

// The widths of 「太さ」: 「細い」, 「ふつう」, 「太い」.
enum class StrokeWidth { Thin = 0, Normal = 1, Thick = 2 };

// The pencil's width in the drawing's own pixels at full pressure: 「ふつう」 is 4 pixels on a
// drawing 1000 pixels wide, 「細い」 half that and 「太い」 twice, all growing with the drawing so
// that a line looks the same at any resolution. Never under one pixel.
qreal strokeWidthFor(StrokeWidth width, int drawingWidth);
// The width at a pen's pressure (0 to 1): a light touch still draws a quarter of it.
qreal pressedWidth(qreal fullWidth, qreal pressure);

}  // namespace pp
