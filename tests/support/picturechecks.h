// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/fixtures/picturefixtures.h"

#include <QImage>
#include <QList>
#include <QString>

namespace pp::test {

// Where a picture differs from the colours expected at given points by more than the
// tolerance (per channel), empty when it matches.
QString colourMismatch(const QImage& image, const QList<fixtures::ExpectedColour>& expected,
                       int tolerance);
// The sentence the program names each problem of a refused picture with.
QString problemMessage(fixtures::Problem problem);

}  // namespace pp::test
