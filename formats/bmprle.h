// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace pp::formats {

// Expands an RLE4 or RLE8 BMP into an uncompressed 8-bit BMP with a full 256-colour palette,
// so the toolkit's decoder never runs on compressed data. The toolkit leaves the pixels that a
// run-length stream skips (with "move" codes or an early end) uninitialised and then looks
// them up in a palette that may be shorter than their values: a picture of random colours at
// best, a crash at worst. Here every pixel starts as palette entry 0, as the format intends.
// Gives nothing for other BMPs. Call it on files checked for truncation and size: the stream is
// read only as far as it goes.
std::optional<QByteArray> expandRleBmp(QByteArrayView bmp);

}  // namespace pp::formats
