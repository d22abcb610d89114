// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/exporttiming.h"

namespace pp {

qint64 elapsedUnits(qint64 frames, int rate, int unitsPerSecond) {
    // round(x / r) with halves up, in integers: floor((2x + r) / 2r).
    const qint64 twice = 2 * frames * unitsPerSecond;
    return (twice + rate) / (2 * qint64(rate));
}

QList<int> frameDelays(int frameCount, int rate, int unitsPerSecond) {
    QList<int> delays;
    if (frameCount <= 0 || rate <= 0 || unitsPerSecond <= 0) {
        return delays;
    }
    delays.reserve(frameCount);
    qint64 before = 0;
    for (int k = 1; k <= frameCount; ++k) {
        const qint64 after = elapsedUnits(k, rate, unitsPerSecond);
        delays.append(int(after - before));
        before = after;
    }
    return delays;
}

}  // namespace pp
