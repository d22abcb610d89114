// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "formats/error.h"

#include <QSize>

namespace pp {

class TaskRunner;
class VideoModule;

// Everything that can be refused before the file is touched: no cells, a bad rate, a cell whose
// picture file is gone. Gives the frame size.
Result<QSize> prepareExport(const ExportJob& job);

// Writes the animation on the calling thread, its frames read, and for a GIF mapped to the
// palette, a few ahead on `workers` (the background pool; never one of its threads that calls).
// The file is replaced only when the new one is complete: a failure or a cancellation leaves an
// earlier file of that name as it was. MP4, WebM and animated PNG are written by the video
// module, loaded at the first of them (the program's own, VideoModule::installed(), unless
// another is given); when it cannot be loaded, nothing is written.
Status exportAnimation(const ExportJob& job, TaskRunner& workers,
                       const ExportControl& control = {});
Status exportAnimation(const ExportJob& job, TaskRunner& workers, const ExportControl& control,
                       VideoModule& videos);

}  // namespace pp
