// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handlerguard.h"

namespace pp {

QString HandlerGuard::messageText(const Error& error) {
    return error.detail.isEmpty() ? error.message : error.message + u'\n' + error.detail;
}

void HandlerGuard::showError(const Error& error) {
    platform_.showMessage(messageText(error), messageTitle());
}

void HandlerGuard::fail(const AnimationData& before, const Error& error) {
    state_.restore(before);
    showError(error);
}

}  // namespace pp
