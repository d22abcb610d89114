// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/drawingtool.h"

namespace pp {

QImage::Format drawableFormat(const QImage& picture) {
    // Not premultiplied: a PNG keeps its colours beside their alpha, and a drawing undone must
    // give back exactly the pixels it had.
    return picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

QImage drawable(const QImage& picture) {
    QImage image = picture.convertToFormat(drawableFormat(picture));
    image.setDevicePixelRatio(1.0);
    return image;
}

QRect clearDrawing(QImage& drawing) {
    drawing.fill(kPaperColour);
    return drawing.rect();
}

}  // namespace pp
