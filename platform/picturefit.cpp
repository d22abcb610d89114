// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/picturefit.h"

#include <algorithm>
#include <cmath>

namespace pp {

PictureFit fitPicture(QSize source, QSize area, bool keepAspect) {
    if (!keepAspect || source.isEmpty() || area.isEmpty()) {
        return {area, false};
    }
    const int factor = std::min(area.width() / source.width(), area.height() / source.height());
    if (factor >= 2) {
        return {source * factor, true};
    }
    // Rounded, and never 0: a picture 1 pixel high and very wide still shows as a line.
    const double scale =
        std::min(double(area.width()) / source.width(), double(area.height()) / source.height());
    const QSize fitted(std::clamp(int(std::lround(source.width() * scale)), 1, area.width()),
                       std::clamp(int(std::lround(source.height() * scale)), 1, area.height()));
    return {fitted, false};
}

}  // namespace pp
