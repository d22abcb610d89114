// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "formats/error.h"

#include <QSize>

class QIODevice;

namespace pp {

class TaskRunner;

// An animated GIF: one palette for the whole animation (two passes over the frames: the
// colours of all of them, then each frame mapped to that palette with dithering), each frame
// after the first storing only the rectangle that changed.
Status writeGif(const ExportJob& job, QSize frameSize, QIODevice& out, const ExportControl& control,
                TaskRunner& workers);

}  // namespace pp
