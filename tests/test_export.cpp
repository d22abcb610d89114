// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Animated GIF and WebP export: the timing rule, the frame size, files read back with the
// toolkit's own readers, refusals and failures that must leave an earlier file as it was, and
// the menu item through the real window.
#include "animexport/animationexport.h"
#include "animexport/exportframes.h"
#include "animexport/exporttiming.h"
#include "formats/commandline.h"
#include "platform/workpools.h"
#include "tests/support/exportchecks.h"
#include "tests/support/programrun.h"
#include "tests/support/scratchvolume.h"
#include "tests/support/testenv.h"
#include "transactions/commandlineexport.h"
#include "windows/animationsaver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cmath>
#include <numeric>
#include <optional>

using namespace pp;
using namespace pp::test;

namespace {

// A picture with a colour ramp and a mark that moves with `step`, so that frames differ in a
// part of the picture only and the palette must serve more than a few flat colours.
QString writeCell(const QString& path, int step, QSize size = QSize(120, 80)) {
    // Red runs from 40 to 199 and blue from 200 down to 101 across the width, and green from 60 to
    // 179 down the height. For example, at x = 60 of 120, red is 40 + 80 = 120 and blue is 200 −
    // 50 = 150.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y,
                           qRgb(40 + x * 160 / size.width(), 60 + y * 120 / size.height(),
                                200 - x * 100 / size.width()));
        }
    }
    QPainter painter(&image);
    // The 14 × 14 mark starts at x = 10 + 12 × step, so step 0 covers x 10–23 and step 2 covers x
    // 34–47.
    painter.fillRect(QRect(10 + step * 12, 20, 14, 14), QColor(220, 30, 30));
    painter.end();
    // The folder is created first, so that paths such as cells/c3.bmp can be written into a fresh
    // directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // BMP stores the pixels without loss, so a picture read back from the file equals the one
    // drawn here. qFatal stops the whole test run if the write fails.
    if (!image.save(path, "BMP")) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

struct ReadBack {
    QList<QImage> frames;
    QList<int> delays;  // milliseconds, as the reader gives them
    // -2 is neither of the values the reader gives (-1 for forever, 0 for no loop), so a loop
    // count that was never read cannot pass a comparison.
    int loopCount = -2;
    QSize size;
};

// Size and loop count are read before the frames. Each frame is converted to RGB32 so that
// largestDifference compares like with like. The delay the reader reports after each read is
// stored with that frame, and a null frame ends the loop as well as canRead does.
ReadBack readAnimation(const QString& path, const QByteArray& format) {
    ReadBack back;
    QImageReader reader(path, format);
    back.size = reader.size();
    back.loopCount = reader.loopCount();
    while (reader.canRead()) {
        QImage frame = reader.read();
        if (frame.isNull()) {
            break;
        }
        back.frames.append(frame.convertToFormat(QImage::Format_RGB32));
        back.delays.append(reader.nextImageDelay());
    }
    return back;
}

// The largest difference of one colour channel between two pictures of the same size.
int largestDifference(const QImage& a, const QImage& b) {
    // Both pictures are converted to RGB32 before comparing, and the loop takes its bounds from
    // the first, so a result of 0 means every channel of every pixel is equal.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])),
                              std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

// The blocks of a GIF file as a decoder walks them.
struct GifLayout {
    bool valid = false;
    bool globalTable = false;
    int localTables = 0;
    int loopExtensions = 0;
    QList<QRect> frameRects;
};

GifLayout parseGif(const QByteArray& bytes) {
    GifLayout layout;
    // Reads past the end give 0 instead of touching memory outside the array, so a truncated file
    // ends as an unknown block, leaving valid false.
    const auto at = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes[i]) : 0; };
    // Each sub-block starts with its length byte, and a zero length ends the chain. For the bytes
    // 3, a, b, c, 0 starting at i, the loop moves i to i + 4, finds 0 there and returns i + 5, the
    // first byte after the terminator.
    const auto skipSubBlocks = [&](qsizetype i) {
        while (i < bytes.size() && at(i) != 0) {
            i += at(i) + 1;
        }
        return i + 1;
    };
    // The 6-byte signature and the 7-byte screen descriptor make up the first 13 bytes, and the
    // descriptor's flags are at offset 10.
    if (!bytes.startsWith("GIF89a") || bytes.size() < 13) {
        return layout;
    }
    const int screenFlags = at(10);
    layout.globalTable = (screenFlags & 0x80) != 0;
    // Bit 0x80 marks a global colour table of 2 << n entries of 3 bytes each, where n is the low
    // three bits. With n = 7 that is 256 entries, or 768 bytes, so the first block starts at byte
    // 781.
    qsizetype i = 13 + (layout.globalTable ? 3 * (2 << (screenFlags & 7)) : 0);
    while (i < bytes.size()) {
        const int block = at(i);
        // Only the trailer byte marks the file as valid, so a file that ends without it is
        // reported invalid.
        if (block == 0x3B) {
            layout.valid = true;
            break;
        }
        if (block == 0x21) {
            // An application extension has its size byte at i + 2 and its 11-byte identifier at i
            // + 3. Skipping from i + 2 treats that identifier as the first sub-block, so the loop
            // data that follows is skipped as well.
            if (at(i + 1) == 0xFF && bytes.mid(i + 3, 11) == "NETSCAPE2.0") {
                ++layout.loopExtensions;
            }
            i = skipSubBlocks(i + 2);
        } else if (block == 0x2C) {
            const auto word = [&](qsizetype j) { return at(j) | (at(j + 1) << 8); };
            // The image descriptor holds left, top, width and height as little-endian 16-bit words
            // in the 8 bytes after its separator, and its flags in the next byte.
            layout.frameRects.append(QRect(word(i + 1), word(i + 3), word(i + 5), word(i + 7)));
            const int flags = at(i + 9);
            i += 10;
            if (flags & 0x80) {
                ++layout.localTables;
                // A local colour table has the same size rule as the global one, and it lies
                // between the descriptor and the image data.
                i += 3 * (2 << (flags & 7));
            }
            // The extra byte skipped here is the minimum code size that comes before the image
            // data's sub-blocks.
            i = skipSubBlocks(i + 1);
        } else {
            // Any other byte is not a GIF block, so parsing stops with valid still false.
            return layout;
        }
    }
    return layout;
}

// Cells 0..n-1 from pictures outside the current directory, one of them without a picture.
QStringList makeCells(const TempCurrentDir& dir, int count, int emptyCell = -1,
                      QSize size = QSize(120, 80)) {
    QStringList sources;
    for (int i = 0; i < count; ++i) {
        // The cell at index emptyCell gets an empty path, standing for a cell with no picture; the
        // default of -1 leaves every cell with one. Mark step i makes neighbouring cells differ.
        sources.append(i == emptyCell
                           ? QString()
                           : writeCell(dir.file(QStringLiteral("cells/c%1.bmp").arg(i)), i, size));
    }
    return sources;
}

// The program with `count` cells taken from pictures outside the current directory.
struct Program : AppFixture {
    using AppFixture::AppFixture;

    QStringList setCells(int count, QSize size = QSize(120, 80)) {
        // The count is chosen before any picture is set, and the loaded count is recorded only
        // after every cell has its picture.
        state().chooseCustomCount(count);
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            // The mark's step is i % 8, so cells eight apart share the same picture.
            const QString path =
                writeCell(cwd.file(QStringLiteral("cells/c%1.bmp").arg(i)), i % 8, size);
            state().setPicture(i, platform.loadPicture(path, state().pictureTarget()).take(), path);
            paths.append(path);
        }
        state().setLoadedCount(count);
        return paths;
    }
    // The save dialog answers with this file and filter.
    void answerWith(const QString& path, const QString& filter) {
        // The path and filter are captured by value, so every save dialog opened later in the test
        // gets the same answer.
        platform.answerSaveDialog = [path, filter](const SaveFileRequest&) {
            return SaveFileAnswer{path, filter};
        };
    }
    AnimationSaver& saver() { return *mainWindow().findChild<AnimationSaver*>(); }
    // Chooses 「GIFアニメ・動画で保存」 and waits until the save has ended.
    bool saveThroughMenu() {
        QSignalSpy ended(&saver(), &AnimationSaver::finished);
        chooseMenu(*this, QStringLiteral("m34"));
        // If choosing the menu item started no save, for example because the pictures were
        // refused, this returns false at once instead of waiting; otherwise it waits up to a
        // minute for finished.
        return saver().isSaving() ? ended.wait(60000) : false;
    }
};

// These texts must match the filters the save dialog is offered, which saveThroughMenu checks one
// by one.
const QString gifFilter = QStringLiteral("GIFアニメ (*.gif)");
const QString webpFilter = QStringLiteral("WebPアニメ (*.webp)");

}  // namespace

class TestExport : public QObject {
    Q_OBJECT

    // The worker threads of the exports made without the whole program.
    WorkPools workers_;

private Q_SLOTS:
    void delayTotals_data();
    void delayTotals();
    void delayPattern_data();
    void delayPattern();
    void frameSizeCap_data();
    void frameSizeCap();
    void frameSizeFromFirstPicture();
    void gifReadBack_data();
    void gifReadBack();
    void gifStoresChangedRectangles();
    void holdsAreOneFrame_data();
    void holdsAreOneFrame();
    void gifKeepsThinLinesOfLargeFrames_data();
    void gifKeepsThinLinesOfLargeFrames();
    void webpReadBack_data();
    void webpReadBack();
    void missingFileRefusedBeforeWriting();
    void cancelKeepsEarlierFile_data();
    void cancelKeepsEarlierFile();
    void fullDiskKeepsEarlierFile();
    void menuItemFollowsPackageLoad();
    void saveThroughMenu_data();
    void saveThroughMenu();
    void dialogCancelChangesNothing();
    void missingCellRefusedThroughMenu();
    void cancelThroughProgressDialog();
    void startWaitsForTheSave();
    void commandLineParse_data();
    void commandLineParse();
    void commandLine_data();
    void commandLine();
    void saveWithOneBackgroundThread_data();
    void saveWithOneBackgroundThread();
    void commandLineExportEndsItsThreads_data();
    void commandLineExportEndsItsThreads();
};

void TestExport::delayTotals_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("units");
    for (const int rate : {1, 5, 10, 24}) {
        for (const int units : {100, 1000}) {
            QTest::addRow("%d/s in 1/%d s", rate, units) << rate << units;
        }
    }
}

void TestExport::delayTotals() {
    QFETCH(int, rate);
    QFETCH(int, units);
    // 240 frames cover ten seconds at 24 frames a second.
    const QList<int> delays = frameDelays(240, rate, units);
    QCOMPARE(delays.size(), 240);
    qint64 total = 0;
    for (int k = 1; k <= 240; ++k) {
        total += delays[k - 1];
        // k * units / rate to the nearest unit, halves up, from the exact fraction.
        const double exact = double(k) * units / rate;
        // At 24/s in hundredths, k = 1 gives 4.17, rounded to 4; k = 2 gives 8.33, rounded to 8;
        // and k = 3 gives 12.5, rounded up to 13. The third delay is therefore 5, so rounding
        // errors never build up.
        QCOMPARE(total, qint64(std::floor(exact + 0.5)));
        if (k == 24 || k == 48 || k == 240) {
            // Here k × units is a whole multiple of the rate for every row, so the running total
            // must equal the exact time with no rounding left. For example, 24 frames at 24/s is
            // exactly 100 hundredths.
            QCOMPARE(total * rate, qint64(k) * units);
        }
    }
}

void TestExport::delayPattern_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("units");
    QTest::addColumn<QList<int>>("first");
    // The four delays of 5 and the twenty of 4 make 100 hundredths, so each 24 frames last exactly
    // one second.
    QTest::newRow("GIF 24/s") << 24 << 100 << QList<int>{4, 4, 5, 4, 4, 4, 4, 4, 5, 4, 4, 4,
                                                         4, 4, 5, 4, 4, 4, 4, 4, 5, 4, 4, 4};
    // Each frame lasts 41.67 ms, so the running totals 42, 83, 125, 167, 208 and 250 give these
    // differences.
    QTest::newRow("WebP 24/s") << 24 << 1000 << QList<int>{42, 41, 42, 42, 41, 42};
    QTest::newRow("GIF 1/s") << 1 << 100 << QList<int>{100, 100, 100};
    QTest::newRow("GIF 5/s") << 5 << 100 << QList<int>{20, 20, 20};
    QTest::newRow("GIF 10/s") << 10 << 100 << QList<int>{10, 10, 10};
    QTest::newRow("WebP 10/s") << 10 << 1000 << QList<int>{100, 100, 100};
}

void TestExport::delayPattern() {
    QFETCH(int, rate);
    QFETCH(int, units);
    QFETCH(QList<int>, first);
    QCOMPARE(frameDelays(int(first.size()), rate, units), first);
}

void TestExport::frameSizeCap_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("frame");
    // The longest side is limited to 1280 and the proportions are kept. For example, 1920 × 1080
    // is scaled by 2/3, 3000 × 4000 by 0.32, and 1000 × 3000 by 0.4267, which gives 426.67,
    // rounded to 427.
    QTest::newRow("small stays") << QSize(250, 160) << QSize(250, 160);
    QTest::newRow("at the limit") << QSize(1280, 1280) << QSize(1280, 1280);
    QTest::newRow("full HD") << QSize(1920, 1080) << QSize(1280, 720);
    QTest::newRow("upright photo") << QSize(3000, 4000) << QSize(960, 1280);
    QTest::newRow("tall, rounded") << QSize(1000, 3000) << QSize(427, 1280);
    QTest::newRow("one over") << QSize(1281, 10) << QSize(1280, 10);
    // 5000 × 1 scaled by 0.256 would round its height to 0; the frame keeps one row instead.
    QTest::newRow("thin line keeps a pixel") << QSize(5000, 1) << QSize(1280, 1);
}

void TestExport::frameSizeCap() {
    QFETCH(QSize, picture);
    QFETCH(QSize, frame);
    QCOMPARE(cappedFrameSize(picture), frame);
}

void TestExport::frameSizeFromFirstPicture() {
    TempCurrentDir dir;
    // The first picture is large: the frames take its proportions at the limit, and the small
    // second picture is stretched to them, read again from its own file.
    QImage large(2000, 1000, QImage::Format_RGB32);
    large.fill(QColor(0, 0, 200));
    QVERIFY(large.save(dir.file(QStringLiteral("large.jpg")), "JPEG", 95));
    const QString small = writeCell(dir.file(QStringLiteral("small.bmp")), 0, QSize(40, 40));
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("out.webp"));
    job.format = ExportFormat::WebP;
    job.sources = {dir.file(QStringLiteral("large.jpg")), small};
    QVERIFY(exportAnimation(job, workers_.background()).ok());
    const ReadBack back = readAnimation(job.outputPath, "webp");
    QCOMPARE(back.frames.size(), 2);
    // 2000 × 1000 is scaled by 0.64, giving 1280 × 640, and the second frame takes that size even
    // though its own picture is 40 × 40.
    QCOMPARE(back.frames[0].size(), QSize(1280, 640));
    QCOMPARE(back.frames[1].size(), QSize(1280, 640));
    QVERIFY(largestDifference(back.frames[0].copy(600, 300, 80, 40),
                              QImage(80, 40, QImage::Format_RGB32)) > 100);
    const QImage stretched =
        QImage(small).scaled(QSize(1280, 640), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The reference is the small file stretched to the frame size without keeping its proportions,
    // and a difference of up to 8 per channel is allowed.
    QVERIFY(largestDifference(back.frames[1], stretched) <= 8);
}

void TestExport::gifReadBack_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("loop");
    QTest::newRow("24/s, looping") << 24 << true;
    QTest::newRow("5/s, once") << 5 << false;
    QTest::newRow("1/s, looping") << 1 << true;
}

void TestExport::gifReadBack() {
    QFETCH(int, rate);
    QFETCH(bool, loop);
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.gif"));
    // Seven cells, with cell 3 left without a picture.
    job.sources = makeCells(dir, 7, 3);
    job.rate = rate;
    job.loop = loop;
    job.background = QColor(0xef, 0xef, 0xef);
    const Status status = exportAnimation(job, workers_.background());
    QVERIFY2(status.ok(), qPrintable(status.ok() ? QString() : status.error().message));

    const ReadBack back = readAnimation(job.outputPath, "gif");
    QCOMPARE(back.size, QSize(120, 80));
    QCOMPARE(back.frames.size(), 7);
    // The toolkit gives -1 for "forever" and 0 for an animation without a loop extension.
    QCOMPARE(back.loopCount, loop ? -1 : 0);
    QList<int> expected;
    // GIF stores delays in hundredths, and the reader reports milliseconds, so each delay is
    // multiplied by 10. At 24/s the first delay of 4 becomes 40.
    for (const int hundredths : frameDelays(7, rate, 100)) {
        expected.append(hundredths * 10);
    }
    QCOMPARE(back.delays, expected);
    for (int i = 0; i < 7; ++i) {
        QImage source(QSize(120, 80), QImage::Format_RGB32);
        if (i == 3) {
            // The cell without a picture is expected to come out as a frame filled with the job's
            // background colour.
            source.fill(job.background);
        } else {
            source = QImage(job.sources[i]);
        }
        const int difference = largestDifference(back.frames[i], source);
        // A GIF frame is limited to a palette of 256 colours, so each channel may differ from the
        // source by up to 24.
        QVERIFY2(difference <= 24,
                 qPrintable(QStringLiteral("frame %1 differs by %2").arg(i).arg(difference)));
    }

    const GifLayout layout = parseGif(readBytes(job.outputPath));
    QVERIFY(layout.valid);
    // The layout must have one global colour table and no local ones, a loop extension only when
    // looping, and one image descriptor for each of the 7 frames, since no two neighbouring cells
    // are the same.
    QVERIFY(layout.globalTable);
    QCOMPARE(layout.localTables, 0);
    QCOMPARE(layout.loopExtensions, loop ? 1 : 0);
    QCOMPARE(layout.frameRects.size(), 7);
}

void TestExport::gifStoresChangedRectangles() {
    TempCurrentDir dir;
    // A cell whose mark has moved: the second frame stores only the part around the two
    // places of the mark.
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.gif"));
    const QString a = writeCell(dir.file(QStringLiteral("a.bmp")), 0);
    const QString b = writeCell(dir.file(QStringLiteral("b.bmp")), 2);
    job.sources = {a, b};
    QVERIFY(exportAnimation(job, workers_.background()).ok());
    const GifLayout layout = parseGif(readBytes(job.outputPath));
    QCOMPARE(layout.frameRects.size(), 2);
    QCOMPARE(layout.frameRects[0], QRect(0, 0, 120, 80));
    const QRect second = layout.frameRects[1];
    // The mark at step 0 spans x 10–23 and at step 2 spans x 34–47, both at y 20–33, so the
    // changed area is at least QRect(10, 20, 38, 14).
    QVERIFY2(second.contains(QRect(10, 20, 38, 14)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                    .arg(second.x())
                                                                    .arg(second.y())
                                                                    .arg(second.width())
                                                                    .arg(second.height())));
    // The stored rectangle must be smaller than half of the 120 × 80 frame, so a whole frame
    // stored again fails.
    QVERIFY(second.width() * second.height() < 120 * 80 / 2);
    const ReadBack back = readAnimation(job.outputPath, "gif");
    QCOMPARE(back.frames.size(), 2);
    QVERIFY(largestDifference(back.frames[0], QImage(a)) <= 24);
    QVERIFY(largestDifference(back.frames[1], QImage(b)) <= 24);
}

void TestExport::holdsAreOneFrame_data() {
    QTest::addColumn<bool>("webp");
    QTest::addColumn<int>("rate");
    QTest::newRow("GIF 24/s") << false << 24;
    QTest::newRow("GIF 10/s") << false << 10;
    QTest::newRow("WebP 24/s") << true << 24;
    QTest::newRow("WebP 5/s") << true << 5;
}

void TestExport::holdsAreOneFrame() {
    QFETCH(bool, webp);
    QFETCH(int, rate);
    if (webp && !QImageReader::supportedImageFormats().contains("webp")) {
        QSKIP("the toolkit's WebP reader is not installed (qt6-image-formats-plugins)");
    }
    TempCurrentDir dir;
    // Cells a a b b' b c c c c: b' is another file with b's picture, the same picture loaded
    // twice; the last hold ends the animation.
    const QString a = writeCell(dir.file(QStringLiteral("a.bmp")), 0);
    const QString b = writeCell(dir.file(QStringLiteral("b.bmp")), 3);
    const QString bAgain = writeCell(dir.file(QStringLiteral("b2.bmp")), 3);
    const QString c = writeCell(dir.file(QStringLiteral("c.bmp")), 5);
    ExportJob job;
    job.outputPath = dir.file(webp ? QStringLiteral("anime.webp") : QStringLiteral("anime.gif"));
    job.format = webp ? ExportFormat::WebP : ExportFormat::Gif;
    job.rate = rate;
    // The holds end after cells 2, 5 and 9. b2.bmp holds the same pixels as b, so b, b2, b form
    // one hold, and the nine cells make three frames.
    job.sources = {a, a, b, bAgain, b, c, c, c, c};
    QVERIFY(exportAnimation(job, workers_.background()).ok());

    const ReadBack back = readAnimation(job.outputPath, webp ? "webp" : "gif");
    QCOMPARE(back.frames.size(), 3);
    // Each frame lasts as long as its cells by the rule that keeps the total exact: the
    // delays are the differences of the running totals at the holds' ends.
    const int units = webp ? 1000 : 100;
    // One unit is 10 ms for GIF and 1 ms for WebP, converting the stored units to the milliseconds
    // the reader reports.
    const int unitMs = 1000 / units;
    const QList<int> ends{2, 5, 9};
    int before = 0;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(
            back.delays[i],
            int(elapsedUnits(ends[i], rate, units) - elapsedUnits(before, rate, units)) * unitMs);
        before = ends[i];
    }
    // The frame delays must add up to the time of all nine cells, so joining cells into frames
    // neither loses time nor adds it.
    QCOMPARE(std::accumulate(back.delays.begin(), back.delays.end(), 0),
             int(elapsedUnits(9, rate, units)) * unitMs);
    // WebP frames must match their sources exactly, while GIF frames may differ by up to 24
    // through the palette.
    const int tolerance = webp ? 0 : 24;
    QVERIFY(largestDifference(back.frames[0], QImage(a)) <= tolerance);
    QVERIFY(largestDifference(back.frames[1], QImage(b)) <= tolerance);
    QVERIFY(largestDifference(back.frames[2], QImage(c)) <= tolerance);
}

void TestExport::gifKeepsThinLinesOfLargeFrames_data() {
    QTest::addColumn<int>("frames");
    QTest::newRow("one frame") << 1;
    QTest::newRow("two frames") << 2;
    QTest::newRow("four frames") << 4;
    QTest::newRow("nine frames") << 9;
}

void TestExport::gifKeepsThinLinesOfLargeFrames() {
    // A large still picture, flat but for two lines one pixel wide on an odd column and an odd
    // row: however the colours of a large frame are counted, the lines keep their colours.
    QFETCH(int, frames);
    TempCurrentDir dir;
    // At 1024 × 600 the picture is within the 1280 limit, so frames keep its size and the
    // one-pixel lines are not scaled away.
    QImage picture(QSize(1024, 600), QImage::Format_RGB32);
    picture.fill(QColor(200, 200, 200));
    for (int y = 0; y < picture.height(); ++y) {
        picture.setPixel(301, y, qRgb(220, 20, 20));
    }
    for (int x = 0; x < picture.width(); ++x) {
        picture.setPixel(x, 201, qRgb(20, 20, 220));
    }
    const QString still = dir.file(QStringLiteral("still.bmp"));
    QVERIFY(picture.save(still, "BMP"));
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.gif"));
    // The same path is repeated `frames` times, so every cell shows the same picture.
    job.sources = QStringList(frames, still);
    QVERIFY(exportAnimation(job, workers_.background()).ok());
    const ReadBack back = readAnimation(job.outputPath, "gif");
    // The still picture held for every cell is one frame.
    QCOMPARE(back.frames.size(), 1);
    for (int i = 0; i < back.frames.size(); ++i) {
        const int difference = largestDifference(back.frames[i], picture);
        QVERIFY2(difference <= 24,
                 qPrintable(QStringLiteral("frame %1 differs by %2").arg(i).arg(difference)));
    }
}

void TestExport::webpReadBack_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<bool>("loop");
    QTest::newRow("24/s, looping") << 24 << true;
    QTest::newRow("10/s, once") << 10 << false;
}

void TestExport::webpReadBack() {
    QFETCH(int, rate);
    QFETCH(bool, loop);
    if (!QImageReader::supportedImageFormats().contains("webp")) {
        QSKIP("the toolkit's WebP reader is not installed (qt6-image-formats-plugins)");
    }
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.webp"));
    job.format = ExportFormat::WebP;
    // Six cells, cell 0 without a picture, on a green background that differs from every colour of
    // the ramp.
    job.sources = makeCells(dir, 6, 0);
    job.rate = rate;
    job.loop = loop;
    job.background = QColor(10, 200, 30);
    QVERIFY(exportAnimation(job, workers_.background()).ok());

    const ReadBack back = readAnimation(job.outputPath, "webp");
    QCOMPARE(back.size, QSize(120, 80));
    QCOMPARE(back.frames.size(), 6);
    QCOMPARE(back.loopCount, loop ? -1 : 0);
    QCOMPARE(back.delays, frameDelays(6, rate, 1000));
    QImage empty(QSize(120, 80), QImage::Format_RGB32);
    empty.fill(job.background);
    // The differences are required to be 0: the empty cell is pure background, and every other
    // frame equals its BMP source pixel for pixel.
    QCOMPARE(largestDifference(back.frames[0], empty), 0);
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(largestDifference(back.frames[i], QImage(job.sources[i])), 0);
    }
}

void TestExport::missingFileRefusedBeforeWriting() {
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(QStringLiteral("anime.gif"));
    job.sources = makeCells(dir, 4);
    // The earlier bytes stand for a previous export that the refused one must leave in place.
    writeBytes(job.outputPath, "earlier");
    QVERIFY(QFile::remove(job.sources[2]));
    const Status status = exportAnimation(job, workers_.background());
    QVERIFY(!status.ok());
    QCOMPARE(status.error().code, ErrorCode::FileMissing);
    // The error's detail holds the missing picture's path in the platform's native separators.
    QCOMPARE(status.error().detail, QDir::toNativeSeparators(job.sources[2]));
    QCOMPARE(readBytes(job.outputPath), QByteArray("earlier"));
    // The cells are in a subfolder, so the only file in the directory must be the earlier output,
    // with nothing left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("anime.gif")});
}

void TestExport::cancelKeepsEarlierFile_data() {
    QTest::addColumn<bool>("webp");
    QTest::newRow("GIF") << false;
    QTest::newRow("WebP") << true;
}

void TestExport::cancelKeepsEarlierFile() {
    QFETCH(bool, webp);
    TempCurrentDir dir;
    ExportJob job;
    job.outputPath = dir.file(webp ? QStringLiteral("anime.webp") : QStringLiteral("anime.gif"));
    job.format = webp ? ExportFormat::WebP : ExportFormat::Gif;
    job.sources = makeCells(dir, 8);
    verifyCancelKeepsEarlierFile(job);
}

void TestExport::fullDiskKeepsEarlierFile() {
    TempCurrentDir dir;
    const QString here = dir.file(QStringLiteral("here"));
    ExportJob job;
    job.outputPath = here + QStringLiteral("/anime.gif");
    // The output goes to a subfolder, and thirty 400 × 300 cells give enough data to write for the
    // helper's check.
    job.sources = makeCells(dir, 30, -1, QSize(400, 300));
    verifyFullDiskKeepsEarlierFile(here, job);
}

void TestExport::menuItemFollowsPackageLoad() {
    Program p;
    auto* extras = p.mainWindow().findChild<QMenu*>(QStringLiteral("m3"));
    QVERIFY(extras);
    const QList<QAction*> items = extras->actions();
    // The menu must hold seven items: the save item is fourth, with objectName m34, and after it
    // come a separator and the two items for a kept animation.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items[2]->objectName(), QStringLiteral("m33"));
    QCOMPARE(items[3]->objectName(), QStringLiteral("m34"));
    QCOMPARE(items[3]->text(), QStringLiteral("GIFアニメ・動画で保存"));
    // The kept animation's items come after, apart.
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5]->objectName(), QStringLiteral("actionRestoreLast"));
    QCOMPARE(items[6]->objectName(), QStringLiteral("menuRecent"));
}

void TestExport::saveThroughMenu_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    // An extension in the answered name decides the format, whatever its case and whatever filter
    // was chosen; a name without one gets the filter's extension.
    QTest::newRow("GIF by name") << "out/clip.gif" << webpFilter << "out/clip.gif";
    QTest::newRow("WebP by name") << "out/clip.WEBP" << gifFilter << "out/clip.WEBP";
    QTest::newRow("no extension, GIF filter") << "out/clip" << gifFilter << "out/clip.gif";
    QTest::newRow("no extension, WebP filter") << "out/clip" << webpFilter << "out/clip.webp";
}

void TestExport::saveThroughMenu() {
    QFETCH(QString, answer);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    Program p;
    const QStringList cells = p.setCells(5);
    chooseMenu(p, QStringLiteral("m221(24)"));
    chooseMenu(p, QStringLiteral("m23"));
    QDir().mkpath(p.cwd.file(QStringLiteral("out")));
    p.answerWith(p.cwd.file(answer), filter);
    // Playing when the save starts: it stops.
    clickButton(&p.mainWindow(), QStringLiteral("Command1"));
    QVERIFY(p.document().playback().isPlaying());

    QVERIFY(p.saveThroughMenu());

    QVERIFY(!p.document().playback().isPlaying());
    QCOMPARE(p.platform.saveRequests.size(), 1);
    const SaveFileRequest request = p.platform.saveRequests.front();
    QCOMPARE(request.title, QStringLiteral("GIFアニメ・動画で保存"));
    // The first dialog opens in the current directory and proposes anime.gif, offering the five
    // filters in this order.
    QCOMPARE(request.folder, p.platform.currentDirectory());
    QCOMPARE(request.proposedName, QStringLiteral("anime.gif"));
    QCOMPARE(request.filters, (QStringList{gifFilter, webpFilter, QStringLiteral("MP4動画 (*.mp4)"),
                                           QStringLiteral("WebM動画 (*.webm)"),
                                           QStringLiteral("APNGアニメ (*.png)")}));
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages.front().text, QStringLiteral("保存しました"));
    QCOMPARE(p.platform.messages.front().title, QStringLiteral("確認"));

    const QString path = p.cwd.file(written);
    const QByteArray format = written.endsWith(QStringLiteral(".gif")) ? "gif" : "webp";
    // The out folder must hold only the written file, with no second copy and nothing left beside
    // it.
    QCOMPARE(QDir(p.cwd.file(QStringLiteral("out"))).entryList(QDir::Files),
             QStringList{QFileInfo(path).fileName()});
    const ReadBack back = readAnimation(path, format);
    QCOMPARE(back.frames.size(), 5);
    QCOMPARE(back.size, QSize(120, 80));
    QCOMPARE(back.loopCount, -1);
    // A first delay of 40 ms for GIF and 42 ms for WebP is what 24 frames a second gives in
    // hundredths and in milliseconds.
    QCOMPARE(back.delays.first(), format == "gif" ? 40 : 42);
    for (int i = 0; i < 5; ++i) {
        QVERIFY(largestDifference(back.frames[i], QImage(cells[i])) <= 24);
    }

    // The next save opens where this one went.
    p.answerWith({}, gifFilter);
    chooseMenu(p, QStringLiteral("m34"));
    QCOMPARE(p.platform.saveRequests.size(), 2);
    QCOMPARE(p.platform.saveRequests[1].folder, p.cwd.file(QStringLiteral("out")));
}

void TestExport::dialogCancelChangesNothing() {
    Program p;
    p.setCells(3);
    const AnimationData before = p.state().snapshot();
    // No answer is set for the save dialog here; the test expects no save to start, no message and
    // no file written.
    chooseMenu(p, QStringLiteral("m34"));
    QCOMPARE(p.platform.saveRequests.size(), 1);
    QVERIFY(!p.saver().isSaving());
    QVERIFY(p.platform.messages.isEmpty());
    QCOMPARE(QDir(p.cwd.path()).entryList(QDir::Files), QStringList{});
    verifyAnimationUnchanged(before, p.state().data());
}

void TestExport::missingCellRefusedThroughMenu() {
    Program p;
    const QStringList cells = p.setCells(4);
    // The second cell's file is removed after loading, so that the picture is loaded but its file
    // is missing when the save reads it.
    QVERIFY(QFile::remove(cells[1]));
    writeBytes(p.cwd.file(QStringLiteral("anime.gif")), "earlier");
    p.answerWith(p.cwd.file(QStringLiteral("anime.gif")), gifFilter);
    chooseMenu(p, QStringLiteral("m34"));
    QVERIFY(!p.saver().isSaving());
    QCOMPARE(p.platform.messages.size(), 1);
    // The one message must name the missing file in native separators, and the earlier output must
    // keep its bytes.
    QVERIFY2(p.platform.messages.front().text.contains(QDir::toNativeSeparators(cells[1])),
             qPrintable(p.platform.messages.front().text));
    QCOMPARE(readBytes(p.cwd.file(QStringLiteral("anime.gif"))), QByteArray("earlier"));
}

void TestExport::cancelThroughProgressDialog() {
    Program p;
    // Enough work that the progress dialog appears.
    p.setCells(300, QSize(640, 480));
    const QString path = p.cwd.file(QStringLiteral("anime.gif"));
    writeBytes(path, "earlier");
    p.answerWith(path, gifFilter);
    QSignalSpy ended(&p.saver(), &AnimationSaver::finished);
    chooseMenu(p, QStringLiteral("m34"));
    QVERIFY(p.saver().isSaving());
    QProgressDialog* progress = nullptr;
    // This waits up to 30 seconds for the dialog to be found and visible, and the check after it
    // makes sure the save has not already finished.
    QTRY_VERIFY_WITH_TIMEOUT(
        (progress = p.mainWindow().findChild<QProgressDialog*>(QStringLiteral("exportProgress"))) &&
            progress->isVisible(),
        30000);
    QVERIFY(ended.isEmpty());
    auto* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(ended.wait(30000));
    // A cancelled save shows no message, leaves the earlier bytes in place and leaves no file
    // beside them.
    QVERIFY(p.platform.messages.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("earlier"));
    QCOMPARE(QDir(p.cwd.path()).entryList(QDir::Files), QStringList{QStringLiteral("anime.gif")});
}

void TestExport::startWaitsForTheSave() {
    Program p;
    p.setCells(5);
    p.answerWith(p.cwd.file(QStringLiteral("anime.gif")), gifFilter);
    clickButton(&p.mainWindow(), QStringLiteral("Command1"));
    QVERIFY(p.document().playback().isPlaying());
    QSignalSpy ended(&p.saver(), &AnimationSaver::finished);
    chooseMenu(p, QStringLiteral("m34"));
    QVERIFY(p.saver().isSaving());
    QVERIFY(!p.document().playback().isPlaying());

    // 「開始」 does nothing until the save has ended, then plays again.
    auto* start = p.mainWindow().findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(start);
    // The start button is disabled while the save runs, and a click on it starts nothing.
    QVERIFY(!start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(!p.document().playback().isPlaying());
    QVERIFY(ended.wait(60000));
    QVERIFY(start->isEnabled());
    clickButton(&p.mainWindow(), QStringLiteral("Command1"));
    QVERIFY(p.document().playback().isPlaying());
}

void TestExport::commandLineParse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("path");
    // The rate column uses -1 for a rate that was not given.
    QTest::addColumn<int>("rate");  // -1: not given
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("all") << QStringList{"--export", "a.gif", "--rate", "24",
                                        "--loop",   "d/",    "x.png"}
                         << true << "a.gif" << 24 << true << QStringList{"d/", "x.png"};
    QTest::newRow("options after inputs") << QStringList{"p.kfm", "--export=b.webp"} << true
                                          << "b.webp" << -1 << false << QStringList{"p.kfm"};
    // A rate that is not a number parses as 0, not as absent.
    QTest::newRow("rate not a number") << QStringList{"--export", "a.gif", "--rate", "fast", "d"}
                                       << true << "a.gif" << 0 << false << QStringList{"d"};
    QTest::newRow("--loop alone is a usage error")
        << QStringList{"--loop", "d"} << false << QString() << -1 << false << QStringList{"d"};
}

void TestExport::commandLineParse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exporting);
    QFETCH(QString, path);
    QFETCH(int, rate);
    QFETCH(bool, loop);
    QFETCH(QStringList, inputs);
    const formats::CommandLine parsed =
        formats::parseCommandLine(QStringList{"parapara"} + arguments);
    if (!exporting) {
        QCOMPARE(parsed.action, formats::CommandLine::Action::UsageError);
        QVERIFY(parsed.text.contains(QStringLiteral("--export")));
        return;
    }
    QCOMPARE(parsed.action, formats::CommandLine::Action::Export);
    QCOMPARE(parsed.exportPath, path);
    // An absent rate becomes -1 here, matching the column's convention.
    QCOMPARE(parsed.rate.value_or(-1), rate);
    QCOMPARE(parsed.loop, loop);
    QCOMPARE(parsed.inputs, inputs);
}

void TestExport::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorHas");  // in the one line on standard error
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("firstDelay");  // ms
    QTest::addColumn<int>("loopCount");
    QTest::newRow("folder, 24/s, looping")
        << QStringList{"--export", "out.gif", "--rate", "24", "--loop", "cells"} << 0 << QString()
        << "out.gif" << 5 << 40 << -1;
    // Without --rate, the first delay of 1000 ms is one frame a second, and without --loop the
    // loop count is 0.
    QTest::newRow("files in the order given, once")
        << QStringList{"--export", "out.webp", "cells/c3.bmp", "cells/c1.bmp", "cells/c10.bmp"} << 0
        << QString() << "out.webp" << 3 << 1000 << 0;
    QTest::newRow("package: its rate") << QStringList{"--export", "out.gif", "pack.kfm"} << 0
                                       << QString() << "out.gif" << 3 << 100 << 0;
    // pack.kfm's first line gives its rate of 10, or 100 ms a frame; --rate 5 overrides it with
    // 200 ms a frame.
    QTest::newRow("package: the rate given wins")
        << QStringList{"--export", "out.gif", "--rate", "5", "pack.kfm"} << 0 << QString()
        << "out.gif" << 3 << 200 << 0;
    // A package with one picture is exported as one frame, while a single picture named on the
    // command line is refused.
    QTest::newRow("package of one picture, as the package window loads it")
        << QStringList{"--export", "out.gif", "solo.kfm"} << 0 << QString() << "out.gif" << 1 << 100
        << 0;
    QTest::newRow("missing input") << QStringList{"--export", "out.gif", "cells", "gone.bmp"} << 1
                                   << "gone.bmp" << QString() << 0 << 0 << 0;
    QTest::newRow("missing picture of a package")
        << QStringList{"--export", "out.gif", "broken.kfm"} << 1 << "nothere.bmp" << QString() << 0
        << 0 << 0;
    QTest::newRow("unknown type") << QStringList{"--export", "out.bmp", "cells"} << 1 << ".png"
                                  << QString() << 0 << 0 << 0;
    QTest::newRow("rate without a menu item")
        << QStringList{"--export", "out.gif", "--rate", "7", "cells"} << 1 << "7" << QString() << 0
        << 0 << 0;
    // The refusals are those of files dropped on the window or named on its command line.
    QTest::newRow("one picture") << QStringList{"--export", "out.gif", "cells/c1.bmp"} << 1
                                 << "アニメにするには２枚以上の絵が要ります。 1 枚" << QString()
                                 << 0 << 0 << 0;
    QTest::newRow("package and pictures")
        << QStringList{"--export", "out.gif", "pack.kfm", "cells/c1.bmp"} << 1
        << "パッケージは１つだけ、絵やフォルダとは別に開いてください。" << QString() << 0 << 0 << 0;
    QTest::newRow("two packages") << QStringList{"--export", "out.gif", "pack.kfm", "linked.kfm"}
                                  << 1
                                  << "パッケージは１つだけ、絵やフォルダとは別に開いてください。"
                                  << QString() << 0 << 0 << 0;
    QTest::newRow("not a picture")
        << QStringList{"--export", "out.gif", "cells/c1.bmp", "notes.bmp"} << 1 << "notes.bmp"
        << QString() << 0 << 0 << 0;
    QTest::newRow("package entry linked outside its folder")
        << QStringList{"--export", "out.gif", "linked.kfm"} << 1 << "「b.bmp」" << QString() << 0
        << 0 << 0;
}

void TestExport::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, errorHas);
    QFETCH(QString, written);
    QFETCH(int, frames);
    QFETCH(int, firstDelay);
    QFETCH(int, loopCount);
    TempCurrentDir dir;
    // cells/c1 … c10 (c10 after c9 in natural order: only five of them here), a package of
    // three with rate 10, one of a single picture, one whose picture is missing, and a text
    // named like a picture.
    for (const int i : {1, 2, 3, 10, 9}) {
        writeCell(dir.file(QStringLiteral("cells/c%1.bmp").arg(i)), i % 7);
    }
    writeBytes(dir.file(QStringLiteral("pack.kfm")),
               "10\r\n\"a.bmp\"\r\n\"b.bmp\"\r\n\"a.bmp\"\r\n");
    writeCell(dir.file(QStringLiteral("pack/a.bmp")), 0);
    writeCell(dir.file(QStringLiteral("pack/b.bmp")), 4);
    writeBytes(dir.file(QStringLiteral("solo.kfm")), "10\r\n\"a.bmp\"\r\n");
    writeCell(dir.file(QStringLiteral("solo/a.bmp")), 0);
    writeBytes(dir.file(QStringLiteral("broken.kfm")), "1\r\n\"a.bmp\"\r\n\"nothere.bmp\"\r\n");
    writeCell(dir.file(QStringLiteral("broken/a.bmp")), 0);
    writeBytes(dir.file(QStringLiteral("notes.bmp")), "not a picture");
    // A package whose second entry is a link to a picture outside the package folder.
    writeBytes(dir.file(QStringLiteral("linked.kfm")), "1\r\n\"a.bmp\"\r\n\"b.bmp\"\r\n");
    writeCell(dir.file(QStringLiteral("linked/a.bmp")), 0);
    // The second entry of linked.kfm is a link to a cell outside the package's folder, and the row
    // expects it to be refused by name.
    QVERIFY(QFile::link(dir.file(QStringLiteral("cells/c1.bmp")),
                        dir.file(QStringLiteral("linked/b.bmp"))));

    const ProgramRun program =
        runWithoutDisplay(QStringLiteral(PARAPARA_PROGRAM), arguments, dir.path(), 60000);
    QVERIFY(program.finished);
    const QString& out = program.out;
    const QString& err = program.err;
    QVERIFY2(program.exitStatus == QProcess::NormalExit, qPrintable(program.err));
    QVERIFY2(program.exitCode == status, qPrintable(err));
    // Nothing may be printed on standard output, whether the export succeeds or fails.
    QCOMPARE(out, QString());
    // Only files named out.* are counted, so the input files never show among the outputs.
    const QStringList outputs = QDir(dir.path()).entryList({QStringLiteral("out.*")}, QDir::Files);
    if (status != 0) {
        // A failure must print exactly one line on standard error, starting with the program's
        // name, and must leave no output file.
        QVERIFY2(err.endsWith(u'\n') && err.count(u'\n') == 1, qPrintable(err));
        QVERIFY2(err.startsWith(QStringLiteral("parapara: ")), qPrintable(err));
        QVERIFY2(err.contains(errorHas), qPrintable(err));
        QCOMPARE(outputs, QStringList{});
        return;
    }
    QCOMPARE(err, QString());
    QCOMPARE(outputs, QStringList{written});
    const ReadBack back = readAnimation(dir.file(written), QFileInfo(written).suffix().toLatin1());
    QCOMPARE(back.frames.size(), frames);
    QCOMPARE(back.delays.first(), firstDelay);
    QCOMPARE(back.loopCount, loopCount);
    // Only the folder row has five frames written to out.gif, so only it checks the order of the
    // last two frames.
    if (written == u"out.gif" && frames == 5) {
        // Natural order: c1, c2, c3, c9, c10.
        QVERIFY(largestDifference(back.frames[3],
                                  QImage(dir.file(QStringLiteral("cells/c9.bmp")))) <= 24);
        QVERIFY(largestDifference(back.frames[4],
                                  QImage(dir.file(QStringLiteral("cells/c10.bmp")))) <= 24);
    }
}

void TestExport::saveWithOneBackgroundThread_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::newRow("GIF: frames read and mapped there") << "clip.gif" << gifFilter;
    QTest::newRow("WebP") << "clip.webp" << webpFilter;
    // APNG is also covered, where pictures are made on the background thread for the module.
    QTest::newRow("APNG: pictures made there for the module")
        << "clip.png" << QStringLiteral("APNGアニメ (*.png)");
}

void TestExport::saveWithOneBackgroundThread() {
    // The export waits for the frames it reads ahead: were it run on the pool that reads them,
    // a pool of one thread would have it wait for ever for work queued behind itself.
    QFETCH(QString, name);
    QFETCH(QString, filter);
    Program p(1);
    // Program(1) gives the background pool a single thread, which is checked before anything is
    // saved.
    QCOMPARE(p.app->workers().background().maxThreadCount(), 1);
    p.setCells(6);
    p.answerWith(p.cwd.file(name), filter);
    QVERIFY(p.saveThroughMenu());
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages.front().text, QStringLiteral("保存しました"));
    // Success is judged by the one confirmation message and a file that is not empty.
    QVERIFY(QFileInfo(p.cwd.file(name)).size() > 0);
}

void TestExport::commandLineExportEndsItsThreads_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("GIF") << "out.gif";
    QTest::newRow("WebP") << "out.webp";
    QTest::newRow("APNG, by the video module") << "out.png";
    QTest::newRow("MP4, with the encoder's own threads") << "out.mp4";
}

void TestExport::commandLineExportEndsItsThreads() {
    // The process ends right after a command-line export: not one thread may be left running.
    QFETCH(QString, output);
    TempCurrentDir dir;
    for (int i = 0; i < 6; ++i) {
        writeCell(dir.file(QStringLiteral("cells/c%1.bmp").arg(i)), i % 4);
    }
    // Threads are counted through /proc/self/task, which exists only on Linux.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    // The count is taken before the pools are made, and the pools are still in scope at the last
    // check, so the export must leave no thread running even though the pools have not been
    // destroyed.
    const qsizetype before = threads();
    WorkPools workers;
    TestPlatform platform;
    QString problem;
    const formats::CommandLine request = formats::parseCommandLine(
        {QStringLiteral("parapara"), QStringLiteral("--export"), output, QStringLiteral("--rate"),
         QStringLiteral("24"), QStringLiteral("cells")});
    // The request is parsed just as the program's own command line would be, and the export must
    // return 0 with no problem reported.
    QCOMPARE(runCommandLineExport(platform, workers, request, problem), 0);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(QFileInfo(dir.file(output)).size() > 0);
    QCOMPARE(threads(), before);
}

int main(int argc, char** argv) {
    // Before the application starts any thread; a disk that cannot be mounted then says why.
    enterPrivateMountNamespace();
    QApplication app(argc, argv);
    TestExport test;
    // A main of its own is needed so that the namespace call can come before QApplication.
    // QTEST_SET_MAIN_SOURCE_PATH still records the source path that QTEST_MAIN would.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_export.moc"
