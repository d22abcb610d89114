// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Holds in GIF and WebP: the same cells exported once as they are and once with every cell
// held for two frames (the same picture in two cells in a row), through the program's export
// library as the menu item runs it. Prints each file's size and playing time as its reader
// (Qt's own) adds the delays up, and its frame count.
// Usage: bench_holds <folder of pictures> <suffix>
#include "animexport/animationexport.h"
#include "bench/benchsupport.h"
#include "platform/workpools.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void exportAndMeasure(const QStringList& sources, pp::ExportFormat format, const QString& path,
                      const QByteArray& key) {
    pp::ExportJob job;
    job.outputPath = path;
    job.format = format;
    job.sources = sources;
    job.rate = 24;
    job.loop = true;
    // As the command line exports: no interface thread to yield to.
    pp::WorkPools workers(pp::WorkerPool::Priority::Normal);
    const std::int64_t before = pp::bench::nowNs();
    const pp::Status status = pp::exportAnimation(job, workers.background());
    const std::int64_t after = pp::bench::nowNs();
    if (!status.ok()) {
        std::fprintf(stderr, "bench_holds: %s\n", qPrintable(status.error().message));
        std::exit(1);
    }
    QImageReader reader(path);
    qint64 totalMs = 0;
    int frames = 0;
    QImage frame;
    while (reader.read(&frame)) {
        totalMs += reader.nextImageDelay();
        ++frames;
    }
    pp::bench::printResult((key + "_kb").constData(), double(QFileInfo(path).size()) / 1024);
    pp::bench::printResult((key + "_play_ms").constData(), double(totalMs));
    pp::bench::printResult((key + "_frames").constData(), frames);
    pp::bench::printResult((key + "_export_ms").constData(), double(after - before) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = pp::bench::requireArguments(3, "bench_holds folder suffix");
    const QStringList cells = pp::bench::filesIn(args[1], args[2]);
    QStringList held;
    for (const QString& cell : cells) {
        held << cell << cell;
    }
    QTemporaryDir work;
    for (const auto& [format, name] : {std::pair{pp::ExportFormat::Gif, QByteArray("gif")},
                                       std::pair{pp::ExportFormat::WebP, QByteArray("webp")}}) {
        exportAndMeasure(cells, format, work.filePath(QStringLiteral("plain.") + name),
                         "holds_" + name + "_plain");
        exportAndMeasure(held, format, work.filePath(QStringLiteral("held.") + name),
                         "holds_" + name + "_held");
    }
    return 0;
}
