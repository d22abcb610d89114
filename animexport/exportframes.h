// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error.h"

#include <QColor>
#include <QFuture>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <deque>

namespace pp {

struct ExportControl;

// Longest side of an exported frame: larger pictures are scaled down keeping their proportions.
inline constexpr int kMaxExportSide = 1280;

// A picture's size brought within the longest-side limit, proportions kept.
QSize cappedFrameSize(QSize pictureSize);

// The frame size of an export whose first picture is this file: the file's own picture size
// (upright, as shown), within the limit.
Result<QSize> exportFrameSize(const QString& firstPicture);

// One frame as the picture area shows it: the picture stretched to `size` over the empty
// area's colour (which transparent parts let through), or the empty area alone for a cell
// without a picture (empty path). Always RGBA8888, fully opaque.
Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background);

// The frames of an animation in order, each read again from its file as it is needed. A few
// frames ahead are decoded on the other cores while the caller encodes the current one, so at
// most `readAhead` + 1 frames are ever held.
class FrameReader {
public:
    FrameReader(QStringList sources, QSize size, QColor background, int readAhead = 0);
    ~FrameReader();
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;

    int count() const { return int(sources_.size()); }
    // The next frame; call at most count() times.
    Result<QImage> next();
    // The same, or the cancellation error once the export was cancelled.
    Result<QImage> next(const ExportControl& control);

private:
    void schedule();

    QStringList sources_;
    QSize size_;
    QColor background_;
    int readAhead_;
    int scheduled_ = 0;
    std::deque<QFuture<Result<QImage>>> pending_;
};

}  // namespace pp
