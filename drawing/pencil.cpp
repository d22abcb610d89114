// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/pencil.h"

#include "drawing/strokewidth.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace pp {

// Strokes one segment and answers its bounds, grown by the pen's reach and clipped to the drawing.
QRect Pencil::segment(QImage& drawing, const PointerSample& from, const PointerSample& to) {
    // The average of the two ends' pressed widths. For example, a full width of 4 at pressures 1
    // and 0 gives (4 + 1) / 2 = 2.5.
    const qreal width =
        (pressedWidth(width_, from.pressure) + pressedWidth(width_, to.pressure)) / 2.0;
    {
        // The painter ends at the close of this block, before the changed rectangle is worked out.
        QPainter painter(&drawing);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A segment of zero length is drawn as a point, a round dot of the pen's width.
        if (from.position == to.position) {
            painter.drawPoint(to.position);
        } else {
            painter.drawLine(from.position, to.position);
        }
    }
    // The antialiased edge reaches a pixel beyond half the width.
    const qreal reach = width / 2.0 + 2.0;
    const QRectF touched =
        QRectF(from.position, to.position).normalized().adjusted(-reach, -reach, reach, reach);
    return touched.toAlignedRect() & drawing.rect();
}

// A press draws a dot where the pointer lands and keeps the sample for the next move to join from.
QRect Pencil::press(QImage& drawing, const PointerSample& sample) {
    down_ = true;
    last_ = sample;
    return segment(drawing, sample, sample);
}

QRect Pencil::move(QImage& drawing, const PointerSample& sample) {
    // Moves made without a press draw nothing.
    if (!down_) {
        return {};
    }
    const PointerSample from = last_;
    last_ = sample;
    // A sample at the same place as the last one draws nothing.
    if (from.position == sample.position) {
        return {};
    }
    return segment(drawing, from, sample);
}

QRect Pencil::release(QImage& drawing, const PointerSample& sample) {
    // The last sample is joined like any move, then the stroke ends; later moves draw nothing
    // until the next press.
    const QRect changed = move(drawing, sample);
    down_ = false;
    return changed;
}

}  // namespace pp
