// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// MP4, WebM and animated PNG export: every file read back through FFmpeg's own demuxers and
// decoders (codec, pixels, size, frame count, every frame's time and colours), the animated
// PNG's loop and delays read from its chunks, an earlier file kept on cancel and on a full
// disk, the menu's filters and the command line.
#include "animationexport.h"
#include "animationsaver.h"
#include "exportchecks.h"
#include "exporttiming.h"
#include "programrun.h"
#include "scratchvolume.h"
#include "testenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <atomic>
#include <memory>

using namespace pp;
using namespace pp::test;

namespace {

// A smooth ramp with a block that moves with `step`, on even coordinates so that 4:2:0
// colour samples do not straddle its edge; with `hole`, a transparent square as well.
QString writeCell(const QString& path, int step, QSize size, bool hole = false) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y,
                           qRgb(40 + x * 160 / size.width(), 60 + y * 120 / size.height(),
                                200 - x * 100 / size.width()));
        }
    }
    QPainter painter(&image);
    painter.fillRect(QRect(8 + step * 8, 16, 16, 16), QColor(20, 50, 140));
    if (hole) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(size.width() - 40, size.height() - 32, 24, 24), Qt::transparent);
    }
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Pictures of noise, which no encoder makes small: a file larger than a nearly full disk.
QString writeNoise(const QString& path, int seed, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    quint32 state = quint32(seed) * 2654435761u + 1u;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y,
                           qRgb(int(state >> 24), int(state >> 16) & 255, int(state >> 8) & 255));
        }
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "BMP")) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

struct AvFree {
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
    void operator()(AVFrame* p) const { av_frame_free(&p); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(SwsContext* p) const { sws_freeContext(p); }
};
template <class T>
using Av = std::unique_ptr<T, AvFree>;

// A video as FFmpeg reads it.
struct Video {
    QString error;  // empty when it was read
    AVCodecID codec = AV_CODEC_ID_NONE;
    AVPixelFormat pixels = AV_PIX_FMT_NONE;  // of the decoded frames
    QSize size;
    AVRational timeBase{0, 1};
    QList<qint64> times;   // each frame's presentation time, in timeBase
    QList<QImage> frames;  // RGBA8888, not premultiplied
};

// Reads every frame. WebM goes through libvpx's own decoder, which reads the alpha channel
// that FFmpeg's VP9 decoder passes over. Each colour sample of a 4:2:0 frame is taken for its
// 2 x 2 pixels as they are: the pictures' edges lie between such squares, so what is compared
// is the encoding, not a player's smoothing of colour edges.
Video readVideo(const QString& path) {
    Video video;
    const QByteArray name = QFile::encodeName(path);
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, name.constData(), nullptr, nullptr) < 0) {
        video.error = QStringLiteral("not opened");
        return video;
    }
    Av<AVFormatContext> format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0 || format->nb_streams != 1) {
        video.error = QStringLiteral("not one stream");
        return video;
    }
    AVStream* stream = format->streams[0];
    video.codec = stream->codecpar->codec_id;
    video.timeBase = stream->time_base;
    const AVCodec* decoder = video.codec == AV_CODEC_ID_VP9
                                 ? avcodec_find_decoder_by_name("libvpx-vp9")
                                 : avcodec_find_decoder(video.codec);
    Av<AVCodecContext> codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream->codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        video.error = QStringLiteral("no decoder");
        return video;
    }
    Av<AVPacket> packet(av_packet_alloc());
    Av<AVFrame> frame(av_frame_alloc());
    const auto receive = [&]() {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            video.pixels = AVPixelFormat(frame->format);
            video.size = QSize(frame->width, frame->height);
            video.times.append(frame->best_effort_timestamp);
            QImage rgba(video.size, QImage::Format_RGBA8888);
            Av<SwsContext> scaler(
                sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                               frame->width, frame->height, AV_PIX_FMT_RGBA,
                               SWS_POINT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
            const bool hd = frame->colorspace == AVCOL_SPC_BT709;
            sws_setColorspaceDetails(scaler.get(),
                                     sws_getCoefficients(hd ? SWS_CS_ITU709 : SWS_CS_DEFAULT),
                                     frame->color_range == AVCOL_RANGE_JPEG ? 1 : 0,
                                     sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
            uint8_t* const planes[] = {rgba.bits()};
            const int strides[] = {int(rgba.bytesPerLine())};
            sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes,
                      strides);
            video.frames.append(rgba);
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        const int sent = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (sent < 0) {
            video.error = QStringLiteral("bad packet");
            return video;
        }
        receive();
    }
    avcodec_send_packet(codec.get(), nullptr);
    receive();
    return video;
}

// The chunks of a PNG file that carry an animation: acTL's play count and each fcTL's delay.
struct PngAnimation {
    int plays = -1;
    int frames = -1;
    QList<QPair<int, int>> delays;  // numerator, denominator
};

PngAnimation readPngChunks(const QByteArray& bytes) {
    PngAnimation animation;
    qsizetype at = 8;
    const auto word = [&](qsizetype i) {
        return i + 4 <= bytes.size() ? qFromBigEndian<quint32>(bytes.constData() + i) : 0u;
    };
    const auto half = [&](qsizetype i) {
        return i + 2 <= bytes.size() ? qFromBigEndian<quint16>(bytes.constData() + i) : 0;
    };
    while (at + 8 <= bytes.size()) {
        const qsizetype length = word(at);
        const QByteArray type = bytes.mid(at + 4, 4);
        const qsizetype data = at + 8;
        if (type == "acTL") {
            animation.frames = int(word(data));
            animation.plays = int(word(data + 4));
        } else if (type == "fcTL") {
            animation.delays.append({half(data + 20), half(data + 22)});
        }
        at = data + length + 4;
    }
    return animation;
}

// The top-level boxes of an MP4 file, in order.
QList<QByteArray> mp4Boxes(const QByteArray& bytes) {
    QList<QByteArray> boxes;
    qsizetype at = 0;
    while (at + 8 <= bytes.size()) {
        quint64 size = qFromBigEndian<quint32>(bytes.constData() + at);
        if (size == 1 && at + 16 <= bytes.size()) {
            size = qFromBigEndian<quint64>(bytes.constData() + at + 8);
        }
        boxes.append(bytes.mid(at + 4, 4));
        if (size < 8) {
            break;
        }
        at += qsizetype(size);
    }
    return boxes;
}

// What a cell shows in the file: the picture over the empty area's colour, or with its
// transparent parts kept.
QImage expectedFrame(const QString& source, const QColor& background, bool keepsAlpha) {
    const QImage picture = QImage(source).convertToFormat(QImage::Format_RGBA8888);
    if (keepsAlpha) {
        return picture;
    }
    QImage frame(picture.size(), QImage::Format_RGBA8888);
    frame.fill(background);
    QPainter painter(&frame);
    painter.drawImage(0, 0, picture);
    painter.end();
    return frame;
}

// The largest difference of a channel over the picture's area of a frame (a padded frame is
// larger); fully transparent pixels compare by their alpha alone.
int largestDifference(const QImage& frame, const QImage& expected) {
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* a = frame.constScanLine(y);
        const auto* b = expected.constScanLine(y);
        for (int x = 0; x < expected.width(); ++x) {
            const uchar* p = a + 4 * x;
            const uchar* q = b + 4 * x;
            const int channels = q[3] == 0 ? 1 : 4;
            for (int c = 4 - channels; c < 4; ++c) {
                worst = std::max(worst, std::abs(int(p[c]) - int(q[c])));
            }
        }
    }
    return worst;
}

struct Program : AppFixture {
    QStringList setCells(int count, QSize size) {
        state().chooseCustomCount(count);
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path =
                writeCell(cwd.file(QStringLiteral("cells/c%1.png").arg(i)), i, size);
            state().setPicture(i, platform.loadPicture(path, state().pictureTarget()).take(), path);
            paths.append(path);
        }
        state().setLoadedCount(count);
        return paths;
    }
    AnimationSaver& saver() { return *mainWindow().findChild<AnimationSaver*>(); }
};

}  // namespace

class TestVideoExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readBack_data();
    void readBack();
    void cancelKeepsEarlierFile();
    void fullDiskKeepsEarlierFile();
    void saveThroughMenu_data();
    void saveThroughMenu();
    void commandLine_data();
    void commandLine();
    void helpAndManualNameTheFormats();
};

void TestVideoExport::readBack_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("hole");  // the pictures have a transparent square
    QTest::addColumn<int>("codec");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QSize>("stored");
    // Of a colour channel: the videos are lossy, most at the edges of saturated colours.
    QTest::addColumn<int>("tolerance");
    QTest::newRow("MP4 24/s") << "a.mp4" << QSize(96, 64) << 24 << true << true
                              << int(AV_CODEC_ID_H264) << int(AV_PIX_FMT_YUV420P) << QSize(96, 64)
                              << 32;
    QTest::newRow("MP4 odd size, padded")
        << "a.mp4" << QSize(97, 63) << 10 << false << false << int(AV_CODEC_ID_H264)
        << int(AV_PIX_FMT_YUV420P) << QSize(98, 64) << 24;
    QTest::newRow("WebM 24/s, transparency kept")
        << "a.webm" << QSize(96, 64) << 24 << true << true << int(AV_CODEC_ID_VP9)
        << int(AV_PIX_FMT_YUVA420P) << QSize(96, 64) << 32;
    QTest::newRow("WebM odd size, padded")
        << "a.webm" << QSize(95, 65) << 5 << false << false << int(AV_CODEC_ID_VP9)
        << int(AV_PIX_FMT_YUVA420P) << QSize(96, 66) << 32;
    QTest::newRow("APNG 24/s, looping")
        << "a.png" << QSize(97, 63) << 24 << true << true << int(AV_CODEC_ID_APNG)
        << int(AV_PIX_FMT_RGBA) << QSize(97, 63) << 0;
    QTest::newRow("APNG 1/s, once")
        << "a.png" << QSize(96, 64) << 1 << false << false << int(AV_CODEC_ID_APNG)
        << int(AV_PIX_FMT_RGBA) << QSize(96, 64) << 0;
}

void TestVideoExport::readBack() {
    QFETCH(QString, name);
    QFETCH(QSize, picture);
    QFETCH(int, rate);
    QFETCH(bool, loop);
    QFETCH(bool, hole);
    QFETCH(int, codec);
    QFETCH(int, pixels);
    QFETCH(QSize, stored);
    QFETCH(int, tolerance);
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(name);
    job.format = *exportFormatForPath(name);
    job.rate = rate;
    job.loop = loop;
    job.background = QColor(10, 200, 30);
    // Seven cells, the fourth without a picture, the sixth the fifth's file again.
    constexpr int kCells = 7;
    for (int i = 0; i < kCells; ++i) {
        job.sources.append(i == 3   ? QString()
                           : i == 5 ? job.sources[4]
                                    : writeCell(dir.file(QStringLiteral("cells/c%1.png").arg(i)), i,
                                                picture, hole));
    }
    QVERIFY(exportAnimation(job).ok());

    const Video video = readVideo(job.outputPath);
    QVERIFY2(video.error.isEmpty(), qPrintable(video.error));
    QCOMPARE(int(video.codec), codec);
    QCOMPARE(int(video.pixels), pixels);
    QCOMPARE(video.size, stored);
    QCOMPARE(video.frames.size(), kCells);
    const bool keepsAlpha = job.format != ExportFormat::Mp4;
    for (int k = 0; k < kCells; ++k) {
        // Frame k at k / rate seconds: exact where the container's clock allows it, to the
        // nearest millisecond in WebM, whose clock counts milliseconds.
        const qint64 time = video.times[k];
        if (job.format == ExportFormat::WebM) {
            QCOMPARE(video.timeBase.num * 1000, video.timeBase.den);
            QCOMPARE(time, elapsedUnits(k, rate, 1000));
        } else if (job.format == ExportFormat::Mp4) {
            QCOMPARE(time * video.timeBase.num * rate, qint64(k) * video.timeBase.den);
        }
        QImage expected(picture, QImage::Format_RGBA8888);
        expected.fill(job.background);
        if (!job.sources[k].isEmpty()) {
            expected = expectedFrame(job.sources[k], job.background, keepsAlpha);
        }
        const int difference = largestDifference(video.frames[k], expected);
        QVERIFY2(difference <= tolerance,
                 qPrintable(QStringLiteral("frame %1 differs by %2").arg(k).arg(difference)));
        if (stored != picture) {
            // The added column and row repeat the picture's edge.
            const QImage& frame = video.frames[k];
            const QImage edge = frame.copy(stored.width() - 2, 0, 1, stored.height());
            const QImage added = frame.copy(stored.width() - 1, 0, 1, stored.height());
            QVERIFY(largestDifference(added, edge) <= tolerance);
            QVERIFY(largestDifference(frame.copy(0, stored.height() - 1, stored.width(), 1),
                                      frame.copy(0, stored.height() - 2, stored.width(), 1)) <=
                    tolerance);
        }
    }

    const QByteArray bytes = readBytes(job.outputPath);
    if (job.format == ExportFormat::Apng) {
        // Delays as exact fractions of a second, the play count as the loop choice says.
        const PngAnimation chunks = readPngChunks(bytes);
        QCOMPARE(chunks.frames, kCells);
        QCOMPARE(chunks.plays, loop ? 0 : 1);
        QCOMPARE(chunks.delays.size(), kCells);
        for (const auto& [numerator, denominator] : chunks.delays) {
            QCOMPARE(qint64(numerator) * rate, qint64(denominator));
        }
    }
    if (job.format == ExportFormat::Mp4) {
        // The index before the pictures, so that the video plays while it downloads.
        const QList<QByteArray> boxes = mp4Boxes(bytes);
        QVERIFY2(boxes.indexOf("moov") >= 0 && boxes.indexOf("moov") < boxes.indexOf("mdat"),
                 boxes.join(' ').constData());
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{name});
}

void TestVideoExport::cancelKeepsEarlierFile() {
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.mp4"));
    job.format = ExportFormat::Mp4;
    for (int i = 0; i < 8; ++i) {
        job.sources.append(writeCell(dir.file(QStringLiteral("c%1.png").arg(i)), i, {96, 64}));
    }
    verifyCancelKeepsEarlierFile(job);
}

void TestVideoExport::fullDiskKeepsEarlierFile() {
    TempCurrentDir dir;
    const QString here = dir.file(QStringLiteral("here"));
    ExportJob job;
    job.outputPath = here + QStringLiteral("/anime.mp4");
    job.format = ExportFormat::Mp4;
    for (int i = 0; i < 12; ++i) {
        job.sources.append(writeNoise(dir.file(QStringLiteral("c%1.bmp").arg(i)), i, {320, 240}));
    }
    verifyFullDiskKeepsEarlierFile(here, job);
}

void TestVideoExport::saveThroughMenu_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("codec");
    QTest::newRow("MP4 filter") << "MP4動画 (*.mp4)"
                                << "clip.mp4" << int(AV_CODEC_ID_H264);
    QTest::newRow("WebM filter") << "WebM動画 (*.webm)"
                                 << "clip.webm" << int(AV_CODEC_ID_VP9);
    QTest::newRow("APNG filter") << "APNGアニメ (*.png)"
                                 << "clip.png" << int(AV_CODEC_ID_APNG);
}

void TestVideoExport::saveThroughMenu() {
    QFETCH(QString, filter);
    QFETCH(QString, written);
    QFETCH(int, codec);
    Program p;
    p.setCells(4, QSize(64, 48));
    p.platform.answerSaveDialog = [&](const SaveFileRequest&) {
        return SaveFileAnswer{p.cwd.file(QStringLiteral("clip")), filter};
    };
    QSignalSpy ended(&p.saver(), &AnimationSaver::finished);
    chooseMenu(p, QStringLiteral("m34"));
    QVERIFY(p.saver().isSaving());
    QVERIFY(ended.wait(60000));

    QCOMPARE(p.platform.saveRequests.size(), 1);
    const SaveFileRequest request = p.platform.saveRequests.front();
    QCOMPARE(request.title, QStringLiteral("GIFアニメ・動画で保存"));
    QCOMPARE(
        request.filters,
        (QStringList{QStringLiteral("GIFアニメ (*.gif)"), QStringLiteral("WebPアニメ (*.webp)"),
                     QStringLiteral("MP4動画 (*.mp4)"), QStringLiteral("WebM動画 (*.webm)"),
                     QStringLiteral("APNGアニメ (*.png)")}));
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages.front().text, QStringLiteral("保存しました"));
    const Video video = readVideo(p.cwd.file(written));
    QVERIFY2(video.error.isEmpty(), qPrintable(video.error));
    QCOMPARE(int(video.codec), codec);
    QCOMPARE(video.frames.size(), 4);
    QCOMPARE(video.size, QSize(64, 48));
}

void TestVideoExport::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorHas");
    QTest::addColumn<int>("codec");  // of the file written
    QTest::newRow("MP4 of a folder") << QStringList{"--export", "out.mp4", "--rate", "24", "cells"}
                                     << 0 << QString() << int(AV_CODEC_ID_H264);
    QTest::newRow("WebM of pictures")
        << QStringList{"--export", "out.webm", "cells/c1.png", "cells/c2.png", "cells/c3.png"} << 0
        << QString() << int(AV_CODEC_ID_VP9);
    QTest::newRow("APNG, looping") << QStringList{"--export", "out.png", "--loop", "cells"} << 0
                                   << QString() << int(AV_CODEC_ID_APNG);
    QTest::newRow("MP4 of a missing picture")
        << QStringList{"--export", "out.mp4", "cells", "gone.png"} << 1 << "gone.png"
        << int(AV_CODEC_ID_NONE);
    QTest::newRow("unknown type") << QStringList{"--export", "out.avi", "cells"} << 1 << ".mp4"
                                  << int(AV_CODEC_ID_NONE);
}

void TestVideoExport::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, errorHas);
    QFETCH(int, codec);
    TempCurrentDir dir;
    for (int i = 1; i <= 3; ++i) {
        writeCell(dir.file(QStringLiteral("cells/c%1.png").arg(i)), i, QSize(64, 48));
    }
    const ProgramRun program =
        runWithoutDisplay(QStringLiteral(PARAPARA_PROGRAM), arguments, dir.path(), 60000);
    QVERIFY(program.finished);
    QCOMPARE(program.exitStatus, QProcess::NormalExit);
    QVERIFY2(program.exitCode == status, qPrintable(program.err));
    QCOMPARE(program.out, QString());
    const QStringList outputs = QDir(dir.path()).entryList({QStringLiteral("out.*")}, QDir::Files);
    if (status != 0) {
        QVERIFY2(program.err.count(u'\n') == 1 && program.err.contains(errorHas),
                 qPrintable(program.err));
        QCOMPARE(outputs, QStringList{});
        return;
    }
    QCOMPARE(program.err, QString());
    QCOMPARE(outputs.size(), 1);
    const Video video = readVideo(dir.file(outputs.front()));
    QVERIFY2(video.error.isEmpty(), qPrintable(video.error));
    QCOMPARE(int(video.codec), codec);
    QCOMPARE(video.frames.size(), 3);
    if (codec == AV_CODEC_ID_APNG) {
        QCOMPARE(readPngChunks(readBytes(dir.file(outputs.front()))).plays, 0);
    }
}

void TestVideoExport::helpAndManualNameTheFormats() {
    TempCurrentDir dir;
    const ProgramRun help = runWithoutDisplay(QStringLiteral(PARAPARA_PROGRAM),
                                              {QStringLiteral("--help")}, dir.path(), 30000);
    QVERIFY(help.finished);
    QCOMPARE(help.exitCode, 0);
    QFile manual(QStringLiteral(PARAPARA_SOURCE_DATADIR "/doc/parapara.1"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(manual.readAll());
    for (const char* name : {".gif", ".webp", ".mp4", ".webm", ".png"}) {
        QVERIFY2(help.out.contains(QLatin1String(name)), name);
        QVERIFY2(page.contains(QLatin1String(name)), name);
    }
}

int main(int argc, char** argv) {
    // Before the application starts any thread; a disk that cannot be mounted then says why.
    enterPrivateMountNamespace();
    QApplication app(argc, argv);
    TestVideoExport test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_videoexport.moc"
