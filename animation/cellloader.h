// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QImage>
#include <QList>
#include <QStringList>

namespace pp {

// Decodes every picture of a list before anything is changed, so a list that cannot be read
// whole leaves the animation as it was. The pictures are decoded on the platform's decoding
// workers (Platform::decodeWorkers) and on the calling thread beside them, each distinct file
// once, straight to the target size; the caller still waits for all of them, so its click
// handler ends before the next event. An empty path gives an empty picture. On failure the
// error is that of the first failing path in list order.
Result<QList<QImage>> decodePictures(const Platform& platform, const QStringList& paths,
                                     const PictureTarget& target);

// The paths of a list made absolute, as the slots record where their pictures came from; an
// empty path stays empty.
QStringList resolvePaths(const Platform& platform, const QStringList& paths);

}  // namespace pp
