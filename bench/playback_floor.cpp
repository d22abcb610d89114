// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of playback's processor time: a bare Qt window the size of the main window whose
// picture-sized child shows another ready-made picture on every tick of a 42 ms precise timer.
// No animation code, no counter, no decoding: only the timer, the repaint and the flush to X11.
// With "fullscreen", the window covers the screen and shows pictures of the screen's size one to
// one, as the program's full screen does with frames decoded at that size: the floor of what
// painting a full screen costs a tick.
// Usage: bench_playback_floor [seconds] [fullscreen]
//
// Built a second time as bench_tick_alloc_floor, it counts the allocations of the same loop
// instead, as bench_tick_alloc counts the program's: in the timer's handler (the tick) and from
// one timer event to the next (the whole frame).
// Usage: bench_tick_alloc_floor [ticks]
#include "benchsupport.h"
#ifdef PARAPARA_COUNT_ALLOCATIONS
#include "alloccount.h"
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    const QImage* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture) {
            QPainter(this).drawImage(rect(), *picture);
        }
    }
};

#ifdef PARAPARA_COUNT_ALLOCATIONS
// Counts from one timer event to the next once counting has started.
class FrameCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer && counting) {
            if (frameStart >= 0) {
                frameAllocations += pp::bench::allocationCount() - frameStart;
                ++frames;
            }
            frameStart = pp::bench::allocationCount();
        }
        return false;
    }
    bool counting = false;
    std::int64_t frameStart = -1;
    std::int64_t frameAllocations = 0;
    int frames = 0;
};
#endif

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    const bool fullScreen = app.arguments().value(2) == QStringLiteral("fullscreen");
    QWidget window;
    PictureArea area(&window);
    QSize pictureSize(263, 167);
    // 500 pictures in the main window; at full screen 25 (200 MB), each shown 20 times a run.
    int pictureCount = 500;
    if (fullScreen) {
        // Without a window manager the state alone does not cover the screen.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        window.setGeometry(screen);
        area.setGeometry(QRect(QPoint(0, 0), screen.size()));
        pictureSize = screen.size() * QGuiApplication::primaryScreen()->devicePixelRatio();
        pictureCount = 25;
    } else {
        // The main window's client area and picture area, in pixels at 96 dpi.
        window.resize(296, 222);
        area.setGeometry(16, 8, 265, 169);
    }
    std::vector<QImage> pictures;
    for (int i = 0; i < pictureCount; ++i) {
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 47) % 360, 200, 220));
        pictures.push_back(picture);
    }
    if (fullScreen) {
        window.showFullScreen();
    } else {
        window.show();
    }

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(42);
    int ticks = 0;
#ifdef PARAPARA_COUNT_ALLOCATIONS
    const int measured = app.arguments().value(1, QStringLiteral("96")).toInt();
    FrameCounter frames;
    timer.installEventFilter(&frames);
    std::int64_t tickAllocations = 0;
    QObject::connect(&timer, &QTimer::timeout, &area, [&] {
        if (frames.frames >= measured) {
            pp::bench::stopCountingAllocations();
            frames.counting = false;
            timer.stop();
            pp::bench::printResult("floor_tick_allocations_per_tick",
                                   double(tickAllocations) / frames.frames);
            pp::bench::printResult("floor_frame_allocations_per_tick",
                                   double(frames.frameAllocations) / frames.frames);
            app.quit();
            return;
        }
        const std::int64_t before = pp::bench::allocationCount();
        area.picture = &pictures[std::size_t(ticks++ % pictureCount)];
        area.update();
        if (frames.counting) {
            tickAllocations += pp::bench::allocationCount() - before;
        } else if (ticks == 48) {
            // After the same warm-up as the program's count.
            pp::bench::startCountingAllocations();
            frames.counting = true;
        }
    });
    QTimer::singleShot(1000, &app, [&] { timer.start(); });
    return app.exec();
#else
    const double seconds = app.arguments().value(1, QStringLiteral("10")).toDouble();
    std::vector<std::int64_t> tickTimes;
    tickTimes.reserve(std::size_t(seconds * 24 * 2 + 100));
    QObject::connect(&timer, &QTimer::timeout, &area, [&] {
        if (tickTimes.size() < tickTimes.capacity()) {
            tickTimes.push_back(pp::bench::nowNs());
        }
        area.picture = &pictures[std::size_t(ticks++ % pictureCount)];
        area.update();
    });
    // Measured after a second of settling, as the playback benchmark measures after its load.
    double cpuBefore = 0;
    std::int64_t wallBefore = 0;
    QTimer::singleShot(1000, &app, [&] {
        cpuBefore = pp::bench::cpuSeconds();
        wallBefore = pp::bench::nowNs();
        ticks = 0;
        timer.start();
    });
    QTimer::singleShot(int(1000 + seconds * 1000), &app, [&] {
        const double cpu = pp::bench::cpuSeconds() - cpuBefore;
        const double wall = double(pp::bench::nowNs() - wallBefore) / 1e9;
        const double p99 = pp::bench::p99TickDeviationMs(tickTimes, 42.0);
        if (fullScreen) {
            pp::bench::printResult("playback_floor_fullscreen_cpu_percent", 100.0 * cpu / wall);
            pp::bench::printResult("playback_floor_fullscreen_p99_deviation_ms", p99);
        } else {
            pp::bench::printResult("playback_floor_cpu_percent", 100.0 * cpu / wall);
            pp::bench::printResult("playback_floor_p99_deviation_ms", p99);
            pp::bench::printResult("playback_floor_ticks", double(ticks));
        }
        app.quit();
    });
    return app.exec();
#endif
}
