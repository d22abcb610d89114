// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// MP4, WebM and animated PNG export: every file read back through FFmpeg's own demuxers and
// decoders (codec, pixels, size, frame count, every frame's time and colours), the animated
// PNG's loop and delays read from its chunks, an earlier file kept on cancel and on a full
// disk, the menu's filters and the command line; the video module loaded by a video export
// alone, and a missing or wrong module refused with one message and nothing written.
#include "animexport/animationexport.h"
#include "animexport/exportformats.h"
#include "animexport/exporttiming.h"
#include "animexport/videoloader.h"
#include "platform/workpools.h"
#include "tests/support/exportchecks.h"
#include "tests/support/programrun.h"
#include "tests/support/scratchvolume.h"
#include "tests/support/testenv.h"
#include "windows/animationsaver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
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

    // The worker threads of the exports made without the whole program.
    WorkPools workers_;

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
    void librariesLoadedByFormat_data();
    void librariesLoadedByFormat();
    void missingOrWrongModule_data();
    void missingOrWrongModule();
    void programWithoutModule();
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
    QVERIFY(exportAnimation(job, workers_.background()).ok());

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
    QVERIFY2(program.exitStatus == QProcess::NormalExit, qPrintable(program.err));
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

namespace {

// The libraries the dynamic linker loaded into a run of the real program, by file name: those
// it needed at start and those loaded later (LD_DEBUG=files, the linker's own account).
QStringList loadedLibraries(const QStringList& arguments, const QString& folder,
                            ProgramRun& program) {
    qputenv("LD_DEBUG", "files");
    program = runWithoutDisplay(QStringLiteral(PARAPARA_PROGRAM), arguments, folder, 60000);
    qunsetenv("LD_DEBUG");
    static const QRegularExpression loaded(
        QStringLiteral(R"(file=(\S+) +\[0\]; +(needed|dynamically loaded) by)"));
    QStringList names;
    for (auto it = loaded.globalMatch(program.err); it.hasNext();) {
        names.append(QFileInfo(it.next().captured(1)).fileName());
    }
    return names;
}

bool anyOf(const QStringList& names, const QString& pattern) {
    const QRegularExpression expression(pattern);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return expression.match(name).hasMatch(); });
}

// An earlier file of the export's name, to be kept byte for byte by a failed export.
QByteArray writeEarlierFile(const QString& path) {
    const QByteArray bytes = QByteArray("an earlier video\n").repeated(100);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return bytes;
}

}  // namespace

void TestVideoExport::librariesLoadedByFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("video");
    QTest::newRow("GIF") << "out.gif" << false;
    QTest::newRow("WebP") << "out.webp" << false;
    QTest::newRow("MP4") << "out.mp4" << true;
    QTest::newRow("APNG") << "out.png" << true;
}

// The program starts without FFmpeg: none of its libraries, nor the video module, is loaded
// unless a video is written. The video rows show that the check sees them when they are.
void TestVideoExport::librariesLoadedByFormat() {
    QFETCH(QString, name);
    QFETCH(bool, video);
    TempCurrentDir dir;
    for (int i = 1; i <= 2; ++i) {
        writeCell(dir.file(QStringLiteral("cells/c%1.png").arg(i)), i, QSize(32, 24));
    }
    ProgramRun program;
    const QStringList libraries = loadedLibraries(
        {QStringLiteral("--export"), name, QStringLiteral("cells")}, dir.path(), program);
    QVERIFY(program.finished);
    QVERIFY2(program.exitStatus == QProcess::NormalExit && program.exitCode == 0,
             qPrintable(program.err.right(4000)));
    QVERIFY(QFileInfo(dir.file(name)).size() > 0);
    QVERIFY2(anyOf(libraries, QStringLiteral("^libQt6Core\\.so")),
             qPrintable(program.err.left(2000)));
    const QString ffmpeg = QStringLiteral("^lib(avcodec|avformat|avutil|swscale|swresample)\\.so");
    QVERIFY2(anyOf(libraries, ffmpeg) == video, qPrintable(libraries.join(u' ')));
    QVERIFY2(anyOf(libraries, QStringLiteral("^parapara_videoencoder")) == video,
             qPrintable(libraries.join(u' ')));
}

void TestVideoExport::missingOrWrongModule_data() {
    QTest::addColumn<QString>("module");  // empty: a file of text in its place
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "gone/parapara_videoencoder.so"
                             << "動画を書き出す部品が見つかりません。";
    QTest::newRow("not a library") << QString() << "動画を書き出す部品を読み込めませんでした。";
    QTest::newRow("another library")
        << PARAPARA_FOREIGN_MODULE << "動画を書き出す部品がこのプログラムのものではありません。";
}

// A video export whose module cannot be used fails with one message that names the module's
// file, before the file is touched.
void TestVideoExport::missingOrWrongModule() {
    QFETCH(QString, module);
    QFETCH(QString, message);
    TempCurrentDir dir;
    if (module.isEmpty()) {
        module = dir.file(QStringLiteral("parapara_videoencoder.so"));
        writeEarlierFile(module);
    } else if (QFileInfo(module).isRelative()) {
        module = dir.file(module);
    }
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("out/anime.mp4"));
    job.format = ExportFormat::Mp4;
    for (int i = 0; i < 3; ++i) {
        job.sources.append(writeCell(dir.file(QStringLiteral("c%1.png").arg(i)), i, {32, 24}));
    }
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("out"))));
    const QByteArray earlier = writeEarlierFile(job.outputPath);

    VideoModule videos(module);
    const Status status = exportAnimation(job, workers_.background(), {}, videos);
    QVERIFY(!status.ok());
    QCOMPARE(status.error().code, ErrorCode::EncodeFailed);
    QCOMPARE(status.error().message, message);
    QVERIFY2(status.error().detail.contains(QFileInfo(videos.path()).fileName()),
             qPrintable(status.error().detail));
    QCOMPARE(readBytes(job.outputPath), earlier);
    QCOMPARE(QDir(dir.file(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("anime.mp4")});
}

// The real program, copied where no module is beside it: a video export ends with one line
// that names the module it looked for there, and keeps the earlier file; a GIF is written all
// the same.
void TestVideoExport::programWithoutModule() {
    TempCurrentDir dir;
    const QString program = dir.file(QStringLiteral("bin/parapara"));
    QVERIFY(QDir().mkpath(dir.file(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(QStringLiteral(PARAPARA_PROGRAM), program));
    for (int i = 1; i <= 2; ++i) {
        writeCell(dir.file(QStringLiteral("cells/c%1.png").arg(i)), i, QSize(32, 24));
    }
    const QByteArray earlier = writeEarlierFile(dir.file(QStringLiteral("out.mp4")));

    const ProgramRun video = runWithoutDisplay(
        program, {QStringLiteral("--export"), QStringLiteral("out.mp4"), QStringLiteral("cells")},
        dir.path(), 60000);
    QVERIFY(video.finished);
    QVERIFY2(video.exitStatus == QProcess::NormalExit, qPrintable(video.err));
    QCOMPARE(video.exitCode, 1);
    QVERIFY2(video.err.count(u'\n') == 1 &&
                 video.err.contains(QStringLiteral("動画を書き出す部品が見つかりません。")) &&
                 video.err.contains(QDir::toNativeSeparators(dir.path())) &&
                 video.err.contains(QStringLiteral("parapara_videoencoder")),
             qPrintable(video.err));
    QCOMPARE(readBytes(dir.file(QStringLiteral("out.mp4"))), earlier);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("out*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("out.mp4")});

    const ProgramRun gif = runWithoutDisplay(
        program, {QStringLiteral("--export"), QStringLiteral("out.gif"), QStringLiteral("cells")},
        dir.path(), 60000);
    QVERIFY(gif.finished);
    QVERIFY2(gif.exitCode == 0, qPrintable(gif.err));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("out.gif"))).size() > 0);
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
