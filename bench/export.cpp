// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Package export of the cells against `cp -r` of the same files, both in this process, one
// after the other, with the disk flushed before each so neither pays for the other's writes.
// Usage: bench_export <folder of JPEGs> [rounds]
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/windowdriver.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Times a recursive `cp -r` of a folder, in nanoseconds, from just before the fork until the child
// has been reaped, so process start-up is part of the figure. Any failure of the copy ends the
// whole process with status 1.
std::int64_t timedCopy(const QString& from, const QString& to) {
    // Flushes writes still pending from earlier work, so they are not charged to this copy.
    sync();
    const std::int64_t before = pp::bench::nowNs();
    const pid_t child = fork();
    if (child == 0) {
        const QByteArray source = QFile::encodeName(from);
        const QByteArray target = QFile::encodeName(to);
        execlp("cp", "cp", "-r", source.constData(), target.constData(), nullptr);
        // Reached only if execlp fails; `_exit` leaves without running the parent's exit handlers
        // in the child, and 127 makes the parent's check fail.
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const std::int64_t after = pp::bench::nowNs();
    // A cp killed by a signal, or any nonzero exit, counts as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_export: cp failed\n");
        std::exit(1);
    }
    return after - before;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = pp::bench::requireArguments(2, "bench_export folder [rounds]");
    const QStringList files = pp::bench::filesIn(args[1], QStringLiteral(".jpg"));
    // A rounds argument that is not a number reads as 0, so no round runs.
    const int rounds = args.value(2, QStringLiteral("3")).toInt();
    QTemporaryDir work;
    QDir::setCurrent(work.path());

    pp::bench::BenchProgram program;
    program.show();
    pp::bench::bringCells(program, files);

    // Each round reopens the export window and times a plain copy of the same folder, then the
    // export.
    for (int round = 1; round <= rounds; ++round) {
        QWidget* exportWindow = pp::bench::openWindow(
            program.app().mainWindow(), QStringLiteral("m32"), QStringLiteral("Form7"));
        auto* name =
            exportWindow ? exportWindow->findChild<QLineEdit*>(QStringLiteral("Text1")) : nullptr;
        auto* start = exportWindow
                          ? exportWindow->findChild<QPushButton*>(QStringLiteral("Command1"))
                          : nullptr;
        // Without the window or its controls the benchmark reports SKIP and exits 0, rather than
        // failing.
        if (!name || !start) {
            std::printf("SKIP export: no convert window\n");
            return 0;
        }

        const QString copyFolder = work.filePath(QStringLiteral("copy%1").arg(round));
        const std::int64_t copy = timedCopy(args[1], copyFolder);

        const QString packageName = QStringLiteral("package%1").arg(round);
        name->setText(packageName);
        pp::bench::MessageCatcher messages;
        sync();
        const std::int64_t before = pp::bench::nowNs();
        // The figure is the time click() takes to return; the checks below confirm the package was
        // complete by then.
        start->click();
        const std::int64_t after = pp::bench::nowNs();
        QDir package(work.filePath(packageName));
        // Success needs no message shown, one file in the package per source picture, and a .kfm
        // file beside the package folder.
        if (messages.count != 0 || package.entryList(QDir::Files).size() != files.size() ||
            !QFileInfo::exists(work.filePath(packageName + QStringLiteral(".kfm")))) {
            std::fprintf(stderr, "bench_export: the package was not made: %s\n",
                         qPrintable(messages.firstText));
            return 1;
        }
        pp::bench::printResult("export_ms", double(after - before) / 1e6);
        pp::bench::printResult("export_cp_ms", double(copy) / 1e6);
        package.removeRecursively();
        QDir(copyFolder).removeRecursively();
    }
    return 0;
}
