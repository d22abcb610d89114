// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/animationexport.h"

#include "animexport/exportframes.h"
#include "animexport/gifencoder.h"
#include "animexport/videoloader.h"
#include "animexport/videomodule.h"
#include "animexport/webpencoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::AnimationExport)
};

Error withFileName(Error error, const QString& path) {
    error.detail = QDir::toNativeSeparators(path) + u'\n' + error.detail;
    return error;
}

}  // namespace

Result<QSize> prepareExport(const ExportJob& job) {
    if (job.rate <= 0) {
        return Error{ErrorCode::BadRate, Texts::tr("The frame rate is not valid."),
                     QString::number(job.rate)};
    }
    QString first;
    for (const QString& source : job.sources) {
        if (source.isEmpty()) {
            continue;
        }
        if (!QFileInfo(source).isFile()) {
            return Error{ErrorCode::FileMissing,
                         Texts::tr("A cell's picture file cannot be found."),
                         QDir::toNativeSeparators(source)};
        }
        if (first.isEmpty()) {
            first = source;
        }
    }
    if (first.isEmpty()) {
        return Error{ErrorCode::FileMissing, Texts::tr("There are no cell pictures to save."), {}};
    }
    return exportFrameSize(first, maxFrameSide(job.format));
}

namespace {

// The program's side of the video module: the same reading of the pictures and the same
// errors as the other formats.
class ProgramVideoHost final : public VideoHost {
public:
    explicit ProgramVideoHost(TaskRunner& workers) : workers_(workers) {}
    TaskRunner& workers() const override { return workers_; }
    Result<QImage> renderFrame(const QString& source, QSize size, const QColor& background,
                               Transparency transparency) const override {
        return pp::renderFrame(source, size, background, transparency);
    }
    Error cancellation() const override { return cancellationError(); }
    Error writeFailure(int systemError, const QIODevice& device) const override {
        return pp::writeFailure(systemError, device);
    }

private:
    TaskRunner& workers_;
};

// `video` is the module's encoder for the video formats, null for the others.
Status writeFormat(const ExportJob& job, QSize size, QIODevice& file, TaskRunner& workers,
                   const ExportControl& control, const VideoEncoder* video) {
    switch (job.format) {
        case ExportFormat::Gif:
            return writeGif(job, size, file, control, workers);
        case ExportFormat::WebP:
            return writeWebp(job, size, file, control, workers);
        case ExportFormat::Mp4:
        case ExportFormat::WebM:
        case ExportFormat::Apng:
            break;
    }
    const ProgramVideoHost host(workers);
    return video->write(job, size, file, control, host);
}

}  // namespace

Status exportAnimation(const ExportJob& job, TaskRunner& workers, const ExportControl& control) {
    return exportAnimation(job, workers, control, VideoModule::installed());
}

Status exportAnimation(const ExportJob& job, TaskRunner& workers, const ExportControl& control,
                       VideoModule& videos) {
    Result<QSize> size = prepareExport(job);
    if (!size.ok()) {
        return size.error();
    }
    // The module before the file: without it there is nothing to write, and the file is not
    // touched. GIF and WebP never load it.
    const VideoEncoder* video = nullptr;
    if (exportFormatInfo(job.format).byVideoModule) {
        Result<const VideoEncoder*> loaded = videos.encoder();
        if (!loaded.ok()) {
            return loaded.error();
        }
        video = loaded.value();
    }
    const QString path = QFileInfo(job.outputPath).absoluteFilePath();
    QSaveFile file(path);
    // Unbuffered: the encoders write in large pieces themselves, and each write's error number
    // is still there to be read when it fails.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return withFileName(writeFailure(errno, file), path);
    }
    const Status written = writeFormat(job, size.value(), file, workers, control, video);
    if (!written.ok()) {
        file.cancelWriting();
        const Error& error = written.error();
        return error.code == ErrorCode::WriteFailed ? withFileName(error, path) : error;
    }
    if (control.isCancelled()) {
        file.cancelWriting();
        return cancellationError();
    }
    errno = 0;
    if (!file.commit()) {
        Error error = withFileName(writeFailure(errno, file), path);
        file.cancelWriting();
        return error;
    }
    return Status::success();
}

}  // namespace pp
