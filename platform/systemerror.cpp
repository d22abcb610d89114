// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/systemerror.h"

#include <cerrno>
#include <system_error>

namespace pp {

namespace {

const char* plainReason(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return "ディスクの空き容量が足りません。";
        case EDQUOT:
            return "ディスクの使用量の上限に達しました。";
        case EROFS:
            return "読み取り専用のディスクには書き込めません。";
        case EACCES:
        case EPERM:
            return "このフォルダに書き込む権限がありません。";
        case EFBIG:
            return "ファイルが大きすぎて書き込めません。";
        default:
            return nullptr;
    }
}

// The system's own words for an error number, in the user's locale. The standard library reads
// the message thread-safely (strerror_r), in the C library's current locale.
QString systemErrorText(int errorNumber) {
    return QString::fromLocal8Bit(std::generic_category().message(errorNumber));
}

}  // namespace

QString explainSystemError(int errorNumber) {
    const QString system = systemErrorText(errorNumber);
    if (const char* plain = plainReason(errorNumber)) {
        return QString::fromUtf8(plain) + QStringLiteral("（") + system + QStringLiteral("）");
    }
    return system;
}

}  // namespace pp
