// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exportframes.h"

#include "animationexport.h"

#include "picturedecoder.h"

#include <QDir>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace pp {

QSize cappedFrameSize(QSize pictureSize) {
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    const int longest = std::max(w, h);
    if (longest <= kMaxExportSide) {
        return pictureSize;
    }
    const auto scaled = [longest](int side) {
        return std::max(1, int(std::lround(double(side) * kMaxExportSide / longest)));
    };
    return {scaled(w), scaled(h)};
}

Result<QSize> exportFrameSize(const QString& firstPicture) {
    QImageReader reader(firstPicture);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        // Formats whose header the reader does not size, and files that are not there (the
        // decoder names them): decode once to learn it.
        Result<QImage> whole = decodePictureFile(firstPicture, PictureTarget{});
        if (!whole.ok()) {
            return whole.error();
        }
        return cappedFrameSize(whole.value().size());
    }
    size = QSize(std::abs(size.width()), std::abs(size.height()));
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
        size.transpose();
    }
    return cappedFrameSize(size);
}

Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background) {
    if (source.isEmpty()) {
        QImage empty(size, QImage::Format_RGBX8888);
        empty.fill(background);
        return empty;
    }
    Result<QImage> decoded = decodePictureFile(source, PictureTarget{size, 1.0});
    if (!decoded.ok()) {
        return decoded.error();
    }
    // Decoded at the frame's size, one device pixel to a pixel.
    QImage picture = std::move(decoded).value();
    if (picture.hasAlphaChannel()) {
        QImage frame(size, QImage::Format_RGBX8888);
        frame.fill(background);
        QPainter painter(&frame);
        painter.drawImage(0, 0, picture);
        painter.end();
        return frame;
    }
    picture.convertTo(QImage::Format_RGBX8888);
    if (picture.isNull()) {
        return Error{ErrorCode::OutOfMemory, QStringLiteral("メモリが足りません。"),
                     QDir::toNativeSeparators(source)};
    }
    return picture;
}

FrameReader::FrameReader(QStringList sources, QSize size, QColor background, int readAhead)
    : sources_(std::move(sources)),
      size_(size),
      background_(background),
      readAhead_(readAhead > 0 ? readAhead : std::max(2, QThread::idealThreadCount() * 2)) {}

FrameReader::~FrameReader() {
    for (auto& future : pending_) {
        future.waitForFinished();
    }
}

void FrameReader::schedule() {
    while (scheduled_ < count() && int(pending_.size()) < readAhead_) {
        pending_.push_back(
            QtConcurrent::run(renderFrame, sources_[scheduled_], size_, background_));
        ++scheduled_;
    }
}

Result<QImage> FrameReader::next(const ExportControl& control) {
    if (control.isCancelled()) {
        return cancellationError();
    }
    return next();
}

Result<QImage> FrameReader::next() {
    schedule();
    if (pending_.empty()) {
        return Error{ErrorCode::FileUnreadable, QStringLiteral("コマがもうありません。"), {}};
    }
    QFuture<Result<QImage>> front = std::move(pending_.front());
    pending_.pop_front();
    schedule();
    return front.result();
}

}  // namespace pp
