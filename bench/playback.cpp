// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Playback at 24 frames per second of 500 full-HD JPEG cells in a real window: the period of
// the program's own timer handler, measured inside it, and the processor time it takes.
// With "strip" the cell strip is shown while it plays, its figures named playback_strip_*.
// With "fullscreen" it plays on the whole screen, each frame decoded at the screen's size
// (figures playback_fullscreen_*): how many frames fell back to the small picture in the first
// pass and after it, the peak memory, and the processor time with the X server's added (its
// process id in BENCH_XSERVER_PID).
// With "zoom2" it plays at 「2倍」, the frames decoded at that size (figures playback_zoom2_*).
// A folder without JPEGs plays its BMPs (the samples). A last argument names the figures'
// prefix instead, so that runs on other pictures keep their own names.
// With BENCH_TICK_LOG set, the time of every tick (ns, monotonic clock) is written to that file.
// Usage: bench_playback <folder of pictures> [seconds] [plain|strip|fullscreen|zoom2] [prefix]
#include "animation/picturecache.h"
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/windowdriver.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"

#include <QFile>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <vector>

#include <unistd.h>

namespace {

// The processor time of another process so far, in seconds; negative when it cannot be read.
double processCpuSeconds(const QByteArray& pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
    if (pid.isEmpty() || !stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // After the command name in parentheses: state is field 3, utime 14 and stime 15.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13) {
        return -1;
    }
    const double ticks = double(fields[11].toLongLong() + fields[12].toLongLong());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

// The time of every tick, taken when playback signals its new frame counter: the end of the
// tick, as the program plays in a loop and never reaches the end of a pass.
struct TickLog {
    std::vector<std::int64_t> times;

    void record() {
        if (times.size() < times.capacity()) {
            times.push_back(pp::bench::nowNs());
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = pp::bench::requireArguments(
        2, "bench_playback folder [seconds] [plain|strip|fullscreen|zoom2] [prefix]");
    const double seconds = args.value(2, QStringLiteral("10")).toDouble();
    const bool withStrip = args.value(3) == u"strip";
    const bool fullScreen = args.value(3) == u"fullscreen";
    const bool zoom2 = args.value(3) == u"zoom2";
    const QByteArray prefix = args.size() > 4 ? args[4].toUtf8()
                              : withStrip     ? QByteArray("playback_strip_")
                              : fullScreen    ? QByteArray("playback_fullscreen_")
                              : zoom2         ? QByteArray("playback_zoom2_")
                                              : QByteArray("playback_");
    const auto result = [&prefix](const char* key, double value) {
        pp::bench::printResult((prefix + key).constData(), value);
    };

    pp::bench::BenchProgram program;
    program.show();
    // The cells come in through the favourites read, as a user would bring them back.
    QStringList files = pp::bench::filesIn(args[1], QStringLiteral(".jpg"));
    if (files.isEmpty()) {
        files = pp::bench::filesIn(args[1], QStringLiteral(".bmp"));
    }
    pp::bench::bringCells(program, files);
    pp::MainWindow& window = program.app().mainWindow();
    window.findChild<QAction*>(QStringLiteral("m221(24)"))->trigger();
    window.findChild<QAction*>(QStringLiteral("m23"))->trigger();  // loop: the run never stops
    auto* stripItem = window.findChild<QAction*>(QStringLiteral("actionCellStrip"));
    if (stripItem->isChecked() != withStrip) {
        stripItem->trigger();
    }
    if (fullScreen) {
        window.findChild<QAction*>(QStringLiteral("actionFullScreen"))->trigger();
    }
    if (zoom2) {
        window.findChild<QAction*>(QStringLiteral("actionZoom2"))->trigger();
    }
    // A second for the strip's thumbnails to be made, or the full screen's first frames
    // decoded, as they are before anyone presses 「開始」.
    // (A loop of its own: the application's quit would close the windows.)
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    TickLog log;
    log.times.reserve(std::size_t(seconds * 24 * 2 + 100));
    auto* cache = window.findChild<pp::PictureCache*>();
    const int count = program.app().document().state().cellCount();
    // The fallbacks when the first pass ends: counted as its last frame was painted.
    int firstPassFallbacks = -1;
    const QMetaObject::Connection ticks = QObject::connect(
        &program.app().document().playback(), &pp::Playback::counterChanged, &app, [&] {
            log.record();
            if (log.times.size() == std::size_t(count) + 1) {
                firstPassFallbacks = cache->fallbacks();
            }
        });
    pp::bench::PaintCounter paints;
    window.frameView().installEventFilter(&paints);

    if (fullScreen) {
        const QSize target = cache->target().devicePixels;
        std::fprintf(stderr, "bench_playback: frames decoded at %dx%d, full screen: %d\n",
                     target.width(), target.height(), int(window.isFullScreen()));
    }
    const QByteArray xServer = qgetenv("BENCH_XSERVER_PID");
    const double xBefore = processCpuSeconds(xServer);
    const int fallbacksBefore = cache->fallbacks();
    const double cpuBefore = pp::bench::cpuSeconds();
    const std::int64_t wallBefore = pp::bench::nowNs();
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    std::fprintf(stderr, "bench_playback: playing\n");
    QTimer::singleShot(int(seconds * 1000), &app, &QCoreApplication::quit);
    app.exec();
    const std::int64_t wallAfter = pp::bench::nowNs();
    const double cpuAfter = pp::bench::cpuSeconds();
    const double xAfter = processCpuSeconds(xServer);
    QObject::disconnect(ticks);

    const auto& t = log.times;
    if (t.size() < 3) {
        std::fprintf(stderr, "bench_playback: only %zu ticks\n", t.size());
        return 1;
    }
    const double p99 = pp::bench::p99TickDeviationMs(t, 42.0);
    pp::bench::writeTickLog(t);
    // The mean period as the slope of the tick times over their numbers (least squares): the
    // timer's own rate, which one late first or last tick does not bend.
    double sumX = 0, sumY = 0, sumXX = 0, sumXY = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double x = double(i);
        const double y = double(t[i] - t.front()) / 1e6;
        sumX += x;
        sumY += y;
        sumXX += x * x;
        sumXY += x * y;
    }
    const double n = double(t.size());
    const double slope = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    result("mean_period_ms", slope);
    result("endpoint_period_ms", double(t.back() - t.front()) / 1e6 / double(t.size() - 1));
    result("p99_deviation_ms", p99);
    result("cpu_percent", 100.0 * (cpuAfter - cpuBefore) / (double(wallAfter - wallBefore) / 1e9));
    result("ticks", double(t.size()));
    result("paints_per_tick", double(paints.paints) / double(t.size()));
    if (fullScreen) {
        if (!cache->isActive() || firstPassFallbacks < 0) {
            std::fprintf(stderr, "bench_playback: no cache, or less than one pass played\n");
            return 1;
        }
        result("first_pass_fallback_percent",
               100.0 * double(firstPassFallbacks - fallbacksBefore) / double(count));
        result("later_fallbacks", double(cache->fallbacks() - firstPassFallbacks));
        result("peak_rss_mb", pp::bench::peakRssMb());
        result("cache_mb", double(cache->bytes()) / 1048576.0);
        const double wall = double(wallAfter - wallBefore) / 1e9;
        if (xBefore >= 0 && xAfter >= 0) {
            result("cpu_with_x_percent", 100.0 * (cpuAfter - cpuBefore + xAfter - xBefore) / wall);
        } else {
            std::printf("SKIP playback_fullscreen_cpu_with_x_percent: no X server of our own\n");
        }
    }
    return 0;
}
