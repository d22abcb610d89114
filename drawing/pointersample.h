// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>

namespace pp {

// One reading of the pointer over a drawing: where it is in the drawing's own pixels, how hard
// the pen presses (a mouse always presses fully) and whether it is a pen's eraser end.
struct PointerSample {
    QPointF position;
    qreal pressure = 1.0;
    bool eraserEnd = false;
};

}  // namespace pp
