// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "formats/error.h"

#include <QList>
#include <QString>

namespace pp {

struct AnimationData;

// One frame as the export sees it: whether it shows a picture, and the file to read it from.
struct FrameToExport {
    bool hasPicture = true;
    QString source;  // absolute; empty when the picture was made without a file
};

// The frames of the animation on screen, up to its count.
QList<FrameToExport> framesToExport(const AnimationData& animation);

// The export of `frames` to `outputPath`, whose extension names the format. A frame without a
// picture shows the empty area; one with a picture is read again from its file, so a picture
// whose file is not known is refused, and so is a name of no format the export writes.
Result<ExportJob> exportJobFor(const QList<FrameToExport>& frames, const QString& outputPath,
                               int rate, bool loop);

}  // namespace pp
