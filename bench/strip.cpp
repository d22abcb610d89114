// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell strip with 500 full-HD JPEG cells in a real window: showing it (the time to its
// first paint, and the memory of all its thumbnails), a step with the → key until the picture
// area has painted the new frame, moving 100 chosen frames and undoing the move until both are
// on screen, and the memory 100 steps of history add when they keep no pictures of their own.
// Usage: bench_strip <folder of JPEGs> [steps]
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/windowdriver.h"
#include "transactions/history.h"
#include "windows/cellstrip.h"
#include "windows/cellstripmodel.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"
#include "windows/thumbnails.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(values.size() - 1, at)];
}

// Runs the event loop until `widget` has been painted once more; the milliseconds since `from`.
double untilPainted(QWidget* widget, std::int64_t from) {
    pp::bench::PaintCounter paints;
    widget->installEventFilter(&paints);
    const int before = paints.paints;
    QElapsedTimer limit;
    limit.start();
    while (paints.paints == before && limit.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The paint has been handled once the loop comes back after it.
    QCoreApplication::processEvents();
    widget->removeEventFilter(&paints);
    return double(pp::bench::nowNs() - from) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = pp::bench::requireArguments(2, "bench_strip folder [steps]");
    const int steps = args.value(2, QStringLiteral("100")).toInt();

    pp::bench::BenchProgram program;
    program.show();
    const QStringList files = pp::bench::filesIn(args[1], QStringLiteral(".jpg"));
    pp::bench::bringCells(program, files);
    pp::MainWindow& window = program.app().mainWindow();
    window.activateWindow();
    auto* stripItem = window.findChild<QAction*>(QStringLiteral("actionCellStrip"));
    auto* strip = window.findChild<pp::CellStrip*>(QStringLiteral("cellStrip"));
    auto* thumbnails = window.findChild<pp::Thumbnails*>();
    if (stripItem->isChecked()) {
        stripItem->trigger();
        QCoreApplication::processEvents();
    }

    // Showing the strip: to its first paint, then until every thumbnail is made.
    const std::int64_t shown = pp::bench::nowNs();
    stripItem->trigger();
    pp::bench::printResult("strip_first_paint_ms", untilPainted(strip->viewport(), shown));
    // Every item asks for its thumbnail once it is scrolled into view.
    auto* model = static_cast<pp::CellStripModel*>(strip->model());
    for (int row = 0; row < model->rowCount(); ++row) {
        (void)model->index(row).data(Qt::DecorationRole);
    }
    thumbnails->waitForAll();
    QCoreApplication::processEvents();
    pp::bench::printResult("strip_thumbnails_ms", double(pp::bench::nowNs() - shown) / 1e6);
    pp::bench::printResult("strip_thumbnails_mb", double(thumbnails->bytes()) / (1 << 20));

    // Steps with →, each until the picture area has painted the new frame.
    QWidget* view = &window.frameView();
    std::vector<double> stepTimes;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t pressed = pp::bench::nowNs();
        QTest::keyClick(&window, Qt::Key_Right);
        stepTimes.push_back(untilPainted(view, pressed));
    }
    pp::bench::printResult("strip_step_p99_ms", percentile(stepTimes, 0.99));
    pp::bench::printResult("strip_step_median_ms", percentile(stepTimes, 0.5));

    // 100 chosen frames (here 100 items of one frame each) moved to the front, then undone.
    pp::History& history = program.app().document().history();
    auto* undo = window.findChild<QAction*>(QStringLiteral("actionUndo"));
    QList<int> rows;
    for (int row = 200; row < 300; ++row) {
        rows.append(row);
    }
    std::vector<double> moves;
    std::vector<double> undos;
    for (int i = 0; i < 20; ++i) {
        const std::int64_t moved = pp::bench::nowNs();
        Q_EMIT model->moveRequested(rows, 0);
        moves.push_back(untilPainted(strip->viewport(), moved));
        const std::int64_t undone = pp::bench::nowNs();
        undo->trigger();
        undos.push_back(untilPainted(strip->viewport(), undone));
    }
    pp::bench::printResult("strip_move100_p99_ms", percentile(moves, 0.99));
    pp::bench::printResult("strip_undo_move100_p99_ms", percentile(undos, 0.99));

    // Steps of history that keep no pictures of their own: what they take beyond the pictures.
    QCoreApplication::processEvents();
    const double before = pp::bench::rssMb();
    for (int i = 0; i < steps; ++i) {
        Q_EMIT model->moveRequested({i % 50 + 100}, i % 50);
    }
    QCoreApplication::processEvents();
    pp::bench::printResult("history_100_steps_mb", pp::bench::rssMb() - before);
    pp::bench::printResult("history_100_steps_pictures_mb",
                           double(history.keptPictureBytes()) / (1 << 20));
    pp::bench::printResult("history_steps", double(history.steps()));
    return 0;
}
