// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/drawingtool.h"

#include <QColor>

namespace pp {

// Fills the area of similar colour under the pointer, up to the lines, on the press.
//
// The area is every pixel joined to the pressed one whose channels all lie within kTolerance
// of its colour. An antialiased line is edged with pixels that are part line and part paper:
// too unlike the paper to be filled, they would stay pale between the fill and the line. So the
// pixels the area touches (the next one out all round) are coloured too, as if the fill lay
// under the line: each channel multiplied by the fill's over the paper's, which keeps the line's
// share of the pixel and gives the rest to the fill.
class Fill : public DrawingTool {
public:
    static constexpr int kTolerance = 64;

    explicit Fill(QColor colour) : colour_(colour.rgb()) {}

    QRect press(QImage& drawing, const PointerSample& sample) override;
    QRect move(QImage&, const PointerSample&) override { return {}; }
    QRect release(QImage&, const PointerSample&) override { return {}; }

private:
    QRgb colour_;
};

// Fills from `seed` with `colour` (opaque) as the fill tool does; the rectangle changed.
QRect fillArea(QImage& drawing, QPoint seed, QRgb colour);

}  // namespace pp
