// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <optional>

namespace pp::formats {

// Whether a BMP, GIF, JPEG or PNG file stops before the end of the picture it describes, and if so
// why (in a few words for the message). The toolkit's decoders accept such files and fill what
// is missing with whatever they like; the program refuses them instead of showing half a
// picture. `format` is the toolkit's name for the format ("bmp", "gif", "jpeg", "png"). For GIF
// only the first frame counts, as it is the only one shown.
std::optional<QString> findTruncation(QByteArrayView bytes, const QByteArray& format);

// The picture size a BMP, GIF, JPEG or PNG header declares (for GIF the larger of the screen and
// the first frame), read without the toolkit, which refuses to say for very large pictures. Empty
// when the header does not give one.
QSize declaredSize(QByteArrayView bytes, const QByteArray& format);

}  // namespace pp::formats
