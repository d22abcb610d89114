#include "picturedecoder.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

namespace pp {

namespace {

// Largest picture we agree to decode at full size, in megabytes of pixels. JPEG is exempt as it
// decodes at reduced size; a 20000 x 20000 BMP would need 1.6 GB and is refused.
constexpr int kAllocationLimitMb = 256;

Error pictureError(ErrorCode code, const QString& message, const QString& name,
                   const QString& reason = {}) {
    QString detail = QDir::toNativeSeparators(name);
    if (!reason.isEmpty()) {
        detail += u'\n' + reason;
    }
    return Error{code, message, detail};
}

}  // namespace

Result<QImage> decodePicture(QIODevice& device, const QString& name, const PictureTarget& target) {
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QByteArray format = reader.format().toLower();
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "jpg") {
        return pictureError(ErrorCode::NotAPicture,
                            QStringLiteral("BMP・GIF・JPEG の画像として読み込めませんでした。"),
                            name);
    }
    const QSize fullSize = reader.size();
    if (!fullSize.isValid() || fullSize.isEmpty()) {
        return pictureError(ErrorCode::NotAPicture,
                            QStringLiteral("画像が壊れているため読み込めませんでした。"), name);
    }
    const QSize wanted = target.devicePixels.isValid() && !target.devicePixels.isEmpty()
                             ? target.devicePixels
                             : fullSize;
    if (format == "jpeg" || format == "jpg") {
        if (wanted != fullSize) {
            reader.setScaledSize(wanted);
        }
    } else if (qint64(fullSize.width()) * fullSize.height() * 4 >
               qint64(kAllocationLimitMb) * 1024 * 1024) {
        return pictureError(ErrorCode::PictureTooLarge,
                            QStringLiteral("画像が大きすぎるため読み込めませんでした。"), name,
                            QStringLiteral("%1 x %2").arg(fullSize.width()).arg(fullSize.height()));
    }

    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return pictureError(ErrorCode::NotAPicture,
                            QStringLiteral("画像が壊れているため読み込めませんでした。"), name,
                            reader.errorString());
    }
    if (image.size() != wanted) {
        image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Formats the raster engine blits without conversion, so playback only copies pixels.
    const QImage::Format fast =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != fast) {
        image.convertTo(fast);
    }
    if (image.isNull()) {
        return Error{ErrorCode::OutOfMemory, QStringLiteral("メモリが足りません。"),
                     QDir::toNativeSeparators(name)};
    }
    image.setDevicePixelRatio(target.devicePixelRatio > 0 ? target.devicePixelRatio : 1.0);
    return image;
}

Result<QImage> decodePictureFile(const QString& path, const PictureTarget& target) {
    QFile file(path);
    if (!file.exists()) {
        return pictureError(ErrorCode::FileMissing,
                            QStringLiteral("画像ファイルが見つかりません。"), path);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return pictureError(ErrorCode::FileUnreadable,
                            QStringLiteral("画像ファイルを開けませんでした。"), path,
                            file.errorString());
    }
    return decodePicture(file, path, target);
}

}  // namespace pp
