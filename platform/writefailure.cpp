// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "writefailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

namespace pp {

// Compares the text with the C library's wording for each known number. On a match, returns the
// program's own sentence followed by the text in full-width brackets; otherwise the text
// unchanged.
QString explainWriteReason(const QString& systemText) {
    static const struct {
        int code;
        const char* plain;
    } known[] = {
        {ENOSPC, "ディスクの空き容量が足りません。"},
        {EDQUOT, "ディスクの使用量の上限に達しました。"},
        {EROFS, "読み取り専用のディスクには書き込めません。"},
        {EACCES, "このフォルダに書き込む権限がありません。"},
        {EPERM, "このフォルダに書き込む権限がありません。"},
    };
    for (const auto& k : known) {
        if (systemText == QString::fromLocal8Bit(std::strerror(k.code))) {
            return QString::fromUtf8(k.plain) + QStringLiteral("（") + systemText +
                   QStringLiteral("）");
        }
    }
    return systemText;
}

Error writeFailure(const QString& absolutePath, const QFileDevice& file, bool opening) {
    QString reason;
    if (opening) {
        // The volume holding the file's folder, since opening fails before the file exists.
        const QStorageInfo volume(QFileInfo(absolutePath).absolutePath());
        // On a read-only volume, the EROFS explanation replaces whatever the device reported.
        if (volume.isValid() && volume.isReadOnly()) {
            reason = explainWriteReason(QString::fromLocal8Bit(std::strerror(EROFS)));
        }
    }
    if (reason.isEmpty()) {
        // Otherwise the device's own error text is explained, or shown as it stands.
        reason = explainWriteReason(file.errorString());
    }
    // The detail is the path in native separators, a line break, then the reason.
    return Error{ErrorCode::WriteFailed, QStringLiteral("ファイルを書き込めませんでした。"),
                 QDir::toNativeSeparators(absolutePath) + u'\n' + reason};
}

}  // namespace pp
