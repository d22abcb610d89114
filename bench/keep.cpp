// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeping the animation as it is made, on the real program with the real platform, its data
// folder wherever XDG_DATA_HOME points.
// Usage: bench_keep <write|restore|tick-on|tick-off> <folder> <suffix>
//   write     500 frames: what a write costs the interface thread (the snapshot and the hand-off
//             to the writer, as the timer runs it), 200 writes, median and 99th percentile;
//             and the writer's own time a write. The run ends cleanly, its animation kept.
//   restore   the pictures kept by a first run, opened by 「前回のアニメを開く」 in a second: the
//             time from the click to the animation changed (beside bench_read favourites)
//   tick-on   playback at 24 frames a second for 20 s while an edit is made every 250 ms and
//             kept; the 99th percentile of abs(period - 42 ms)
//   tick-off  the same with keeping ended first
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "transactions/keeper.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto at = std::size_t(
        std::min<double>(double(values.size() - 1), p * double(values.size() - 1) + 0.5));
    return values[at];
}

int write(const QStringList& files) {
    pp::bench::BenchProgram program;
    program.show();
    program.loadCells(files);
    pp::AnimationKeeper& keeper = program.app().document().keeper();
    keeper.waitForWrites();
    std::vector<double> ui;
    double writerNs = 0;
    for (int i = 0; i < 200; ++i) {
        // A change, as an edit makes one: the name of the first cell.
        program.state().setCell(0, files[0], QStringLiteral("%1.jpg").arg(i));
        const std::int64_t before = pp::bench::nowNs();
        keeper.writeNow();
        const std::int64_t handed = pp::bench::nowNs();
        keeper.waitForWrites();
        writerNs += double(pp::bench::nowNs() - handed);
        ui.push_back(double(handed - before) / 1e6);
        QCoreApplication::processEvents();
    }
    pp::bench::printResult("keep_write_ui_median_ms", percentile(ui, 0.5));
    pp::bench::printResult("keep_write_ui_p99_ms", percentile(ui, 0.99));
    pp::bench::printResult("keep_write_writer_ms", writerNs / 200 / 1e6);
    return 0;
}

int restore(const QStringList& files) {
    {
        auto first = std::make_unique<pp::bench::BenchProgram>();
        first->show();
        first->loadCells(files);
        // Its end keeps the animation.
    }
    pp::bench::BenchProgram second;
    second.show();
    auto* item = second.app().mainWindow().findChild<QAction*>(QStringLiteral("actionRestoreLast"));
    if (item == nullptr || !item->isEnabled()) {
        std::fprintf(stderr, "bench_keep: nothing to restore\n");
        return 1;
    }
    const std::int64_t before = pp::bench::nowNs();
    item->trigger();
    const std::int64_t after = pp::bench::nowNs();
    if (second.state().cellCount() != files.size()) {
        std::fprintf(stderr, "bench_keep: the restore did not open the animation\n");
        return 1;
    }
    pp::bench::printResult("keep_restore_ms", double(after - before) / 1e6);
    return 0;
}

int tick(const QStringList& files, bool keeping) {
    pp::bench::BenchProgram program;
    program.show();
    program.loadCells(files);
    pp::ParaparaApp& app = program.app();
    if (!keeping) {
        app.document().keeper().finish();
    }
    app.mainWindow().findChild<QAction*>(QStringLiteral("m221(24)"))->trigger();
    app.mainWindow().findChild<QAction*>(QStringLiteral("m23"))->trigger();
    std::vector<std::int64_t> times;
    QObject::connect(&app.document().playback(), &pp::Playback::counterChanged, &app.mainWindow(),
                     [&times] { times.push_back(pp::bench::nowNs()); });
    int edits = 0;
    QTimer editor;
    QObject::connect(&editor, &QTimer::timeout, &app.mainWindow(), [&] {
        program.state().setCell(0, files[0], QStringLiteral("%1.jpg").arg(++edits));
    });
    editor.start(250);
    app.document().playback().start();
    QTimer::singleShot(20000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    app.document().playback().stop();
    pp::bench::printResult(
        keeping ? "keep_tick_on_p99_deviation_ms" : "keep_tick_off_p99_deviation_ms",
        pp::bench::p99TickDeviationMs(times, 42.0));
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = pp::bench::requireArguments(
        4, "usage: bench_keep write|restore|tick-on|tick-off folder suffix");
    const QStringList files = pp::bench::filesIn(args[2], args[3]);
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_keep: no files\n");
        return 1;
    }
    const QString mode = args[1];
    if (mode == u"write") {
        return write(files);
    }
    if (mode == u"restore") {
        return restore(files);
    }
    if (mode == u"tick-on" || mode == u"tick-off") {
        return tick(files, mode == u"tick-on");
    }
    std::fprintf(stderr, "bench_keep: unknown mode\n");
    return 2;
}
