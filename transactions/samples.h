// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QStringList>

namespace pp {

class AnimationState;

// The built-in samples: 1, a rolling face of 5 cells; 2, a bird of 17 cells played at 10
// frames a second.
inline constexpr int kSampleCount = 2;

// The picture files of a sample, slot by slot, relative to the data folders; empty for a number
// with no sample behind it.
QStringList sampleFiles(int sample);

// Shows sample 1 or 2 in the frame slots with its count and marks; sample 2 also plays at 10
// frames a second while the rate recorded in packages stays. The cell table is left alone. Every
// picture is decoded before anything changes, so a missing one changes nothing.
Status loadSample(const Platform& platform, AnimationState& state, int sample);

}  // namespace pp
