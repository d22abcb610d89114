// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of playback's processor time: a bare Qt window the size of the main window whose
// child, where the program's picture area has its inside, shows another ready-made picture of
// that size one to one on every tick of a 42 ms precise timer. No animation code, no counter,
// no decoding: only the timer, the repaint and the flush to X11.
// With "fullscreen", the window covers the screen and shows pictures of the screen's size one to
// one, as the program's full screen does with frames decoded at that size: the floor of what
// painting a full screen costs a tick.
// With a folder of JPEGs after "fullscreen", a thread of its own at the niceness of the
// program's decoding workers also decodes one of them at the screen's size on every tick, as
// the program must once its frames no longer all fit its cache: the floor of a full screen
// with the decoding it needs, without any animation code.
// With BENCH_FLOOR_LEAD_US set, each tick comes that many microseconds after the timer's own
// time, the rest waited out awake, as the program's larger views tick.
// With BENCH_TICK_LOG set, the time of every tick (ns, monotonic clock) is written to that file.
// Usage: bench_playback_floor [seconds] [fullscreen [folder of JPEGs]]
//
// Built a second time as bench_tick_alloc_floor, it counts the allocations of the same loop
// instead, as bench_tick_alloc counts the program's: in the timer's handler (the tick) and from
// one timer event to the next (the whole frame); under callgrind the instructions of the same
// frames too ("floor_frame_instructions"). Given a folder of BMPs it shows those pictures, each
// decoded as the program keeps it, so that both paint the same pixels.
// With "counter" after the folder, a second child where the program has its frame counter shows
// a ready-made picture of the next number on every tick: the least a counter of its own costs
// ("floor_counter_frame_instructions").
// Usage: bench_tick_alloc_floor [ticks] [folder of BMPs [counter]]
#include "animation/punctualtick.h"
#include "bench/benchsupport.h"
#include "platform/picturedecoder.h"
#include "platform/workerpriority.h"
#ifdef PARAPARA_COUNT_ALLOCATIONS
#include "bench/alloccount.h"
#include "bench/instructioncount.h"
#endif

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Decodes the next file at the screen's size each time it is asked to, into the memory of the
// picture before, on a thread below the interface thread's priority.
class Decoder {
public:
    Decoder(QStringList files, QSize size) : files_(std::move(files)), size_(size) {
        thread_ = std::thread([this] { run(); });
    }
    ~Decoder() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    void decodeOne() {
        {
            const std::lock_guard lock(mutex_);
            ++due_;
        }
        wake_.notify_one();
    }
    int decoded() const { return decoded_.load(); }
    int failed() const { return failed_.load(); }

private:
    void run() {
        pp::yieldToTheInterface();
        const pp::PictureTarget target{size_, 1.0, false};
        QImage buffer;
        for (int next = 0;; ++next) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || due_ > 0; });
                if (stop_) {
                    return;
                }
                --due_;
            }
            pp::Result<QImage> picture =
                pp::decodePictureFile(files_[next % files_.size()], target, std::move(buffer));
            if (picture.ok()) {
                buffer = std::move(picture).value();
                ++decoded_;
            } else {
                buffer = QImage();
                ++failed_;
            }
        }
    }

    const QStringList files_;
    const QSize size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int due_ = 0;
    bool stop_ = false;
    std::atomic<int> decoded_{0};
    std::atomic<int> failed_{0};
    std::thread thread_;
};

class PictureArea : public QWidget {
public:
    explicit PictureArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    const QImage* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture) {
            QPainter(this).drawImage(QPointF(0, 0), *picture);
        }
    }
};

#ifdef PARAPARA_COUNT_ALLOCATIONS
// The least a frame counter of its own can do: copy a number painted before.
class CounterArea : public QWidget {
public:
    explicit CounterArea(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        // The frame counter's place and size in the main window, at 96 dpi.
        setGeometry(224, 184, 25, 17);
        for (int i = 0; i < 503; ++i) {
            QPixmap number(size());
            number.fill(QColor(0xff, 0xff, 0xc0));
            QPainter painter(&number);
            painter.drawText(number.rect(), Qt::AlignRight | Qt::AlignVCenter, QString::number(i));
            numbers_.push_back(number);
        }
    }
    void showNumber(int number) {
        shown_ = std::size_t(number) % numbers_.size();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, numbers_[shown_]); }

private:
    std::vector<QPixmap> numbers_;
    std::size_t shown_ = 0;
};

// Counts from one timer event to the next once counting has started.
class FrameCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer && counting) {
            if (frameStart >= 0) {
                frameAllocations += pp::bench::allocationCount() - frameStart;
                ++frames;
            } else {
                // Whole frames, timer event to timer event, as the program's are counted.
                pp::bench::beginInstructionCount();
            }
            if (frames == measured) {
                pp::bench::endInstructionCount(key, frames);
            }
            frameStart = pp::bench::allocationCount();
        }
        return false;
    }
    bool counting = false;
    const char* key = "floor_frame_instructions";
    int measured = 0;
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
        // The main window's client area and the inside of its picture area's border, in pixels
        // at 96 dpi.
        window.resize(296, 222);
        area.setGeometry(17, 9, 263, 167);
    }
    const qreal dpr = fullScreen ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    std::vector<QImage> pictures;
#ifdef PARAPARA_COUNT_ALLOCATIONS
    const QString folder = app.arguments().value(2);
    if (!folder.isEmpty()) {
        const pp::PictureTarget target{pictureSize, 1.0, false};
        for (const QString& file : pp::bench::filesIn(folder, QStringLiteral(".bmp"))) {
            pp::Result<QImage> picture = pp::decodePictureFile(file, target);
            if (!picture.ok()) {
                std::fprintf(stderr, "bench_tick_alloc_floor: %s did not decode\n",
                             qPrintable(file));
                return 1;
            }
            pictures.push_back(std::move(picture).value());
        }
        pictureCount = int(pictures.size());
    }
    std::unique_ptr<CounterArea> counter;
    if (app.arguments().value(3) == QStringLiteral("counter")) {
        counter = std::make_unique<CounterArea>(&window);
    }
#endif
    for (int i = int(pictures.size()); i < pictureCount; ++i) {
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((i * 47) % 360, 200, 220));
        picture.setDevicePixelRatio(dpr);
        pictures.push_back(picture);
    }
    if (pictures.empty()) {
        std::fprintf(stderr, "bench_tick_alloc_floor: no pictures\n");
        return 1;
    }
    std::unique_ptr<Decoder> decoder;
    if (fullScreen && !app.arguments().value(3).isEmpty()) {
        const QStringList files =
            pp::bench::filesIn(app.arguments().value(3), QStringLiteral(".jpg"));
        if (files.isEmpty()) {
            std::fprintf(stderr, "bench_playback_floor: no JPEG in %s\n",
                         qPrintable(app.arguments().value(3)));
            return 1;
        }
        decoder = std::make_unique<Decoder>(files, pictureSize);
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
    frames.measured = measured;
    if (counter) {
        frames.key = "floor_counter_frame_instructions";
    }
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
        if (counter) {
            counter->showNumber(ticks);
        }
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
    const std::chrono::microseconds lead(qEnvironmentVariableIntValue("BENCH_FLOOR_LEAD_US"));
    pp::TickTimes tickWaits;
    QObject::connect(&timer, &QTimer::timeout, &area, [&] {
        if (lead > std::chrono::microseconds::zero()) {
            tickWaits.waitForTick(lead);
        }
        if (tickTimes.size() < tickTimes.capacity()) {
            tickTimes.push_back(pp::bench::nowNs());
        }
        area.picture = &pictures[std::size_t(ticks++ % pictureCount)];
        area.update();
        if (decoder) {
            decoder->decodeOne();
        }
    });
    // Measured after a second of settling, as the playback benchmark measures after its load.
    double cpuBefore = 0;
    std::int64_t wallBefore = 0;
    QTimer::singleShot(1000, &app, [&] {
        cpuBefore = pp::bench::cpuSeconds();
        wallBefore = pp::bench::nowNs();
        ticks = 0;
        tickWaits.started(std::chrono::steady_clock::now(), std::chrono::milliseconds(42));
        timer.start();
    });
    QTimer::singleShot(int(1000 + seconds * 1000), &app, [&] {
        const double cpu = pp::bench::cpuSeconds() - cpuBefore;
        const double wall = double(pp::bench::nowNs() - wallBefore) / 1e9;
        const double p99 = pp::bench::p99TickDeviationMs(tickTimes, 42.0);
        pp::bench::writeTickLog(tickTimes);
        if (decoder) {
            // Every tick's decode done, or the floor did less work than the program must.
            if (decoder->failed() > 0 || decoder->decoded() + 2 < ticks) {
                std::fprintf(stderr, "bench_playback_floor: %d of %d decodes done, %d failed\n",
                             decoder->decoded(), ticks, decoder->failed());
                app.exit(1);
                return;
            }
            pp::bench::printResult("playback_floor_decoding_cpu_percent", 100.0 * cpu / wall);
            pp::bench::printResult("playback_floor_decoding_p99_deviation_ms", p99);
        } else if (fullScreen) {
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
