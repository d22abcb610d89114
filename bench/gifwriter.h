// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

namespace pp::bench {

// A GIF89a file of the picture reduced to at most 256 colours. Qt reads GIF but does not
// write it, and the benchmarks need GIF cells of their own making.
QByteArray encodeGif(const QImage& picture);

}  // namespace pp::bench
