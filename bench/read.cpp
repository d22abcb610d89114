// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading 500 cells: wall time and the peak memory of the whole process, one way per process.
// Usage: bench_read <floor|product|favourites|open> <folder> <suffix> <key>
//   floor       QImageReader straight to the slot size on every core, pictures kept
//   product     the program's picture loader on every core, as the windows call it
//   favourites  the favourites list of those files read by 「読み出し」, as a user does; the
//               time runs from the click to the last change of the animation state
//   open        the folder dropped on the main window or named on the command line: the
//               same call both make, from the folder's listing to the animation state
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/windowdriver.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QImageReader>
#include <QtConcurrent>

#include <cstdio>

namespace {

QList<QImage> decodeFloor(const QStringList& files, QSize slot) {
    return QtConcurrent::blockingMapped(files, [slot](const QString& path) {
        QImageReader reader(path);
        reader.setScaledSize(slot);
        return reader.read();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: bench_read floor|product|favourites|open folder suffix key\n");
        return 2;
    }
    const QString mode = args[1];
    const QStringList files = pp::bench::filesIn(args[2], args[3]);
    const QByteArray key = args[4].toUtf8();
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_read: no %s files in %s\n", qPrintable(args[3]),
                     qPrintable(args[2]));
        return 1;
    }

    pp::bench::BenchProgram program;
    program.show();

    QList<QImage> kept;
    const std::int64_t before = pp::bench::nowNs();
    if (mode == QLatin1String("floor")) {
        kept = decodeFloor(files, program.state().pictureTarget().devicePixels);
        for (const QImage& image : kept) {
            if (image.isNull()) {
                std::fprintf(stderr, "bench_read: a picture did not decode\n");
                return 1;
            }
        }
    } else if (mode == QLatin1String("favourites")) {
        const pp::bench::FavouritesTimes took = pp::bench::readFavourites(program, files);
        if (took.toStateNs < 0) {
            std::printf("SKIP %s: no favourites window\n", key.constData());
            return 0;
        }
        pp::bench::printResult((key + "_ms").constData(), double(took.toStateNs) / 1e6);
        pp::bench::printResult((key + "_to_message_ms").constData(),
                               double(took.toMessageNs) / 1e6);
        pp::bench::printResult((key + "_peak_rss_mb").constData(), pp::bench::peakRssMb());
        return 0;
    } else if (mode == QLatin1String("open")) {
        const pp::Status opened = program.app().mainWindow().openFiles({args[2]});
        if (!opened.ok() || program.state().cellCount() != files.size()) {
            std::fprintf(stderr, "bench_read: the folder did not open\n");
            return 1;
        }
    } else {
        program.loadCells(files);
    }
    const std::int64_t after = pp::bench::nowNs();
    pp::bench::printResult((key + "_ms").constData(), double(after - before) / 1e6);
    pp::bench::printResult((key + "_peak_rss_mb").constData(), pp::bench::peakRssMb());
    return 0;
}
