// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/pngencoder.h"

#include <QBuffer>
#include <QImageWriter>

#include <png.h>

#include <csetjmp>

namespace pp {

namespace {

void append(png_structp png, png_bytep data, png_size_t length) {
    auto* bytes = static_cast<QByteArray*>(png_get_io_ptr(png));
    bytes->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flush(png_structp) {}

// Writes the rows of an opaque 32-bit picture as 8-bit RGB. Nothing here needs destroying when
// libpng jumps back on an error: the bytes are the caller's.
bool writeRgb(const QImage& picture, QByteArray& bytes, const std::function<void()>& betweenRows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, append, flush);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A drawing is paper and lines: unfiltered rows at zlib's fastest level pack it as small as
    // the filters that suit photographs do, in half the time those take to choose per row.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    // A pixel of an RGB32 picture is the word 0xffRRGGBB.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    for (int y = 0; y < picture.height(); ++y) {
        if (betweenRows) {
            betweenRows();
        }
        png_write_row(png, const_cast<png_bytep>(picture.constScanLine(y)));
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

QByteArray encodePng(const QImage& picture, const std::function<void()>& betweenRows) {
    QByteArray bytes;
    if (picture.format() == QImage::Format_RGB32) {
        if (!writeRgb(picture, bytes, betweenRows)) {
            return {};
        }
        return bytes;
    }
    // Transparency, rarer in a drawing, as the toolkit writes it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(80);
    if (!writer.write(picture)) {
        return {};
    }
    return bytes;
}

}  // namespace pp
