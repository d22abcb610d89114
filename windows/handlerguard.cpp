// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/handlerguard.h"

#include "transactions/history.h"

#include <QCoreApplication>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::HandlerGuard)
};

}  // namespace

QString HandlerGuard::messageTitle() {
    //: The title of every error message.
    return Texts::tr("Error");
}

QString HandlerGuard::messageText(const Error& error) {
    return error.detail.isEmpty() ? error.message : error.message + u'\n' + error.detail;
}

void HandlerGuard::showError(const Error& error) {
    platform_.showMessage(messageText(error), messageTitle());
}

void HandlerGuard::fail(const AnimationData& before, const Error& error) {
    stepName_.reset();
    document_.state().restore(before);
    showError(error);
}

void HandlerGuard::record(const AnimationData& before) {
    if (stepName_) {
        document_.history().record(*stepName_, before, mergeable_);
    }
    stepName_.reset();
}

}  // namespace pp
