// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animexport/exporttypes.h"

#include "platform/systemerror.h"

#include <QCoreApplication>
#include <QIODevice>

namespace pp {

namespace {

// The texts this file shows the user, under the context of the export that gives them, which
// animationexport.cpp shares.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::AnimationExport)
};

}  // namespace

Error cancellationError() {
    return Error{ErrorCode::Cancelled, Texts::tr("Cancelled."), {}};
}

bool isCancellation(const Error& error) {
    return error.code == ErrorCode::Cancelled;
}

Error writeFailure(int systemError, const QIODevice& device) {
    return Error{ErrorCode::WriteFailed, Texts::tr("Could not write the file."),
                 systemError != 0 ? explainSystemError(systemError) : device.errorString()};
}

}  // namespace pp
