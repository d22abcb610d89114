// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/fuzzchecks.h"

#include "formats/keptanimation.h"
#include "formats/listfiles.h"
#include "platform/picturedecoder.h"

#include <QBuffer>
#include <QtEndian>

namespace pp::fuzz {

namespace {

// The frame slot at 96 dots per inch: 3975 x 2535 twips less its border.
const PictureTarget kSlot{QSize(263, 167), 1.0};

// A refused input is acceptable only when it carries the expected code and a non-empty message.
QString checkError(const Error& error, ErrorCode expected) {
    if (error.code != expected) {
        return QStringLiteral("unexpected error code %1").arg(int(error.code));
    }
    if (error.message.isEmpty()) {
        return QStringLiteral("an error without a message");
    }
    return {};
}

}  // namespace

// Any refusal must be a list-file error. A list that is accepted must survive a full
// write-then-read cycle unchanged.
QString checkFavourites(QByteArrayView bytes) {
    Result<QStringList> paths = formats::readFavourites(bytes.toByteArray());
    if (!paths.ok()) {
        return checkError(paths.error(), ErrorCode::BadListFile);
    }
    // A list read must register again and read back as the same paths.
    Result<QByteArray> written = formats::writeFavourites(paths.value());
    if (!written.ok()) {
        return QStringLiteral("a list that was read cannot be written: ") + written.error().message;
    }
    Result<QStringList> again = formats::readFavourites(written.value());
    if (!again.ok() || again.value() != paths.value()) {
        return QStringLiteral("the paths change when written and read again");
    }
    return {};
}

// The rate must fit in 16 bits, from -32768 to 32767; a rate of 40000, for example, is reported.
// The rate and the names must then come back unchanged after writing and reading again.
QString checkPackageList(QByteArrayView bytes) {
    Result<formats::PackageList> list = formats::readPackageList(bytes.toByteArray());
    if (!list.ok()) {
        return checkError(list.error(), ErrorCode::BadListFile);
    }
    const int rate = list.value().rate;
    if (rate < -32768 || rate > 32767) {
        return QStringLiteral("a rate outside 16 bits: %1").arg(rate);
    }
    Result<QByteArray> written = formats::writePackageList(rate, list.value().names);
    if (!written.ok()) {
        return QStringLiteral("a list that was read cannot be written: ") + written.error().message;
    }
    Result<formats::PackageList> again = formats::readPackageList(written.value());
    if (!again.ok() || again.value().rate != rate || again.value().names != list.value().names) {
        return QStringLiteral("the list changes when written and read again");
    }
    return {};
}

namespace {

// A refusal must be a list-file error. An accepted animation is written and read again, and the
// result must equal the first reading.
QString checkKeptFile(QByteArrayView bytes) {
    const Result<formats::KeptAnimation> kept = formats::readKeptAnimation(bytes);
    if (!kept.ok()) {
        return checkError(kept.error(), ErrorCode::BadListFile);
    }
    const Result<formats::KeptAnimation> again =
        formats::readKeptAnimation(formats::writeKeptAnimation(kept.value()));
    if (!again.ok() || !(again.value() == kept.value())) {
        return QStringLiteral("the kept animation changes when written and read again");
    }
    return {};
}

}  // namespace

// Tries the bytes first as a whole file, then as the body behind a header made to match them. That
// header is the 8-byte mark followed by three little-endian words: the version, the body's length
// and its CRC-32. A 5-byte body, for example, gets the length word 05 00 00 00.
QString checkKeptAnimation(QByteArrayView bytes) {
    if (QString problem = checkKeptFile(bytes); !problem.isEmpty()) {
        return problem;
    }
    QByteArray file("PPKEPT\r\n");
    char word[4];
    for (const quint32 v : {formats::kKeptVersion, quint32(bytes.size()), formats::crc32(bytes)}) {
        qToLittleEndian(v, word);
        file.append(word, 4);
    }
    file.append(bytes.data(), bytes.size());
    return checkKeptFile(file);
}

QString checkPicture(QByteArrayView bytes) {
    // The buffer reads from this copy, which lives until the function returns.
    QByteArray copy = bytes.toByteArray();
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The decoder is told a BMP name. Any error must carry a message and a detail that begins with
    // that name.
    const QString name = QStringLiteral("fuzz.bmp");
    Result<QImage> picture = decodePicture(buffer, name, kSlot);
    if (!picture.ok()) {
        if (picture.error().message.isEmpty() || !picture.error().detail.startsWith(name)) {
            return QStringLiteral("an error that does not name the file");
        }
        return {};
    }
    const QImage& image = picture.value();
    // A decoded picture must have exactly the slot's 263 x 167 pixels, in one of two formats.
    if (image.size() != kSlot.devicePixels) {
        return QStringLiteral("a picture of %1 x %2, not the slot's size")
            .arg(image.width())
            .arg(image.height());
    }
    if (image.format() != QImage::Format_RGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        return QStringLiteral("a picture in format %1").arg(int(image.format()));
    }
    return {};
}

}  // namespace pp::fuzz
