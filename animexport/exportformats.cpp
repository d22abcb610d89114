// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/exportformats.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace pp {

// The list is built once, on the first call, and is never changed, so the references handed out
// stay valid. The filter texts are only marked for translation here, and filterText() translates
// them under the same context.
const QList<ExportFormatInfo>& exportFormats() {
    static const QList<ExportFormatInfo> formats = {
        {ExportFormat::Gif, QStringLiteral("gif"),
         QT_TRANSLATE_NOOP("pp::ExportFormats", "Animated GIF (*.gif)"), kMaxExportSide, false},
        {ExportFormat::WebP, QStringLiteral("webp"),
         QT_TRANSLATE_NOOP("pp::ExportFormats", "Animated WebP (*.webp)"), kMaxExportSide, false},
        {ExportFormat::Mp4, QStringLiteral("mp4"),
         QT_TRANSLATE_NOOP("pp::ExportFormats", "MP4 video (*.mp4)"), kMaxVideoSide, true},
        {ExportFormat::WebM, QStringLiteral("webm"),
         QT_TRANSLATE_NOOP("pp::ExportFormats", "WebM video (*.webm)"), kMaxVideoSide, true},
        {ExportFormat::Apng, QStringLiteral("png"),
         QT_TRANSLATE_NOOP("pp::ExportFormats", "Animated PNG (*.png)"), kMaxExportSide, true},
    };
    return formats;
}

QString ExportFormatInfo::filterText() const {
    return QCoreApplication::translate("pp::ExportFormats", filter);
}

// A format that is not in the list falls back to the first entry rather than failing.
const ExportFormatInfo& exportFormatInfo(ExportFormat format) {
    for (const ExportFormatInfo& info : exportFormats()) {
        if (info.format == format) {
            return info;
        }
    }
    return exportFormats().front();
}

// Only the part after the last dot is compared, lowered: "clip.PNG" gives Apng and "clip.tar.gif"
// gives Gif. A name without a dot matches nothing, since every extension is non-empty.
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
