// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace pp::formats {

// The animation as the program keeps it while it is made, to give it back after a crash or in
// the next run: the frames in order as runs of equal frames (a hold of 3 is one run of 3), the
// count, the rate, the loop and the frame on screen.
//
// The file is binary, little-endian: the magic "PPKEPT\r\n", the version (u32), the size of the
// payload (u32) and its CRC-32 (u32), then the payload. Strings are a u32 byte count and UTF-8,
// kept exactly as the file system names them.
struct KeptRun {
    enum class Kind : quint8 {
        Empty = 0,    // a cell with no picture yet
        File = 1,     // `source` is the absolute path of the picture file
        Picture = 2,  // a picture without a file: `source` names the copy kept beside the file
    };
    Kind kind = Kind::Empty;
    int length = 1;  // how many frames in a row are this one
    QString source;
    // The frame's entry of the cell table, which registering and converting read.
    QString cellPath;
    QString cellName;

    bool operator==(const KeptRun&) const = default;
};

struct KeptAnimation {
    int cellCount = 5;
    int countMark = 5;  // 5, 10, 30, 50 or -1 (「自分で決める」)
    int frameRate = 1;  // the rate recorded in packages
    int rateMark = 1;   // 1, 5, 10 or 24
    bool loop = false;
    int frameShown = 0;  // 0-based
    QList<KeptRun> runs;

    bool operator==(const KeptAnimation&) const = default;
};

inline constexpr quint32 kKeptVersion = 1;
// The largest file the reader takes: 500 runs of three strings of the longest path, and room.
inline constexpr qint64 kKeptFileLimit = qint64(8) << 20;
// The longest string a file may hold, in bytes (the longest path a system allows).
inline constexpr quint32 kKeptStringLimit = 4096;

QByteArray writeKeptAnimation(const KeptAnimation& animation);
// Refuses a file that is cut short, damaged (its checksum), from a newer version, or that holds
// anything the program would not write: counts out of range, runs that do not add up to the
// count, strings with control characters or invalid UTF-8, a kept picture's name that leaves
// its folder. Nothing is allocated beyond what the file's own size allows.
Result<KeptAnimation> readKeptAnimation(QByteArrayView bytes);

// The CRC-32 (as zlib's) of the bytes.
quint32 crc32(QByteArrayView bytes);

}  // namespace pp::formats
