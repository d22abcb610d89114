// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exportformats.h"
#include "formats/error.h"
#include "platform/workahead.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <optional>

namespace pp {

struct ExportControl;

// A picture's size brought within the longest-side limit, proportions kept.
QSize cappedFrameSize(QSize pictureSize, int maxSide = kMaxExportSide);

// The frame size of an export whose first picture is this file: the file's own picture size
// (upright, as shown), within the limit.
Result<QSize> exportFrameSize(const QString& firstPicture, int maxSide = kMaxExportSide);

// Whether a frame keeps the transparent parts of its picture (formats with an alpha channel)
// or shows the empty area's colour through them, as the picture area does.
enum class Transparency { Flatten, Keep };

// One frame as the picture area shows it: the picture stretched to `size` over the empty
// area's colour (which transparent parts let through), or the empty area alone for a cell
// without a picture (empty path). RGBX8888, fully opaque; with Transparency::Keep a picture
// with an alpha channel comes as it is, RGBA8888 (not premultiplied).
Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background,
                           Transparency transparency = Transparency::Flatten);

// Whether two frames of one export show the same pixels.
bool sameFrame(const QImage& a, const QImage& b);

// The frames of an animation in order, each read again from its file as it is needed. A few
// frames ahead are decoded on `workers` while the caller encodes the current one, so at most
// `readAhead` + 1 frames are ever held (by default two a thread of the workers). A cell with the
// same file as the one before it is not read again.
class FrameReader {
public:
    FrameReader(TaskRunner& workers, QStringList sources, QSize size, QColor background,
                Transparency transparency = Transparency::Flatten, int readAhead = 0);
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
    Transparency transparency_;
    int scheduled_ = 0;
    int taken_ = 0;
    // Nothing for a cell that repeats the file of the cell before it.
    WorkAhead<std::optional<QImage>> ahead_;
    std::optional<Result<QImage>> last_;
};

// A frame and the number of cells in a row that show it: a hold, or the same picture loaded
// into neighbouring cells, becomes one frame shown for as long as all of them.
struct HeldFrame {
    QImage image;
    int first = 0;   // the first cell that shows it
    int length = 1;  // how many cells show it
};

// The frames of a FrameReader with neighbouring identical frames joined. Keeps one frame read
// ahead, to see where a hold ends.
class HeldFrames {
public:
    explicit HeldFrames(FrameReader& frames) : frames_(frames) {}

    bool atEnd() const { return !ahead_ && read_ == frames_.count(); }
    // The next run of identical frames; call only while !atEnd().
    Result<HeldFrame> next(const ExportControl& control);
    // Hands every run left to `each` in order (a Status from each), until a read or `each`
    // fails.
    template <class Each>
    Status forEach(const ExportControl& control, Each each) {
        while (!atEnd()) {
            Result<HeldFrame> frame = next(control);
            if (!frame.ok()) {
                return frame.error();
            }
            if (const Status done = each(frame.value()); !done.ok()) {
                return done;
            }
        }
        return Status::success();
    }

private:
    FrameReader& frames_;
    int read_ = 0;
    std::optional<QImage> ahead_;
};

}  // namespace pp
