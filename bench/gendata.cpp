// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the benchmark data sets: photographs-like JPEGs at full HD and small BMP and GIF cells,
// each picture different, so that file sizes and decode times are those of real cells; and
// small BMP frames of one moving scene, as an animation's cells are.
// Usage: bench_gendata <folder> [jpegCount bmpCount gifCount motionCount]
#include "tools/fixtures/pictureencoders.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtConcurrent>

#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>

namespace {

QColor randomColour(std::mt19937& rng) {
    std::uniform_int_distribution<int> channel(0, 255);
    return QColor(channel(rng), channel(rng), channel(rng));
}

// A scene of overlapping soft shapes over a gradient sky with grain: smooth areas and edges
// in proportions near those of photographs, so JPEG sizes come out like a camera's.
QImage drawScene(int index, QSize size) {
    std::mt19937 rng(std::uint32_t(index) * 7919u + 17u);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, randomColour(rng));
    sky.setColorAt(1, randomColour(rng));
    p.fillRect(image.rect(), sky);

    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int shapes = 40 + index % 60;
    for (int s = 0; s < shapes; ++s) {
        const double w = size.width() * (0.03 + 0.3 * unit(rng));
        const double h = size.height() * (0.03 + 0.3 * unit(rng));
        const QRectF box(size.width() * unit(rng) - w / 2, size.height() * unit(rng) - h / 2, w, h);
        QRadialGradient fill(box.center(), std::max(w, h) / 2);
        fill.setColorAt(0, randomColour(rng));
        fill.setColorAt(1, randomColour(rng));
        p.setBrush(fill);
        p.setPen(QPen(randomColour(rng), 1 + 6 * unit(rng)));
        switch (s % 3) {
            case 0:
                p.drawEllipse(box);
                break;
            case 1:
                p.drawRoundedRect(box, w / 8, h / 8);
                break;
            default: {
                QPainterPath path;
                path.moveTo(box.topLeft());
                path.cubicTo(box.topRight(), box.bottomLeft(), box.bottomRight());
                path.lineTo(box.center());
                p.drawPath(path);
            }
        }
    }
    p.end();

    // Grain of a strength that differs from picture to picture.
    std::uint32_t state = std::uint32_t(index) * 2654435761u + 1u;
    const int amplitude = 2 + index % 9;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const int d = int(state % unsigned(2 * amplitude + 1)) - amplitude;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                           std::clamp(qBlue(c) + d, 0, 255));
        }
    }
    return image;
}

// Frame `index` of a scene in motion: a gradient that drifts across the picture and shapes
// that travel, turn and change colour slowly, so neighbouring frames differ everywhere a
// little, as a pan over a drawing does.
QImage drawMotion(int index, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = index / 24.0;
    QLinearGradient sky(size.width() * std::sin(t * 0.7), 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromHsv((index * 2) % 360, 160, 230));
    sky.setColorAt(0.5, QColor::fromHsv((index * 2 + 120) % 360, 120, 200));
    sky.setColorAt(1, QColor::fromHsv((index * 2 + 240) % 360, 200, 120));
    p.fillRect(image.rect(), sky);
    for (int s = 0; s < 8; ++s) {
        const double phase = t * (0.5 + 0.15 * s) + s;
        const QPointF centre(size.width() * (0.5 + 0.4 * std::sin(phase)),
                             size.height() * (0.5 + 0.4 * std::cos(phase * 1.3)));
        const double radius = 10 + 4 * s;
        p.setBrush(QColor::fromHsv((s * 45 + index) % 360, 200, 230));
        p.setPen(QPen(QColor(20, 20, 30), 2));
        p.save();
        p.translate(centre);
        p.rotate(index * (s + 1) % 360);
        if (s % 2 == 0) {
            p.drawEllipse(QPointF(0, 0), radius, radius * 0.7);
        } else {
            p.drawRect(QRectF(-radius, -radius / 2, 2 * radius, radius));
        }
        p.restore();
    }
    p.end();
    return image;
}

bool writeAll(const QString& folder, const QString& pattern, int count,
              const std::function<bool(int, const QString&)>& make) {
    if (!QDir().mkpath(folder)) {
        return false;
    }
    std::vector<int> indexes(std::size_t(count), 0);
    std::iota(indexes.begin(), indexes.end(), 0);
    std::atomic<int> failures{0};
    QtConcurrent::blockingMap(indexes, [&](int i) {
        const QString path = folder + u'/' + pattern.arg(i + 1, 3, 10, QChar(u'0'));
        if (!make(i, path)) {
            ++failures;
        }
    });
    return failures == 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_gendata folder [jpegs bmps gifs]\n");
        return 2;
    }
    const QString root = args[1];
    const int jpegs = args.value(2, QStringLiteral("500")).toInt();
    const int bmps = args.value(3, QStringLiteral("500")).toInt();
    const int gifs = args.value(4, QStringLiteral("100")).toInt();
    const int motion = args.value(5, QStringLiteral("500")).toInt();

    const bool ok = writeAll(root + QStringLiteral("/jpeg"), QStringLiteral("cell%1.jpg"), jpegs,
                             [](int i, const QString& path) {
                                 return drawScene(i, QSize(1920, 1080)).save(path, "JPEG", 90);
                             }) &&
                    writeAll(root + QStringLiteral("/bmp"), QStringLiteral("cell%1.bmp"), bmps,
                             [](int i, const QString& path) {
                                 return drawScene(i + 1000, QSize(250, 160)).save(path, "BMP");
                             }) &&
                    writeAll(root + QStringLiteral("/gif"), QStringLiteral("cell%1.gif"), gifs,
                             [](int i, const QString& path) {
                                 QFile file(path);
                                 // Qt reads GIF but does not write it: reduced to 256 colours,
                                 // written by the test fixtures' encoder.
                                 const QImage scene = drawScene(i + 2000, QSize(250, 160))
                                                          .convertToFormat(QImage::Format_Indexed8,
                                                                           Qt::ThresholdDither);
                                 return file.open(QIODevice::WriteOnly) &&
                                        file.write(pp::fixtures::encodeGif({scene})) > 0;
                             }) &&
                    writeAll(root + QStringLiteral("/motion"), QStringLiteral("cell%1.bmp"), motion,
                             [](int i, const QString& path) {
                                 return drawMotion(i, QSize(250, 160)).save(path, "BMP");
                             });
    if (!ok) {
        std::fprintf(stderr, "bench_gendata: could not write the data sets into %s\n",
                     qPrintable(root));
        return 1;
    }
    return 0;
}
