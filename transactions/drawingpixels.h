// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace pp {

// What a drawing's step changes besides the animation: a drawing's pixels. Whoever holds the
// drawings saves each change and says it to whatever shows them, so that a step knows neither.
class DrawingPixels {
public:
    virtual ~DrawingPixels() = default;
    // Writes `pixels` over the rectangle of the drawing at `path` (none: it holds them already,
    // as a stroke just drew them), saves it and says the rectangle changed. Fails (Failure)
    // when the drawing is not held and its file cannot be read to be drawn on.
    virtual void put(const QString& path, const QRect& rect, const QImage& pixels) = 0;
    // The frames that show the drawing at `path` now show it as put: says so, once the step has
    // given them their pictures.
    virtual void shown(const QString& path) = 0;
};

}  // namespace pp
