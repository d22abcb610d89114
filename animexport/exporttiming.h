// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

namespace pp {

// Whole-unit delays for `frameCount` frames at `rate` frames per second, where a second has
// `unitsPerSecond` units (100 for GIF, 1000 for WebP). Each delay is chosen so that the running
// total after frame k is k * unitsPerSecond / rate rounded to the nearest unit, halves up: the
// animation never drifts by more than half a unit, however long it runs.
QList<int> frameDelays(int frameCount, int rate, int unitsPerSecond);

// The running total after `frames` frames under that rule.
qint64 elapsedUnits(qint64 frames, int rate, int unitsPerSecond);

}  // namespace pp
