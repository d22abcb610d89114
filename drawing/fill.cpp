// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/fill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace pp {

namespace {

// The mark of each pixel: not reached, inside the filled area, or in the one-pixel ring around it.
enum : std::uint8_t { kOutside = 0, kArea = 1, kEdge = 2 };

// One row's run of area pixels; first and last are both inclusive.
struct Span {
    int y;
    int first;
    int last;
};

// Each of the four channels may differ by up to kTolerance. With 64, white (255) and a grey of 191
// are similar, but a grey of 190 is not.
bool similar(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= Fill::kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= Fill::kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Fill::kTolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= Fill::kTolerance;
}

// An edge pixel with the fill laid under it.
QRgb underLine(QRgb pixel, QRgb paper, QRgb fill) {
    // Paper with an alpha under 128 counts as transparent.
    if (qAlpha(paper) < 128) {
        // On transparent paper the line lies over the fill.
        const int a = qAlpha(pixel);
        // The line's colour is weighted by its alpha over the fill's. For example, alpha 128, line
        // red 0 and fill red 255 give (0 + 255 * 127) / 255 = 127. The result is opaque.
        const auto over = [a](int line, int under) { return (line * a + under * (255 - a)) / 255; };
        return qRgb(over(qRed(pixel), qRed(fill)), over(qGreen(pixel), qGreen(fill)),
                    over(qBlue(pixel), qBlue(fill)));
    }
    // The part of each channel the paper gave is given by the fill instead.
    const auto share = [](int value, int paperValue, int fillValue) {
        // A channel the paper has none of gives no ratio: zero stays zero, and any other value
        // takes the fill's.
        if (paperValue == 0) {
            return value == 0 ? 0 : fillValue;
        }
        // Scales by the fill over the paper. With paper 255, fill 100 and an edge value of 200,
        // the result is 200 * 100 / 255 = 78. It is capped at 255 when the fill is brighter than
        // the paper.
        return std::min(255, value * fillValue / paperValue);
    };
    return qRgba(share(qRed(pixel), qRed(paper), qRed(fill)),
                 share(qGreen(pixel), qGreen(paper), qGreen(fill)),
                 share(qBlue(pixel), qBlue(paper), qBlue(fill)), qAlpha(pixel));
}

}  // namespace

QRect fillArea(QImage& drawing, QPoint seed, QRgb colour) {
    // A seed outside the picture changes nothing and answers an empty rectangle.
    if (!drawing.rect().contains(seed)) {
        return {};
    }
    if (drawing.format() != QImage::Format_RGB32 && drawing.format() != QImage::Format_ARGB32) {
        // Any other format is converted first so that rows can be read as QRgb; this replaces the
        // caller's image.
        drawing = drawable(drawing);
    }
    const int w = drawing.width();
    const int h = drawing.height();
    const auto row = [&drawing](int y) { return reinterpret_cast<QRgb*>(drawing.scanLine(y)); };
    const auto constRow = [&drawing](int y) {
        return reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
    };
    // The colour under the seed is what the area is matched against, and the paper the edge blend
    // takes out.
    const QRgb paper = constRow(seed.y())[seed.x()];
    std::vector<std::uint8_t> mark(std::size_t(w) * std::size_t(h), kOutside);
    const auto at = [w](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
    // A pixel joins when it is still unmarked and similar to the seed's colour. Marking a span
    // stops its pixels joining again, which is what ends the search.
    const auto joins = [&](int x, int y) {
        return mark[at(x, y)] == kOutside && similar(constRow(y)[x], paper);
    };

    // Span by span: each run of the area along a row, then the runs it touches above and below.
    std::vector<Span> spans;
    // An explicit stack of points to grow from, so a large area does not deepen the call stack.
    std::vector<QPoint> todo{seed};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // A point queued twice, or covered since by another span, is skipped.
        if (!joins(p.x(), p.y())) {
            continue;
        }
        int first = p.x();
        int last = p.x();
        while (first > 0 && joins(first - 1, p.y())) {
            --first;
        }
        while (last < w - 1 && joins(last + 1, p.y())) {
            ++last;
        }
        std::fill(mark.begin() + std::ptrdiff_t(at(first, p.y())),
                  mark.begin() + std::ptrdiff_t(at(last, p.y())) + 1, kArea);
        spans.push_back({p.y(), first, last});
        // Only the first pixel of each joining run above and below is queued; the span grown from
        // it covers the rest of that run.
        for (const int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= h) {
                continue;
            }
            bool inRun = false;
            for (int x = first; x <= last; ++x) {
                const bool j = joins(x, y);
                if (j && !inRun) {
                    todo.emplace_back(x, y);
                }
                inRun = j;
            }
        }
    }

    // The edge: every pixel next to the area (diagonals too) that is not in it.
    QRect changed;
    // The 3 by 3 neighbourhood of each span is marked, except pixels already in the area. changed
    // grows to cover every span with its ring, clipped to the picture.
    for (const Span& s : spans) {
        const int first = std::max(s.first - 1, 0);
        const int last = std::min(s.last + 1, w - 1);
        for (int y = std::max(s.y - 1, 0); y <= std::min(s.y + 1, h - 1); ++y) {
            std::uint8_t* m = &mark[at(0, y)];
            for (int x = first; x <= last; ++x) {
                if (m[x] == kOutside) {
                    m[x] = kEdge;
                }
            }
        }
        changed |=
            QRect(QPoint(first, std::max(s.y - 1, 0)), QPoint(last, std::min(s.y + 1, h - 1)));
    }

    // The fill is made opaque whatever alpha the colour carried.
    const QRgb filled = colour | 0xff000000u;
    // Only the changed rectangle is walked; pixels still marked kOutside in it keep their colour.
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        QRgb* pixels = row(y);
        const std::uint8_t* m = &mark[at(0, y)];
        for (int x = changed.left(); x <= changed.right(); ++x) {
            if (m[x] == kArea) {
                pixels[x] = filled;
            } else if (m[x] == kEdge) {
                pixels[x] = underLine(pixels[x], paper, filled);
            }
        }
    }
    return changed;
}

QRect Fill::press(QImage& drawing, const PointerSample& sample) {
    const QPoint seed(int(std::floor(sample.position.x())), int(std::floor(sample.position.y())));
    return fillArea(drawing, seed, colour_);
}

}  // namespace pp
