// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/picturechecks.h"

#include <QColor>

#include <algorithm>
#include <cstdlib>

namespace pp::test {

QString colourMismatch(const QImage& image, const QList<fixtures::ExpectedColour>& expected,
                       int tolerance) {
    for (const fixtures::ExpectedColour& e : expected) {
        // The expected point is a fraction of the picture's size, truncated: (0.5, 0.25) on a
        // 200×100 picture is the pixel (100, 25).
        const QPoint at(int(e.at.x() * image.width()), int(e.at.y() * image.height()));
        const QColor got = image.pixelColor(at);
        // The largest of the three channel differences; alpha is not compared. Got (10,200,30)
        // against (12,190,30) gives 10.
        const int diff = std::max({std::abs(got.red() - e.colour.red()),
                                   std::abs(got.green() - e.colour.green()),
                                   std::abs(got.blue() - e.colour.blue())});
        // Only the first point that differs is reported; later points are not looked at.
        if (diff > tolerance) {
            return QStringLiteral("at %1,%2: got %3, want %4")
                .arg(at.x())
                .arg(at.y())
                .arg(got.name(), e.colour.name());
        }
    }
    return {};
}

QString problemMessage(fixtures::Problem problem) {
    switch (problem) {
        case fixtures::Problem::Empty:
            return QStringLiteral("画像ファイルが空です（0 バイト）。");
        case fixtures::Problem::NotAPicture:
            return QStringLiteral("BMP・GIF・JPEG・PNG の画像として読み込めませんでした。");
        case fixtures::Problem::Truncated:
            return QStringLiteral("画像ファイルが途中で切れているため読み込めませんでした。");
        case fixtures::Problem::TooLarge:
            return QStringLiteral("画像が大きすぎるため読み込めませんでした。");
        case fixtures::Problem::Broken:
            return QStringLiteral("画像が壊れているため読み込めませんでした。");
    }
    // Reached only for a value outside the listed enumerators, which gets an empty text.
    return {};
}

}  // namespace pp::test
