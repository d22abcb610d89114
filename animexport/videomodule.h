// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program and its video module (parapara_videoencoder) share. The module holds
// everything that needs FFmpeg's libraries; it is loaded when a video is first saved, so that
// a start of the program, or a GIF or WebP export, loads none of them. Only this header is
// compiled into both: the module calls nothing of the program but through VideoHost.

#include "animexport/exportframes.h"
#include "animexport/exporttypes.h"
#include "formats/error.h"
#include "platform/taskrunner.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace pp {

// What the program lends the module: its own reading of the pictures and its own words for a
// cancelled export or a failed write, so that a video reads and fails as the other formats do,
// and the threads its pictures are made on ahead of the encoder (the program's background
// pool, whose owner joins them: the module starts none of its own). renderFrame is called from
// several threads at once.
class VideoHost {
public:
    virtual TaskRunner& workers() const = 0;
    virtual Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background,
                                       Transparency transparency) const = 0;
    virtual Error cancellation() const = 0;
    virtual Error writeFailure(int systemError, const QIODevice& device) const = 0;

protected:
    ~VideoHost() = default;
};

// MP4 (H.264, 4:2:0), WebM (VP9, transparency kept) or animated PNG (full colour,
// transparency kept), by FFmpeg's own encoders and containers; see videoencoder.h.
class VideoEncoder {
public:
    virtual Status write(const ExportJob& job, QSize frameSize, QIODevice& out,
                         const ExportControl& control, const VideoHost& host) const = 0;

protected:
    ~VideoEncoder() = default;
};

// The module's one exported function, by this name: its encoder, an object that lives as long
// as the module stays loaded. The number changes with any change of the two classes above, so
// that a module left from another build of the program is refused instead of called wrongly.
inline constexpr char kVideoModuleEntry[] = "parapara_video_encoder_v2";
using VideoModuleEntry = const VideoEncoder* (*)();

}  // namespace pp
