// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Quality of an animated GIF or WebP against the pictures it was made from: every frame is
// decoded with Qt's own reader (which composes partial frames onto the ones before, as a
// browser does), its source picture is scaled to the frame's size, and the mean PSNR over the
// RGB channels of all frames is printed. An exact frame counts as 100 dB.
// Usage: bench_animationpsnr <animation> <folder of sources> <suffix> <key> <frames>
//   the first <frames> sources in name order are the frames' sources; the animation must
//   hold exactly that many frames.
#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cmath>
#include <cstdio>

namespace {}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: bench_animationpsnr animation folder suffix key frames\n");
        return 2;
    }
    const QString suffix = args.at(3);
    const QByteArray key = args.at(4).toUtf8();
    const int frames = args.at(5).toInt();
    const QStringList sources = pp::bench::filesIn(args.at(2), suffix);
    if (sources.size() < frames) {
        std::fprintf(stderr, "bench_animationpsnr: fewer than %d sources\n", frames);
        return 1;
    }

    QImageReader reader(args.at(1));
    double sum = 0;
    int count = 0;
    QImage frame;
    while (reader.read(&frame)) {
        if (count == frames) {
            ++count;
            break;
        }
        frame = frame.convertToFormat(QImage::Format_RGB32);
        QImage source(sources.at(count));
        source = source.convertToFormat(QImage::Format_RGB32)
                     .scaled(frame.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        sum += pp::bench::psnr(frame, source);
        ++count;
    }
    if (count != frames) {
        std::fprintf(stderr, "bench_animationpsnr: %s does not hold %d frames\n",
                     qPrintable(args.at(1)), frames);
        return 1;
    }
    pp::bench::printResult(key.constData(), sum / count);
    return 0;
}
