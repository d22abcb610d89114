// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "formats/error.h"

#include <QSize>

class QIODevice;

namespace pp {

class VideoHost;

// Inside the video module only (see videomodule.h), with FFmpeg's libraries.

// MP4 (H.264, 4:2:0), WebM (VP9, transparency kept) or animated PNG (full colour,
// transparency kept), by FFmpeg's own encoders and containers. Every cell is one frame at the
// animation's constant rate: frame k starts at k / rate seconds. A video's odd width or height
// is made even with one more column or row of the picture's edge.
Status writeVideo(const ExportJob& job, QSize frameSize, QIODevice& out,
                  const ExportControl& control, const VideoHost& host);

// The size of a video's frames for pictures of `frameSize`: even both ways, as 4:2:0 needs.
QSize videoFrameSize(ExportFormat format, QSize frameSize);

}  // namespace pp
