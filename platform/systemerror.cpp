// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/systemerror.h"

#include <QCoreApplication>

#include <cerrno>
#include <system_error>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context. Files are written on
// worker threads too, which may translate.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::SystemError)
};

QString plainReason(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
            return Texts::tr("The disk is full.");
        case EDQUOT:
            return Texts::tr("The disk quota is used up.");
        case EROFS:
            return Texts::tr("Nothing can be written to a read-only disk.");
        case EACCES:
        case EPERM:
            return Texts::tr("You have no permission to write to this folder.");
        case EFBIG:
            return Texts::tr("The file is too large to be written.");
        default:
            return {};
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
    if (const QString plain = plainReason(errorNumber); !plain.isEmpty()) {
        //: %1 is a sentence of this program's, %2 the system's own words for the same error.
        return Texts::tr("%1 (%2)").arg(plain, system);
    }
    return system;
}

}  // namespace pp
