// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace pp::test {

// What a run of the real program printed and how it ended.
struct ProgramRun {
    bool finished = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QString out;
    QString err;
};
// Runs the built program with no display at all: a window, or even the connection for one,
// would end it with another status than the one under test.
ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& workingDirectory, int timeoutMs);

}  // namespace pp::test
