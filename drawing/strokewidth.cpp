// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/strokewidth.h"

#include <algorithm>

namespace pp {

qreal strokeWidthFor(StrokeWidth width, int drawingWidth) {
    // Indexed by StrokeWidth's values 0, 1 and 2.
    static constexpr qreal kAtThousand[] = {2.0, 4.0, 8.0};
    // Normal on a drawing 250 pixels wide gives 4 * 250 / 1000 = 1 pixel.
    const qreal w = kAtThousand[int(width)] * qreal(drawingWidth) / 1000.0;
    return std::max<qreal>(w, 1.0);
}

qreal pressedWidth(qreal fullWidth, qreal pressure) {
    const qreal p = std::clamp<qreal>(pressure, 0.0, 1.0);
    // Pressure 0 gives a quarter of the width; the result is never under half a pixel.
    return std::max<qreal>(fullWidth * (0.25 + 0.75 * p), 0.5);
}

}  // namespace pp
