// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/bmprle.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace pp::formats {

namespace {

quint32 u32le(QByteArrayView b, qsizetype at) {
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8) |
           (quint32(uchar(b[at + 2])) << 16) | (quint32(uchar(b[at + 3])) << 24);
}

void put16(QByteArray& out, quint32 v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

std::optional<QByteArray> expandRleBmp(QByteArrayView b) {
    // 54 bytes hold the 14-byte file header and the 40-byte info header.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        return std::nullopt;
    }
    // The info header's size is at 14, the bit count at 28 and the compression at 30. Only
    // compression 1 with 8 bits (RLE8) and compression 2 with 4 bits (RLE4) are expanded.
    const qint64 headerSize = u32le(b, 14);
    const quint32 compression = u32le(b, 30);
    const int bits = uchar(b[28]) | (uchar(b[29]) << 8);
    if (headerSize < 40 || !((compression == 1 && bits == 8) || (compression == 2 && bits == 4))) {
        return std::nullopt;
    }
    // Read as signed 32-bit values: a negative height means the rows are stored top down.
    const qint64 width = qint32(u32le(b, 18));
    const qint64 signedHeight = qint32(u32le(b, 22));
    const qint64 height = std::abs(signedHeight);
    if (width <= 0 || height <= 0 || width * height > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    const bool bottomUp = signedHeight > 0;
    const qint64 offset = u32le(b, 10);

    // The palette sits between the header and the pixels.
    const qint64 paletteStart = 14 + headerSize;
    // The colours-used field is at 46. Zero, or more than the bit depth allows, means the full
    // 2^bits colours.
    qint64 colours = u32le(b, 46);
    if (colours == 0 || colours > (1 << bits)) {
        colours = 1 << bits;
    }
    // The count is then limited to the whole 4-byte entries lying between the palette and the
    // pixels. For example, an offset of 1078 with a 40-byte header gives (1078 - 54) / 4 = 256.
    colours =
        std::clamp<qint64>((std::min<qint64>(offset, b.size()) - paletteStart) / 4, 0, colours);

    // Rows as stored: row 0 is the first the stream fills.
    const qint64 rowBytes = (width + 3) / 4 * 4;
    QByteArray pixels(rowBytes * height, '\0');
    qint64 x = 0;
    qint64 row = 0;
    // Writes one index and moves right; indices past the row or the picture are dropped, but x
    // still advances.
    auto put = [&](int index) {
        if (x < width && row < height) {
            pixels[row * rowBytes + x] = char(index);
        }
        ++x;
    };
    qint64 pos = offset;
    // Whether n more bytes lie between pos and the end of the data.
    const auto has = [&](qint64 n) { return pos >= 0 && pos + n <= b.size(); };
    while (row < height && has(2)) {
        const int count = uchar(b[pos]);
        const int code = uchar(b[pos + 1]);
        pos += 2;
        // An encoded run repeats one value count times; in RLE4 the code's two nibbles alternate,
        // high nibble first. The run stops at the row's end.
        if (count > 0) {
            for (int i = 0; i < count && x < width; ++i) {
                put(bits == 8 ? code : (i % 2 == 0 ? code >> 4 : code & 0x0f));
            }
        } else if (code == 0) {
            // Escape 0 ends the line, escape 1 ends the picture, and escape 2 is a delta.
            x = 0;
            ++row;
        } else if (code == 1) {
            break;
        } else if (code == 2) {
            if (!has(2)) {
                break;
            }
            // The delta moves right and down by the next two bytes; the pixels it skips keep index
            // 0.
            x += uchar(b[pos]);
            row += uchar(b[pos + 1]);
            pos += 2;
        } else {
            // An absolute run of `code` pixels takes code bytes in RLE8, or half as many rounded
            // up in RLE4, padded to an even count. For example, RLE4 with code 5 reads 3 bytes
            // plus one pad, 4 in all.
            qint64 length = bits == 8 ? code : (code + 1) / 2;
            length += length & 1;
            if (!has(length)) {
                break;
            }
            for (int i = 0; i < code; ++i) {
                const int byte = uchar(b[pos + (bits == 8 ? i : i / 2)]);
                put(bits == 8 ? byte : (i % 2 == 0 ? byte >> 4 : byte & 0x0f));
            }
            pos += length;
        }
    }

    // The output has a 40-byte info header, 8 bits, no compression and 256 palette entries. The
    // height keeps its sign so the rows stay in their stored order.
    QByteArray out("BM");
    const quint32 dataOffset = 14 + 40 + 256 * 4;
    put32(out, quint32(dataOffset + pixels.size()));
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(bottomUp ? height : -height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, quint32(pixels.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (qint64 i = 0; i < 256; ++i) {
        // Each known entry keeps its first three bytes with a zero fourth; entries beyond the
        // palette are all zero.
        if (i < colours) {
            out.append(b.sliced(paletteStart + 4 * i, 3).toByteArray()).append('\0');
        } else {
            out.append(QByteArray(4, '\0'));
        }
    }
    out.append(pixels);
    return out;
}

}  // namespace pp::formats
