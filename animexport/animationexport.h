// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exportformats.h"
#include "formats/error.h"

#include <QColor>
#include <QIODevice>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>

namespace pp {

class TaskRunner;
class VideoModule;

// What an export writes: one frame per cell, in order.
struct ExportJob {
    QString outputPath;
    ExportFormat format = ExportFormat::Gif;
    // The picture file of each cell, absolute; an empty entry is a cell without a picture.
    QStringList sources;
    int rate = 1;  // frames per second
    bool loop = false;
    // What the picture area shows where there is no picture.
    QColor background = QColor(0xef, 0xef, 0xef);
};

// How the encoder reports and is stopped. Both are used from the thread that runs the export.
struct ExportControl {
    // Steps done of the total; the total stays the same for one export.
    std::function<void(int done, int total)> progress;
    const std::atomic<bool>* cancelled = nullptr;

    bool isCancelled() const { return cancelled != nullptr && cancelled->load(); }
    void report(int done, int total) const {
        if (progress) {
            progress(done, total);
        }
    }
};

// The error of an export that was cancelled; nothing is written then.
bool isCancellation(const Error& error);
Error cancellationError();

// A write of the encoders that failed with this error number (errno, taken at once: the
// toolkit keeps only a text, which the next write replaces); the device's own words when the
// system left none. The export adds the file's name.
Error writeFailure(int systemError, const QIODevice& device);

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
