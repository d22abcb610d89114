// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error.h"
#include "platform.h"

#include <QIODevice>
#include <QImage>

namespace pp {

// Decodes BMP, GIF (first frame), JPEG and PNG, whatever the file name says, and scales the picture
// once to the target so that a large photo costs no more than the area that shows it. JPEG is
// decoded at reduced size straight away. Pictures too large to decode safely are refused.
Result<QImage> decodePicture(QIODevice& device, const QString& nameForMessages,
                             const PictureTarget& target);
Result<QImage> decodePictureFile(const QString& absolutePath, const PictureTarget& target);

}  // namespace pp
