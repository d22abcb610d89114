// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/exportformats.h"

#include "animexport/exportframes.h"

#include <QFileInfo>

namespace pp {

const QList<ExportFormatInfo>& exportFormats() {
    static const QList<ExportFormatInfo> formats = {
        {ExportFormat::Gif, QStringLiteral("gif"), QStringLiteral("GIFアニメ (*.gif)"),
         kMaxExportSide, false},
        {ExportFormat::WebP, QStringLiteral("webp"), QStringLiteral("WebPアニメ (*.webp)"),
         kMaxExportSide, false},
        {ExportFormat::Mp4, QStringLiteral("mp4"), QStringLiteral("MP4動画 (*.mp4)"), kMaxVideoSide,
         true},
        {ExportFormat::WebM, QStringLiteral("webm"), QStringLiteral("WebM動画 (*.webm)"),
         kMaxVideoSide, true},
        {ExportFormat::Apng, QStringLiteral("png"), QStringLiteral("APNGアニメ (*.png)"),
         kMaxExportSide, true},
    };
    return formats;
}

const ExportFormatInfo& exportFormatInfo(ExportFormat format) {
    for (const ExportFormatInfo& info : exportFormats()) {
        if (info.format == format) {
            return info;
        }
    }
    return exportFormats().front();
}

std::optional<ExportFormat> exportFormatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExportFormatInfo& info : exportFormats()) {
        if (info.extension == suffix) {
            return info.format;
        }
    }
    return std::nullopt;
}

int maxFrameSide(ExportFormat format) {
    return exportFormatInfo(format).maxFrameSide;
}

}  // namespace pp
