// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/picturedecoder.h"

#include "formats/bmprle.h"
#include "formats/picturecheck.h"
#include "platform/picturefit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context. Pictures are decoded on
// worker threads, which may translate.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::PictureDecoder)
};

// Largest picture we agree to decode at full size, in megabytes of pixels. JPEG is exempt as it
// decodes at reduced size; a 20000 x 20000 BMP would need 1.6 GB and is refused.
constexpr int kAllocationLimitMb = 256;
// Largest picture file we read into memory; no picture the decoder accepts is larger.
constexpr qint64 kFileLimitBytes = qint64(kAllocationLimitMb) * 1024 * 1024;

Error pictureError(ErrorCode code, const QString& message, const QString& name,
                   const QString& reason = {}) {
    QString detail = QDir::toNativeSeparators(name);
    if (!reason.isEmpty()) {
        detail += u'\n' + reason;
    }
    return Error{code, message, detail};
}

// The whole file: the checks below look at its end before the decoder starts. Never more than
// the limit is read, and nothing of that size is allocated up front.
Result<QByteArray> readAllBounded(QIODevice& device, const QString& name) {
    const auto tooLarge = [&name](const QString& reason) {
        return pictureError(ErrorCode::PictureTooLarge,
                            Texts::tr("The picture file is too large to load."), name, reason);
    };
    QByteArray bytes;
    if (!device.isSequential()) {
        const qint64 size = device.size() - device.pos();
        if (size > kFileLimitBytes) {
            //: The size of the picture file, in megabytes.
            return tooLarge(Texts::tr("%1 MB").arg(size / (1024 * 1024)));
        }
        bytes = device.readAll();
    } else {
        constexpr qint64 kChunk = 64 * 1024;
        while (bytes.size() <= kFileLimitBytes) {
            const QByteArray chunk = device.read(kChunk);
            if (chunk.isEmpty()) {
                break;
            }
            bytes.append(chunk);
        }
        if (bytes.size() > kFileLimitBytes) {
            return tooLarge({});
        }
    }
    const auto* file = qobject_cast<const QFileDevice*>(&device);
    if (file && file->error() != QFileDevice::NoError) {
        return pictureError(ErrorCode::FileUnreadable,
                            Texts::tr("Could not read the picture file."), name,
                            device.errorString());
    }
    return bytes;
}

// Whether a picture of this size would need more than the allocation limit at 4 bytes a pixel.
// Headers can declare sizes whose product does not even fit 64 bits.
bool tooManyPixels(QSize size) {
    constexpr qint64 kMaxPixels = qint64(kAllocationLimitMb) * 1024 * 1024 / 4;
    return size.width() > 0 && size.height() > 0 && size.height() > kMaxPixels / size.width();
}

// The format by content, whatever the file name says.
QByteArray formatOf(QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.format().toLower();
}

// A palette picture may hold indexes beyond its palette; the toolkit's scaling looks them up
// without checking. Missing entries are black.
void padColourTable(QImage& image) {
    const int full =
        image.format() == QImage::Format_Indexed8                                           ? 256
        : image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ? 2
                                                                                            : 0;
    QList<QRgb> table = image.colorTable();
    if (table.size() < full) {
        table.resize(full, qRgb(0, 0, 0));
        image.setColorTable(table);
    }
}

PictureFit fitToTarget(QSize size, const PictureTarget& target) {
    return target.devicePixels.isValid() && !target.devicePixels.isEmpty()
               ? fitPicture(size, target.devicePixels, target.keepAspect)
               : PictureFit{size, false};
}

}  // namespace

Result<QImage> decodePicture(QIODevice& device, const QString& name, const PictureTarget& target,
                             QImage reuse) {
    Result<QByteArray> read = readAllBounded(device, name);
    if (!read.ok()) {
        return read.error();
    }
    QByteArray bytes = std::move(read).value();
    if (bytes.isEmpty()) {
        return pictureError(ErrorCode::NotAPicture,
                            Texts::tr("The picture file is empty (0 bytes)."), name);
    }
    const QByteArray format = formatOf(bytes);
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "jpg" &&
        format != "png") {
        return pictureError(
            ErrorCode::NotAPicture,
            Texts::tr("Could not load the file as a BMP, GIF, JPEG or PNG picture."), name);
    }
    const bool reducedDecode = format == "jpeg" || format == "jpg";
    // From the header: the toolkit gives no size for pictures it finds too large.
    const QSize declared = formats::declaredSize(bytes, format);
    if (!reducedDecode && tooManyPixels(declared)) {
        return pictureError(ErrorCode::PictureTooLarge,
                            Texts::tr("The picture is too large to load."), name,
                            //: The width and height of the picture, in pixels.
                            Texts::tr("%1 x %2").arg(declared.width()).arg(declared.height()));
    }
    if (const auto cut = formats::findTruncation(bytes, format)) {
        return pictureError(ErrorCode::NotAPicture,
                            Texts::tr("The picture file is cut short and could not be loaded."),
                            name, *cut);
    }
    if (format == "bmp") {
        if (std::optional<QByteArray> expanded = formats::expandRleBmp(bytes)) {
            bytes = *std::move(expanded);
        }
    }

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(kAllocationLimitMb);
    // A photo taken with the camera turned records how it was held: shown upright, as every
    // image viewer shows it.
    reader.setAutoTransform(true);
    // A BMP stored top row first gives a negative height.
    const QSize storedSize(std::abs(reader.size().width()), std::abs(reader.size().height()));
    if (storedSize.isEmpty()) {
        return pictureError(ErrorCode::NotAPicture,
                            Texts::tr("The picture is damaged and could not be loaded."), name);
    }
    // The size is that of the stored picture, the scaled size is applied before turning it.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize shownSize = turned ? storedSize.transposed() : storedSize;
    const PictureFit fit = fitToTarget(shownSize, target);
    const QSize wanted = fit.size;
    if (reducedDecode && wanted != shownSize && !fit.sharp) {
        reader.setScaledSize(turned ? wanted.transposed() : wanted);
    }

    // The reader writes into a picture of the right size and format as it is.
    QImage image = std::move(reuse);
    if (!reader.read(&image) || image.isNull()) {
        return pictureError(ErrorCode::NotAPicture,
                            Texts::tr("The picture is damaged and could not be loaded."), name,
                            reader.errorString());
    }
    padColourTable(image);
    if (image.size() != wanted) {
        image = image.scaled(wanted, Qt::IgnoreAspectRatio,
                             fit.sharp ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    // Formats the raster engine blits without conversion, so playback only copies pixels.
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != fast) {
        image.convertTo(fast);
    }
    if (image.isNull()) {
        return outOfMemoryError(QDir::toNativeSeparators(name));
    }
    image.setDevicePixelRatio(target.devicePixelRatio > 0 ? target.devicePixelRatio : 1.0);
    return image;
}

QSize targetSize(QSize size, const PictureTarget& target) {
    return fitToTarget(size, target).size;
}

QImage scaleToTarget(const QImage& picture, const PictureTarget& target) {
    const PictureFit fit = fitToTarget(picture.size(), target);
    QImage image = picture;
    image.setDevicePixelRatio(1.0);
    if (image.size() != fit.size) {
        image = image.scaled(fit.size, Qt::IgnoreAspectRatio,
                             fit.sharp ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != fast) {
        image.convertTo(fast);
    }
    image.setDevicePixelRatio(target.devicePixelRatio > 0 ? target.devicePixelRatio : 1.0);
    return image;
}

Result<QImage> decodePictureFile(const QString& path, const PictureTarget& target, QImage reuse) {
    QFile file(path);
    if (!file.exists()) {
        return pictureError(ErrorCode::FileMissing, Texts::tr("The picture file cannot be found."),
                            path);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return pictureError(ErrorCode::FileUnreadable,
                            Texts::tr("Could not open the picture file."), path,
                            file.errorString());
    }
    return decodePicture(file, path, target, std::move(reuse));
}

}  // namespace pp
