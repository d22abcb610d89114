// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/localplatform.h"

namespace pp {

// Writes `text` to standard error as one line after the program's name, its line breaks
// turned into ": ".
void printProblem(const QString& text);

// The platform of a run without a window or a display, such as the command-line export: a
// message is one line on standard error, and a save dialog, having no one to ask, is cancelled.
class ConsolePlatform final : public LocalPlatform {
public:
    using LocalPlatform::LocalPlatform;

    void showMessage(const QString& text, const QString& title) override;
    SaveFileAnswer chooseSaveFile(const SaveFileRequest& request) override;
    QStringList chooseOpenFiles(const OpenFilesRequest& request) override;
    QColor chooseColour(const QColor& current) override;
};

}  // namespace pp
