// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/drawingtool.h"

#include <QColor>

namespace pp {

// Draws smooth, antialiased lines: each sample is joined to the one before by a segment with
// round ends, so a pointer moved fast leaves no gap, and the width follows the pressure.
class Pencil : public DrawingTool {
public:
    // `width`: the width at full pressure, in the drawing's pixels.
    Pencil(QColor colour, qreal width) : colour_(colour), width_(width) {}

    QRect press(QImage& drawing, const PointerSample& sample) override;
    QRect move(QImage& drawing, const PointerSample& sample) override;
    QRect release(QImage& drawing, const PointerSample& sample) override;

private:
    QRect segment(QImage& drawing, const PointerSample& from, const PointerSample& to);

    QColor colour_;
    qreal width_;
    PointerSample last_;
    bool down_ = false;
};

// The pencil in the paper's colour.
class Eraser : public Pencil {
public:
    explicit Eraser(qreal width) : Pencil(QColor::fromRgb(kPaperColour), width) {}
};

}  // namespace pp
