// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/consoleplatform.h"

#include <QCoreApplication>

#include <cstdio>

namespace pp {

// `text` is const and replace works in place, so it is copied first; a text "Could not
// read\nphoto.png" prints as "<program>: Could not read: photo.png".
void printProblem(const QString& text) {
    const QString line = QCoreApplication::applicationName() + QStringLiteral(": ") +
                         QString(text).replace(u'\n', QStringLiteral(": ")) + u'\n';
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

void ConsolePlatform::showMessage(const QString& text, const QString& /*title*/) {
    printProblem(text);
}

// With no one to ask, each chooser returns an empty value: no file, no files, an invalid colour.
SaveFileAnswer ConsolePlatform::chooseSaveFile(const SaveFileRequest& /*request*/) {
    return {};
}

QStringList ConsolePlatform::chooseOpenFiles(const OpenFilesRequest& /*request*/) {
    return {};
}

QColor ConsolePlatform::chooseColour(const QColor& /*current*/) {
    return {};
}

}  // namespace pp
