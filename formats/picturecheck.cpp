// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/picturecheck.h"

#include <QCoreApplication>

#include <cstdlib>
#include <limits>

namespace pp::formats {

namespace {

// The texts this file shows the user, translated under one context. They are made on the
// decoding threads, which may translate.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::PictureCheck)
};

class Bytes {
public:
    explicit Bytes(QByteArrayView b) : b_(b) {}
    qint64 size() const { return b_.size(); }
    int u8(qint64 at) const { return uchar(b_[at]); }
    int u16le(qint64 at) const { return u8(at) | (u8(at + 1) << 8); }
    int u16be(qint64 at) const { return (u8(at) << 8) | u8(at + 1); }
    quint32 u32le(qint64 at) const { return quint32(u16le(at)) | (quint32(u16le(at + 2)) << 16); }
    quint32 u32be(qint64 at) const { return (quint32(u16be(at)) << 16) | quint32(u16be(at + 2)); }
    bool tagAt(qint64 at, const char (&tag)[5]) const {
        return has(at, 4) && b_.sliced(at, 4) == QByteArrayView(tag, 4);
    }
    bool has(qint64 at, qint64 count) const {
        return at >= 0 && count >= 0 && at + count <= size();
    }

private:
    QByteArrayView b_;
};

QString cut() {
    return Texts::tr("The end of the file is missing");
}

QString missingBytes(qint64 actual) {
    // The file is never larger than the decoder's limit, far below the largest int.
    return Texts::tr("Not enough pixel data (only %n byte(s))", nullptr, int(actual));
}

// RLE4 and RLE8 pixel data: complete when it reaches its end-of-bitmap code or its last row.
std::optional<QString> checkBmpRle(const Bytes& b, qint64 pos, qint64 height, int bits) {
    qint64 row = 0;
    for (;;) {
        if (!b.has(pos, 2)) {
            return cut();
        }
        const int count = b.u8(pos);
        const int code = b.u8(pos + 1);
        pos += 2;
        if (count > 0) {
            continue;  // a run of one colour
        }
        if (code == 0) {  // end of line
            if (++row >= height) {
                return std::nullopt;
            }
        } else if (code == 1) {  // end of bitmap
            return std::nullopt;
        } else if (code == 2) {  // move right and down
            if (!b.has(pos, 2)) {
                return cut();
            }
            row += b.u8(pos + 1);
            pos += 2;
            if (row >= height) {
                return std::nullopt;
            }
        } else {  // `code` pixels stored one by one, padded to an even number of bytes
            qint64 length = bits == 8 ? code : (code + 1) / 2;
            length += length & 1;
            if (!b.has(pos, length)) {
                return cut();
            }
            pos += length;
        }
    }
}

std::optional<QString> checkBmp(const Bytes& b) {
    if (!b.has(0, 18)) {
        return Texts::tr("The header is incomplete");
    }
    const qint64 offset = b.u32le(10);
    const qint64 headerSize = b.u32le(14);
    qint64 width = 0;
    qint64 height = 0;
    int bits = 0;
    quint32 compression = 0;
    if (headerSize == 12) {  // the old core header with 16-bit sizes
        if (!b.has(14, 12)) {
            return Texts::tr("The header is incomplete");
        }
        width = b.u16le(18);
        height = b.u16le(20);
        bits = b.u16le(24);
    } else if (headerSize >= 20) {
        if (!b.has(14, std::min<qint64>(headerSize, 40))) {
            return Texts::tr("The header is incomplete");
        }
        width = qint32(b.u32le(18));
        height = std::abs(qint64(qint32(b.u32le(22))));
        bits = b.u16le(28);
        compression = b.u32le(30);
    } else {
        return std::nullopt;  // not a header we know; the decoder refuses it
    }
    if (width <= 0 || height <= 0 || bits <= 0) {
        return std::nullopt;
    }
    if (offset > b.size()) {
        return Texts::tr("The pixel data is missing");
    }
    switch (compression) {
        case 0:  // uncompressed
        case 3:  // uncompressed with colour masks
        case 6: {
            const qint64 rowBytes = (width * bits + 31) / 32 * 4;
            const qint64 available = b.size() - offset;
            if (height > available / rowBytes) {
                return missingBytes(available);
            }
            return std::nullopt;
        }
        case 1:
            return checkBmpRle(b, offset, height, 8);
        case 2:
            return checkBmpRle(b, offset, height, 4);
        default:
            return std::nullopt;
    }
}

// Skips a run of GIF data sub-blocks; false when the file ends inside it.
bool skipGifSubBlocks(const Bytes& b, qint64& pos) {
    for (;;) {
        if (!b.has(pos, 1)) {
            return false;
        }
        const int n = b.u8(pos++);
        if (n == 0) {
            return true;
        }
        pos += n;
    }
}

std::optional<QString> checkGif(const Bytes& b) {
    if (!b.has(0, 13)) {
        return Texts::tr("The header is incomplete");
    }
    qint64 pos = 13;
    const int flags = b.u8(10);
    if (flags & 0x80) {
        pos += 3 << ((flags & 7) + 1);
    }
    for (;;) {
        if (!b.has(pos, 1)) {
            return Texts::tr("The file ends before the first picture");
        }
        const int block = b.u8(pos);
        if (block == 0x21) {  // extension: label, then sub-blocks
            pos += 2;
            if (!skipGifSubBlocks(b, pos)) {
                return cut();
            }
        } else if (block == 0x2c) {  // the first frame: the only one shown
            if (!b.has(pos, 10)) {
                return cut();
            }
            const int imageFlags = b.u8(pos + 9);
            pos += 10;
            if (imageFlags & 0x80) {
                pos += 3 << ((imageFlags & 7) + 1);
            }
            pos += 1;  // LZW code size
            if (!skipGifSubBlocks(b, pos)) {
                return Texts::tr("The file ends within the first picture");
            }
            return std::nullopt;
        } else {
            return std::nullopt;  // the trailer or garbage: the decoder decides
        }
    }
}

// PNG: the chunks from the signature on, each whole, up to IEND. The decoder checks what the
// chunks hold (their checksums and the compressed pixels).
std::optional<QString> checkPng(const Bytes& b) {
    qint64 pos = 8;
    while (b.has(pos, 8)) {
        const quint32 length = b.u32be(pos);
        if (length > 0x7fffffffu) {
            return std::nullopt;  // not a chunk length at all: the decoder refuses it
        }
        if (!b.has(pos, 12 + qint64(length))) {
            return cut();
        }
        if (b.tagAt(pos + 4, "IEND")) {
            return std::nullopt;
        }
        pos += 12 + qint64(length);
    }
    return Texts::tr("The end of the image (IEND) is missing");
}

bool isRestartMarker(int m) {
    return m >= 0xd0 && m <= 0xd7;
}

std::optional<QString> checkJpeg(const Bytes& b) {
    if (!b.has(0, 2) || b.u8(0) != 0xff || b.u8(1) != 0xd8) {
        return std::nullopt;
    }
    qint64 pos = 2;
    for (;;) {
        // Up to the next marker; stray bytes between segments are tolerated, as decoders do.
        while (b.has(pos, 1) && b.u8(pos) != 0xff) {
            ++pos;
        }
        while (b.has(pos, 1) && b.u8(pos) == 0xff) {
            ++pos;
        }
        if (!b.has(pos, 1)) {
            return Texts::tr("The end marker (EOI) is missing");
        }
        const int marker = b.u8(pos++);
        if (marker == 0xd9) {
            return std::nullopt;
        }
        if (marker == 0xd8 || marker == 0x01 || isRestartMarker(marker)) {
            continue;  // markers without a length
        }
        if (!b.has(pos, 2)) {
            return cut();
        }
        const int length = b.u16be(pos);
        if (length < 2 || !b.has(pos, length)) {
            return cut();
        }
        pos += length;
        if (marker == 0xda) {
            // Entropy-coded data runs to the next marker that is neither a stuffed 0xFF nor a
            // restart marker.
            while (b.has(pos, 2) &&
                   !(b.u8(pos) == 0xff && b.u8(pos + 1) != 0 && !isRestartMarker(b.u8(pos + 1)))) {
                ++pos;
            }
            if (!b.has(pos, 2)) {
                return Texts::tr("The file ends within the image data");
            }
        }
    }
}

QSize bmpSize(const Bytes& b) {
    if (!b.has(0, 26)) {
        return {};
    }
    const qint64 headerSize = b.u32le(14);
    if (headerSize == 12) {
        return QSize(b.u16le(18), b.u16le(20));
    }
    const qint32 width = qint32(b.u32le(18));
    const qint32 height = qint32(b.u32le(22));
    if (width <= 0 || height == 0 || height == std::numeric_limits<qint32>::min()) {
        return {};
    }
    return QSize(width, std::abs(height));
}

QSize gifSize(const Bytes& b) {
    if (!b.has(0, 13)) {
        return {};
    }
    QSize size(b.u16le(6), b.u16le(8));
    qint64 pos = 13;
    const int flags = b.u8(10);
    if (flags & 0x80) {
        pos += 3 << ((flags & 7) + 1);
    }
    while (b.has(pos, 1) && b.u8(pos) == 0x21) {
        pos += 2;
        if (!skipGifSubBlocks(b, pos)) {
            return size;
        }
    }
    if (b.has(pos, 10) && b.u8(pos) == 0x2c) {
        size = size.expandedTo(
            QSize(b.u16le(pos + 1) + b.u16le(pos + 5), b.u16le(pos + 3) + b.u16le(pos + 7)));
    }
    return size;
}

// The first chunk of every PNG is IHDR: width and height, big-endian, at most 2^31 - 1.
QSize pngSize(const Bytes& b) {
    if (!b.has(0, 24) || !b.tagAt(12, "IHDR")) {
        return {};
    }
    const quint32 width = b.u32be(16);
    const quint32 height = b.u32be(20);
    if (width == 0 || height == 0 || width > 0x7fffffffu || height > 0x7fffffffu) {
        return {};
    }
    return QSize(int(width), int(height));
}

QSize jpegSize(const Bytes& b) {
    if (!b.has(0, 2) || b.u8(0) != 0xff || b.u8(1) != 0xd8) {
        return {};
    }
    qint64 pos = 2;
    while (b.has(pos, 4) && b.u8(pos) == 0xff) {
        const int marker = b.u8(pos + 1);
        if (marker == 0xff) {
            ++pos;
            continue;
        }
        const int length = b.u16be(pos + 2);
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && b.has(pos + 4, 5)) {
            return QSize(b.u16be(pos + 7), b.u16be(pos + 5));
        }
        if (length < 2) {
            return {};
        }
        pos += 2 + length;
    }
    return {};
}

}  // namespace

QSize declaredSize(QByteArrayView bytes, const QByteArray& format) {
    const Bytes b(bytes);
    if (format == "bmp") {
        return bmpSize(b);
    }
    if (format == "gif") {
        return gifSize(b);
    }
    if (format == "jpeg" || format == "jpg") {
        return jpegSize(b);
    }
    if (format == "png") {
        return pngSize(b);
    }
    return {};
}

std::optional<QString> findTruncation(QByteArrayView bytes, const QByteArray& format) {
    const Bytes b(bytes);
    if (format == "bmp") {
        return checkBmp(b);
    }
    if (format == "gif") {
        return checkGif(b);
    }
    if (format == "jpeg" || format == "jpg") {
        return checkJpeg(b);
    }
    if (format == "png") {
        return checkPng(b);
    }
    return std::nullopt;
}

}  // namespace pp::formats
