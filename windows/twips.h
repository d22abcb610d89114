// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace pp {

// Window designs are measured in twips; at 96 dots per inch 15 twips make one pixel.
constexpr int px(int twips) {
    return (twips + 7) / 15;
}
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
constexpr QSize twipsSize(int width, int height) {
    return QSize(px(width), px(height));
}

}  // namespace pp
