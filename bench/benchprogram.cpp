// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchprogram.h"

#include "windows/mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QWindow>
#include <QtConcurrent>

#include <cstdio>
#include <cstdlib>

namespace pp::bench {

// platform_ is declared before app_, so it is built first and exists when app_ takes it.
BenchProgram::BenchProgram() : app_(platform_) {}

void BenchProgram::show() {
    app_.start();
    QWidget& window = app_.mainWindow();
    // Waits at most five seconds, 50 ms per round, for the window to be exposed; past the deadline
    // it goes on regardless.
    const std::int64_t deadline = QDeadlineTimer(5000).deadlineNSecs();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
           QDeadlineTimer::current().deadlineNSecs() < deadline) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // One more pass handles the events left pending once the window is exposed.
    QCoreApplication::processEvents();
}

void BenchProgram::loadCells(const QStringList& files) {
    const PictureTarget target = state().pictureTarget();
    // blockingMapped returns results in the input order, so pictures[i] belongs to files[i].
    const QList<Result<QImage>> pictures = QtConcurrent::blockingMapped(
        files, [this, target](const QString& path) { return platform_.loadPicture(path, target); });
    for (qsizetype i = 0; i < files.size(); ++i) {
        Result<QImage> picture = pictures[i];
        // The first picture that fails ends the program with status 1, after the cells before it
        // have already been set.
        if (!picture.ok()) {
            std::fprintf(stderr, "cannot load %s\n", qPrintable(files[i]));
            std::exit(1);
        }
        state().setCell(int(i), files[i], QFileInfo(files[i]).fileName());
        state().setPicture(int(i), std::move(picture).take(), files[i]);
    }
    // The count is set once every cell holds its picture.
    state().chooseCustomCount(int(files.size()));
}

}  // namespace pp::bench
