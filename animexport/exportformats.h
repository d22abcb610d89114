// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace pp {

enum class ExportFormat { Gif, WebP, Mp4, WebM, Apng };

// Longest side of an exported frame: larger pictures are scaled down keeping their proportions.
// Pictures for browsers (GIF, WebP, APNG) keep to what a page shows; videos go to full HD.
inline constexpr int kMaxExportSide = 1280;
inline constexpr int kMaxVideoSide = 1920;

// Everything that depends on the format of an export's file but not on how it is encoded.
struct ExportFormatInfo {
    ExportFormat format;
    QString extension;   // without the dot, lower case
    const char* filter;  // the save dialog's filter for it, untranslated: see filterText()
    // The longest side of its frames: videos go to full HD, pictures for browsers keep to what a
    // page shows.
    int maxFrameSide;
    // Written by the video module (FFmpeg's libraries), loaded at the first of them.
    bool byVideoModule;

    // The save dialog's filter, in the user's language.
    QString filterText() const;
};

// Every format, in the order the save dialog lists them; the first is the one it proposes.
const QList<ExportFormatInfo>& exportFormats();
const ExportFormatInfo& exportFormatInfo(ExportFormat format);

// The format a file name asks for by its extension (any letter case), if it names one:
// .gif, .webp, .mp4, .webm, or .png for an animated PNG.
std::optional<ExportFormat> exportFormatForPath(const QString& path);

// The longest side of the frames of a format.
int maxFrameSide(ExportFormat format);

}  // namespace pp
