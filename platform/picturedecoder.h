// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QIODevice>
#include <QImage>

namespace pp {

// Decodes BMP, GIF (first frame), JPEG and PNG, whatever the file name says, and scales the picture
// once to the target so that a large photo costs no more than the area that shows it. JPEG is
// decoded at reduced size straight away. Pictures too large to decode safely are refused.
// A JPEG decoded at the size and format of `buffer` (a picture no longer needed, held nowhere
// else) is written into its memory instead of new memory.
Result<QImage> decodePicture(QIODevice& device, const QString& nameForMessages,
                             const PictureTarget& target, QImage buffer = QImage());
// A picture already decoded, brought to the target as a decode would bring it: the same size,
// scaling and format, so that a drawing shown from memory looks as it will when read again.
QImage scaleToTarget(const QImage& picture, const PictureTarget& target);
// The size scaleToTarget brings a picture of `size` to.
QSize targetSize(QSize size, const PictureTarget& target);
Result<QImage> decodePictureFile(const QString& absolutePath, const PictureTarget& target,
                                 QImage buffer = QImage());

}  // namespace pp
