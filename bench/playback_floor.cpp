// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of playback's processor time: a bare Qt window the size of the main window whose
// picture-sized child shows another ready-made picture on every tick of a 42 ms precise timer.
// No animation code, no counter, no decoding: only the timer, the repaint and the flush to X11.
// Usage: bench_playback_floor [seconds]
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
#include <QPainter>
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

    // The main window's client area and picture area, in pixels at 96 dpi.
    QWidget window;
    window.resize(296, 222);
    PictureArea area(&window);
    area.setGeometry(16, 8, 265, 169);
    std::vector<QImage> pictures;
    for (int i = 0; i < 500; ++i) {
        QImage picture(263, 167, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 47) % 360, 200, 220));
        pictures.push_back(picture);
    }
    window.show();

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
        area.picture = &pictures[std::size_t(ticks++ % 500)];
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
    QObject::connect(&timer, &QTimer::timeout, &area, [&] {
        area.picture = &pictures[std::size_t(ticks++ % 500)];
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
        pp::bench::printResult("playback_floor_cpu_percent", 100.0 * cpu / wall);
        pp::bench::printResult("playback_floor_ticks", double(ticks));
        app.quit();
    });
    return app.exec();
#endif
}
