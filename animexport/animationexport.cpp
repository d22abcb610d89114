// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animationexport.h"

#include "exportframes.h"
#include "gifencoder.h"
#include "webpencoder.h"
#include "writefailure.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace pp {

std::optional<ExportFormat> exportFormatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"gif") {
        return ExportFormat::Gif;
    }
    if (suffix == u"webp") {
        return ExportFormat::WebP;
    }
    return std::nullopt;
}

Error cancellationError() {
    return Error{ErrorCode::Cancelled, QStringLiteral("中止しました。"), {}};
}

bool isCancellation(const Error& error) {
    return error.code == ErrorCode::Cancelled;
}

QString systemWriteReason(const QIODevice& device, int systemError) {
    const QString said = device.errorString();
    if (systemError != 0 && (said.isEmpty() || said == QBuffer().errorString())) {
        return QString::fromLocal8Bit(std::strerror(systemError));
    }
    return said;
}

Error writeFailureText(const QString& systemText) {
    return Error{ErrorCode::WriteFailed, QStringLiteral("ファイルを書き込めませんでした。"),
                 systemText};
}

Result<QSize> prepareExport(const ExportJob& job) {
    if (job.rate <= 0) {
        return Error{ErrorCode::BadRate, QStringLiteral("コマ間隔が正しくありません。"),
                     QString::number(job.rate)};
    }
    QString first;
    for (const QString& source : job.sources) {
        if (source.isEmpty()) {
            continue;
        }
        if (!QFileInfo(source).isFile()) {
            return Error{ErrorCode::FileMissing,
                         QStringLiteral("セルの画像ファイルが見つかりません。"),
                         QDir::toNativeSeparators(source)};
        }
        if (first.isEmpty()) {
            first = source;
        }
    }
    if (first.isEmpty()) {
        return Error{
            ErrorCode::FileMissing, QStringLiteral("保存するセルの画像がありません。"), {}};
    }
    return exportFrameSize(first);
}

Status exportAnimation(const ExportJob& job, const ExportControl& control) {
    Result<QSize> size = prepareExport(job);
    if (!size.ok()) {
        return size.error();
    }
    const QString path = QFileInfo(job.outputPath).absoluteFilePath();
    QSaveFile file(path);
    // Unbuffered: the encoders write in large pieces themselves, and a failed write keeps the
    // system's reason, which the file's own buffer loses.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return writeFailure(path, file, true);
    }
    const Status written = job.format == ExportFormat::Gif
                               ? writeGif(job, size.value(), file, control)
                               : writeWebp(job, size.value(), file, control);
    if (!written.ok()) {
        Error error = written.error();
        if (error.code == ErrorCode::WriteFailed) {
            error.detail =
                QDir::toNativeSeparators(path) + u'\n' + explainWriteReason(error.detail);
        }
        file.cancelWriting();
        return error;
    }
    if (control.isCancelled()) {
        file.cancelWriting();
        return cancellationError();
    }
    // A buffered write that meets a full disk only fails at the flush, which commit() would
    // not report.
    if (!file.flush() || !file.commit()) {
        Error error = writeFailure(path, file, false);
        file.cancelWriting();
        return error;
    }
    return Status::success();
}

}  // namespace pp
