// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every encoder shares with the export that runs it: the job, how it reports and is
// stopped, and the errors they all give in the same words.

#include "animexport/exportformats.h"
#include "formats/error.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QIODevice;

namespace pp {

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

}  // namespace pp
