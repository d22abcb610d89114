// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/pointersample.h"

#include <QImage>
#include <QRect>

namespace pp {

// A tool that changes a drawing as the pointer presses, moves and lets go. Each call changes
// `drawing` in place and answers with the rectangle of the pixels it changed (empty when none),
// so that the caller repaints and keeps only that part. The drawing is a 32-bit picture
// (drawableFormat) and keeps its size.
class DrawingTool {
public:
    virtual ~DrawingTool() = default;
    virtual QRect press(QImage& drawing, const PointerSample& sample) = 0;
    virtual QRect move(QImage& drawing, const PointerSample& sample) = 0;
    virtual QRect release(QImage& drawing, const PointerSample& sample) = 0;
};

// The colour of the paper, which the eraser paints and a new drawing starts from.
inline constexpr QRgb kPaperColour = 0xffffffff;

// The format a picture is drawn on in: its pixels are kept exactly as a PNG stores them.
QImage::Format drawableFormat(const QImage& picture);
// The picture in that format.
QImage drawable(const QImage& picture);
// Makes every pixel of `drawing` the paper; answers with the whole picture.
QRect clearDrawing(QImage& drawing);

}  // namespace pp
