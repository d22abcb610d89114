// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/exportframes.h"

#include "animexport/exporttypes.h"

#include "platform/picturedecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::ExportFrames)
};

}  // namespace

// Both sides are scaled by maxSide / longest, rounded to the nearest and never below 1. At 1280,
// 4000x300 gives 1280x96, and 5000x2 gives 1280x1 rather than zero.
QSize cappedFrameSize(QSize pictureSize, int maxSide) {
    const int w = pictureSize.width();
    const int h = pictureSize.height();
    const int longest = std::max(w, h);
    if (longest <= maxSide) {
        return pictureSize;
    }
    const auto scaled = [longest, maxSide](int side) {
        return std::max(1, int(std::lround(double(side) * maxSide / longest)));
    };
    return {scaled(w), scaled(h)};
}

// The header is read for the size when the reader gives one, so the picture is decoded only when
// it does not.
Result<QSize> exportFrameSize(const QString& firstPicture, int maxSide) {
    QImageReader reader(firstPicture);
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        // Formats whose header the reader does not size, and files that are not there (the
        // decoder names them): decode once to learn it.
        Result<QImage> whole = decodePictureFile(firstPicture, PictureTarget{});
        if (!whole.ok()) {
            return whole.error();
        }
        return cappedFrameSize(whole.value().size(), maxSide);
    }
    size = QSize(std::abs(size.width()), std::abs(size.height()));
    // The 270 degree turn includes the 90 degree bit, so both swap the sides: a portrait stored as
    // 4000x3000 gives 3000x4000.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) {
        size.transpose();
    }
    return cappedFrameSize(size, maxSide);
}

Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background,
                           Transparency transparency) {
    // A cell without a picture is the background alone, at the frame's size.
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
    // When flattening, transparent parts are painted over the background. Otherwise the picture
    // keeps its alpha, and only its pixel format is converted in place.
    if (picture.hasAlphaChannel() && transparency == Transparency::Flatten) {
        QImage frame(size, QImage::Format_RGBX8888);
        frame.fill(background);
        QPainter painter(&frame);
        painter.drawImage(0, 0, picture);
        painter.end();
        return frame;
    }
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_RGBA8888
                                                : QImage::Format_RGBX8888);
    // A null image after the conversion is taken as an allocation that failed.
    if (picture.isNull()) {
        return outOfMemoryError(QDir::toNativeSeparators(source));
    }
    return picture;
}

// Rows are compared over width * bytes a pixel only, so any padding at the end of scan lines is
// ignored. Two images that share their pixel data match at once.
bool sameFrame(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) {
        return false;
    }
    if (a.constBits() == b.constBits()) {
        return true;
    }
    const auto rowBytes = std::size_t(a.width()) * std::size_t(a.depth() / 8);
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

// A readAhead of zero or less means two frames for each worker thread, and at least two: four
// threads give 8.
FrameReader::FrameReader(TaskRunner& workers, QStringList sources, QSize size, QColor background,
                         Transparency transparency, int readAhead)
    : sources_(std::move(sources)),
      size_(size),
      background_(background),
      transparency_(transparency),
      ahead_(workers, readAhead > 0 ? readAhead : std::max(2, workers.maxThreadCount() * 2)) {}

// Cells are queued until the read-ahead is full. A cell whose path equals the one before it queues
// a null task instead of a decode, which next() answers with the previous result. Two empty paths
// in a row count as a repeat too.
void FrameReader::schedule() {
    while (scheduled_ < count() && !ahead_.full()) {
        const QString& source = sources_[scheduled_];
        if (scheduled_ > 0 && source == sources_[scheduled_ - 1]) {
            ahead_.push(nullptr);
        } else {
            ahead_.push([source, size = size_, background = background_,
                         transparency = transparency_]() -> Result<std::optional<QImage>> {
                Result<QImage> frame = renderFrame(source, size, background, transparency);
                if (!frame.ok()) {
                    return frame.error();
                }
                return std::optional<QImage>(std::move(frame).value());
            });
        }
        ++scheduled_;
    }
}

Result<QImage> FrameReader::next(const ExportControl& control) {
    if (control.isCancelled()) {
        return cancellationError();
    }
    return next();
}

// Scheduling before the take makes sure the oldest cell is queued, and scheduling after refills
// the slot just freed. last_ keeps the latest result, so a repeat of a cell whose read failed
// gives that same error. A call after count() calls gives an error.
Result<QImage> FrameReader::next() {
    schedule();
    if (taken_ == count()) {
        return Error{ErrorCode::FileUnreadable, Texts::tr("There are no more frames."), {}};
    }
    ++taken_;
    Result<std::optional<QImage>> front = ahead_.takeOldest();
    schedule();
    if (!front.ok()) {
        last_ = front.error();
    } else if (front.value() || !last_) {
        // A repeat is never first, so last_ is there for one.
        last_ = Result<QImage>(front.value().value_or(QImage()));
    }
    return *last_;
}

// ahead_ holds the frame that ended the previous run, and it starts this run at cell read_ - 1.
// For cells A A B, the first call returns {A, 0, 2} and leaves B in ahead_. The second call
// returns {B, 2, 1}, and then atEnd() holds.
Result<HeldFrame> HeldFrames::next(const ExportControl& control) {
    HeldFrame held;
    if (ahead_) {
        held.image = std::move(*ahead_);
        held.first = read_ - 1;
        ahead_.reset();
    } else {
        Result<QImage> frame = frames_.next(control);
        if (!frame.ok()) {
            return frame.error();
        }
        held.image = std::move(frame).value();
        held.first = read_++;
    }
    while (read_ < frames_.count()) {
        Result<QImage> frame = frames_.next(control);
        if (!frame.ok()) {
            return frame.error();
        }
        ++read_;
        if (!sameFrame(held.image, frame.value())) {
            ahead_ = std::move(frame).value();
            break;
        }
        ++held.length;
    }
    return held;
}

}  // namespace pp
