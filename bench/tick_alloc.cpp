// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Allocations of a playback tick, counted while the program plays at 24 frames per second in
// a real window: from the timer event to the end of Playback::tick (the tick), and from one
// timer event to the next (the whole frame: tick, repaint, flush and the event loop). Under
// callgrind the instructions of the same frames are counted too (bench/instructioncount.h),
// as "<prefix>frame_instructions".
// With "zoom2" it plays at 「2倍」, the frames drawn from the cache of frames decoded at that size
// (decoded before the count starts). The figures' names start with the prefix (default none).
// Usage: bench_tick_alloc <folder of pictures> [ticks] [plain|zoom2] [prefix]
// BENCH_ALLOC_TRACE=tick or =frame prints a backtrace of every allocation counted there.
#include "bench/alloccount.h"
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/instructioncount.h"
#include "bench/windowdriver.h"
#include "windows/mainwindow.h"

#include "animation/picturecache.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kWarmUpTicks = 48;

class TickCounter : public QObject {
public:
    TickCounter(int ticks, bool traceTick, bool traceFrame)
        : measured_(ticks), traceTick_(traceTick), traceFrame_(traceFrame) {}

    // The end of a tick: playback signals its new frame counter last, as the program plays in
    // a loop and never reaches the end of a pass.
    void afterTick() {
        if (inWindow_) {
            tickAllocations += pp::bench::allocationCount() - frameStart_;
            if (traceTick_ && !traceFrame_) {
                pp::bench::setAllocationTracing(false);
            }
        }
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Timer) {
            return false;
        }
        ++seen_;
        if (inWindow_) {
            frameAllocations += pp::bench::allocationCount() - frameStart_;
            ++frames;
        }
        if (frames == measured_) {
            pp::bench::endInstructionCount(instructionKey.constData(), frames);
            pp::bench::stopCountingAllocations();
            pp::bench::setAllocationTracing(false);
            inWindow_ = false;
            QCoreApplication::quit();
            return false;
        }
        if (seen_ > kWarmUpTicks) {
            if (!inWindow_) {
                pp::bench::startCountingAllocations();
                pp::bench::beginInstructionCount();
                inWindow_ = true;
            }
            if (traceTick_ || traceFrame_) {
                pp::bench::setAllocationTracing(true);
            }
            frameStart_ = pp::bench::allocationCount();
        }
        return false;
    }

    std::int64_t tickAllocations = 0;
    std::int64_t frameAllocations = 0;
    int frames = 0;
    QByteArray instructionKey = "frame_instructions";

private:
    int measured_;
    bool traceTick_;
    bool traceFrame_;
    int seen_ = 0;
    bool inWindow_ = false;
    std::int64_t frameStart_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args =
        pp::bench::requireArguments(2, "bench_tick_alloc folder [ticks] [plain|zoom2] [prefix]");
    const int ticks = args.value(2, QStringLiteral("96")).toInt();
    const bool zoom2 = args.value(3) == u"zoom2";
    const QByteArray prefix = args.value(4).toUtf8();
    const char* trace = std::getenv("BENCH_ALLOC_TRACE");
    const bool traceTick = trace && std::strcmp(trace, "tick") == 0;
    const bool traceFrame = trace && std::strcmp(trace, "frame") == 0;

    pp::bench::BenchProgram program;
    program.show();
    QStringList files = pp::bench::filesIn(args[1], QStringLiteral(".jpg"));
    if (files.isEmpty()) {
        files = pp::bench::filesIn(args[1], QStringLiteral(".bmp"));
    }
    pp::bench::bringCells(program, files);
    pp::MainWindow& window = program.app().mainWindow();
    window.findChild<QAction*>(QStringLiteral("m221(24)"))->trigger();
    window.findChild<QAction*>(QStringLiteral("m23"))->trigger();
    if (zoom2) {
        window.findChild<QAction*>(QStringLiteral("actionZoom2"))->trigger();
    }
    QCoreApplication::processEvents();
    if (zoom2) {
        // The frames decoded at the larger size before anyone presses 「開始」, as the program
        // has them a moment after the view changed.
        auto* cache = window.findChild<pp::PictureCache*>();
        const int count = program.app().document().state().cellCount();
        QEventLoop settle;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &settle, [&] {
            int ready = 0;
            for (int i = 0; i < count; ++i) {
                ready += cache->isReady(i) ? 1 : 0;
            }
            if (ready == count) {
                settle.quit();
            }
        });
        poll.start(100);
        QTimer::singleShot(120000, &settle, &QEventLoop::quit);
        settle.exec();
    }

    TickCounter counter(ticks, traceTick, traceFrame);
    counter.instructionKey = prefix + counter.instructionKey;
    QObject::connect(&program.app().document().playback(), &pp::Playback::counterChanged, &counter,
                     &TickCounter::afterTick);
    program.app()
        .document()
        .playback()
        .findChild<QTimer*>(QStringLiteral("Timer1"))
        ->installEventFilter(&counter);
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    app.exec();
    QObject::disconnect(&program.app().document().playback(), &pp::Playback::counterChanged,
                        &counter, &TickCounter::afterTick);

    if (counter.frames == 0) {
        std::fprintf(stderr, "bench_tick_alloc: no ticks\n");
        return 1;
    }
    pp::bench::printResult((prefix + "tick_allocations_per_tick").constData(),
                           double(counter.tickAllocations) / counter.frames);
    pp::bench::printResult((prefix + "frame_allocations_per_tick").constData(),
                           double(counter.frameAllocations) / counter.frames);
    return 0;
}
