// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/exportjob.h"

#include "animation/animationstate.h"
#include "animexport/exportformats.h"

#include <QCoreApplication>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::ExportJob)
};

}  // namespace

// Reads only the first cellCount frames, so frames must hold at least that many; a frame whose
// picture is null becomes one without a picture, whatever its source says.
QList<FrameToExport> framesToExport(const AnimationData& animation) {
    QList<FrameToExport> frames;
    frames.reserve(animation.cellCount);
    for (int i = 0; i < animation.cellCount; ++i) {
        const Frame& frame = animation.frames.at(i);
        frames.append(FrameToExport{!frame.picture.isNull(), frame.source});
    }
    return frames;
}

Result<ExportJob> exportJobFor(const QList<FrameToExport>& frames, const QString& outputPath,
                               int rate, bool loop) {
    // The path is checked before any frame, so a bad extension is reported even when frames are
    // also at fault.
    const std::optional<ExportFormat> format = exportFormatForPath(outputPath);
    if (!format) {
        return Error{ErrorCode::BadName,
                     Texts::tr("The file name must end in .gif, .webp, .mp4, .webm or .png."),
                     outputPath};
    }
    ExportJob job;
    job.outputPath = outputPath;
    job.format = *format;
    job.rate = rate;
    job.loop = loop;
    job.sources.reserve(frames.size());
    // The sources stay parallel to the frames, index for index; an empty source marks a frame
    // without a picture.
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (!frames[i].hasPicture) {
            job.sources.append(QString());
        } else if (frames[i].source.isEmpty()) {
            // The first picture without a file stops the whole job; the detail counts from 1, so
            // index 2 is reported as "Cell 3".
            return Error{ErrorCode::FileMissing, Texts::tr("A cell's picture file is not known."),
                         //: The number of the cell in the animation, from 1.
                         Texts::tr("Cell %1").arg(i + 1)};
        } else {
            job.sources.append(frames[i].source);
        }
    }
    return job;
}

}  // namespace pp
