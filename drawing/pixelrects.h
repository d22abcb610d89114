// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>

namespace pp {

// Rectangles of a drawing's 32-bit pixels copied row by row, exactly: no painter blends them,
// so undo and redo give back the very pixels a step kept.

// Copies the rows of `pixels` (the rectangle's size) over the rectangle of `picture`, converted
// to its format first when they differ; what lies outside the picture is left out.
void writeRect(QImage& picture, const QRect& rect, const QImage& pixels);
// Copies the pixels of `rect` from one picture into another, without a copy in between when
// both have the same size and format (as a drawing's pictures do).
void copyRect(QImage& to, const QImage& from, const QRect& rect);

}  // namespace pp
