// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/programrun.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

#include <sys/resource.h>

namespace pp::test {
namespace {

// The core the system left of a crashed run, where this machine's "core" pattern puts it: in
// the run's folder, named core or core.PID.
QString coreOf(const QString& folder, qint64 pid) {
    for (const QString& name : {QStringLiteral("core.%1").arg(pid), QStringLiteral("core")}) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return {};
}

// A crash seldom happens twice in the same place: the stacks of every thread, taken from the
// core by the debugger when the machine has one, so that the one failure says where.
QString crashReport(const QString& program, const QString& folder, qint64 pid, int signal) {
    QString report = QStringLiteral("\n[the program ended by signal %1]").arg(signal);
    const QString core = coreOf(folder, pid);
    const QString debugger = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (core.isEmpty() || debugger.isEmpty()) {
        return report + (core.isEmpty() ? QStringLiteral(" no core file in ") + folder
                                        : QStringLiteral(" no gdb to read ") + core);
    }
    QProcess gdb;
    gdb.start(debugger, {QStringLiteral("-batch"), QStringLiteral("-nx"), QStringLiteral("-ex"),
                         QStringLiteral("thread apply all bt 30"), program, core});
    gdb.waitForFinished(120000);
    report += u'\n' + QString::fromLocal8Bit(gdb.readAllStandardOutput());
    QFile::remove(core);
    return report;
}

}  // namespace

ProgramRun runWithoutDisplay(const QString& program, const QStringList& arguments,
                             const QString& workingDirectory, int timeoutMs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty()) {
        process.setWorkingDirectory(workingDirectory);
    }
    process.setChildProcessModifier([] {
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &unlimited);
    });
    process.start(program, arguments);
    const qint64 pid = process.processId();
    ProgramRun run;
    run.finished = process.waitForFinished(timeoutMs);
    run.exitStatus = process.exitStatus();
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    if (run.finished && run.exitStatus == QProcess::CrashExit) {
        run.err += crashReport(program,
                               workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory,
                               pid, run.exitCode);
    }
    return run;
}

}  // namespace pp::test
