// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of playback's processor time: a bare Qt window the size of the main window whose
// picture-sized child shows another ready-made picture on every tick of a 42 ms precise timer.
// No animation code, no counter, no decoding: only the timer, the repaint and the flush to X11.
// Usage: bench_playback_floor [seconds]
#include "benchsupport.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const double seconds = app.arguments().value(1, QStringLiteral("10")).toDouble();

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
}
