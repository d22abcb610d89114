// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/pixelrects.h"

#include <cstddef>
#include <cstring>

namespace pp {

// Rows are copied 4 bytes per pixel. The source column is offset by how far the clipped rectangle
// starts inside `rect`: a rect at x = -2 that is clipped to x = 0 reads from source column 2.
void writeRect(QImage& picture, const QRect& rect, const QImage& pixels) {
    const QImage source =
        pixels.format() == picture.format() ? pixels : pixels.convertToFormat(picture.format());
    const QRect r = rect & picture.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::memcpy(picture.scanLine(y) + std::size_t(r.left()) * 4,
                    source.constScanLine(y - rect.top()) + std::size_t(r.left() - rect.left()) * 4,
                    std::size_t(r.width()) * 4);
    }
}

void copyRect(QImage& to, const QImage& from, const QRect& rect) {
    // With a different size or format, the rectangle is copied out and goes through writeRect's
    // conversion.
    if (from.size() != to.size() || from.format() != to.format()) {
        writeRect(to, rect, from.copy(rect));
        return;
    }
    // With the same layout, rows are copied straight across at the same offsets.
    const QRect r = rect & to.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        std::memcpy(to.scanLine(y) + std::size_t(r.left()) * 4,
                    from.constScanLine(y) + std::size_t(r.left()) * 4, std::size_t(r.width()) * 4);
    }
}

}  // namespace pp
