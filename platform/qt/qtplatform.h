// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/localplatform.h"

namespace pp {

// The platform as the running program sees it: real message boxes, real programs.
class QtPlatform final : public LocalPlatform {
public:
    QtPlatform();

    void showMessage(const QString& text, const QString& title) override;
    SaveFileAnswer chooseSaveFile(const SaveFileRequest& request) override;
    QStringList chooseOpenFiles(const OpenFilesRequest& request) override;
    QColor chooseColour(const QColor& current) override;
};

}  // namespace pp
