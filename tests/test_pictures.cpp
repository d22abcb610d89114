// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture variant the program must show, and the files it must refuse, through the one
// decoding path the windows use.
#include "platform/picturedecoder.h"
#include "platform/picturefit.h"
#include "tests/support/picturechecks.h"
#include "tools/fixtures/picturefixtures.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pp;
using namespace pp::fixtures;
using pp::test::problemMessage;

namespace {

// The frame slot at 96 dots per inch: 3975 x 2535 twips less its border.
const PictureTarget kSlot{QSize(263, 167), 1.0};

// Copies the bytes because QBuffer takes a pointer to a non-const array, then decodes to kSlot, so
// every caller of this helper expects an image of exactly kSlot.devicePixels.
Result<QImage> decode(const QByteArray& bytes, const QString& name) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decodePicture(buffer, name, kSlot);
}

// colourMismatch gives an empty string when every expected colour is within tolerance, and
// otherwise the text that becomes the failure message; QVERIFY2 here returns from this helper
// only, so the caller's later statements still run.
void compareColours(const QImage& image, const QList<ExpectedColour>& expected, int tolerance) {
    const QString wrong = test::colourMismatch(image, expected, tolerance);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownCorrectly_data();
    void shownCorrectly();
    void progressiveFixtureIsProgressive();
    void refused_data();
    void refused();
    void hugeJpegIsReadAtReducedSize();
    void hugeFileIsNotRead();
    void transparencyKept();
    void turnedPhotoKeepsItsShape();
    void fitInArea_data();
    void fitInArea();
    void jpegWrittenIntoGivenMemory();
};

void TestPictures::shownCorrectly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<ExpectedColour>>("expected");
    QTest::addColumn<int>("tolerance");
    for (const PictureFixture& f : goodPictures()) {
        QTest::newRow(qPrintable(f.name)) << f.bytes << f.expected << f.tolerance;
    }
}

// The name "x" reaches only error details. Every good fixture, whatever its own size, must come
// out at exactly the slot size, with its sampled colours inside the fixture's tolerance. The
// ternary reads error() only when the result failed.
void TestPictures::shownCorrectly() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<ExpectedColour>, expected);
    QFETCH(int, tolerance);
    Result<QImage> image = decode(bytes, QStringLiteral("x"));
    QVERIFY2(image.ok(), image.ok() ? "" : qPrintable(image.error().message));
    QCOMPARE(image.value().size(), kSlot.devicePixels);
    compareColours(image.value(), expected, tolerance);
}

void TestPictures::progressiveFixtureIsProgressive() {
    for (const PictureFixture& f : goodPictures()) {
        if (f.name == u"progressive.jpg") {
            QVERIFY(isProgressiveJpeg(f.bytes));
        } else if (f.name.endsWith(u".jpg")) {
            QVERIFY(!isProgressiveJpeg(f.bytes));
        }
    }
}

void TestPictures::refused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    for (const BadPictureFixture& f : badPictures()) {
        QTest::newRow(qPrintable(f.why)) << f.name << f.bytes << problemMessage(f.problem);
    }
}

// The name handed to decode must open the error detail, so the detail starts by naming the refused
// file.
void TestPictures::refused() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Result<QImage> image = decode(bytes, name);
    QVERIFY2(!image.ok(), "the picture was accepted");
    QCOMPARE(image.error().message, message);
    QVERIFY(image.error().detail.startsWith(name));
}

void TestPictures::hugeJpegIsReadAtReducedSize() {
    const PictureFixture huge = hugeJpeg();
    Result<QImage> image = decode(huge.bytes, huge.name);
    QVERIFY2(image.ok(), image.ok() ? "" : qPrintable(image.error().message));
    QCOMPARE(image.value().size(), kSlot.devicePixels);
    compareColours(image.value(), huge.expected, 2);
}

void TestPictures::hugeFileIsNotRead() {
    // 300 MB that take no room: a sparse file, refused before a byte of it is read.
    QTemporaryDir dir;
    // An 8 by 8 red 24-bit BMP comes first, so the file opens with a well-formed header and its
    // size is the only reason left to refuse it.
    const QString path = dir.filePath(QStringLiteral("huge.bmp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(encodeBmp(quadrantPicture(QSize(8, 8), {Qt::red, Qt::red, Qt::red, Qt::red}),
                                 BmpKind::Bits24)) > 0);
    // 300 * 1024 * 1024 = 314,572,800 bytes; since the detail must read "300 MB", the size is
    // reported in units of 1024 * 1024 bytes.
    QVERIFY(file.resize(300 * 1024 * 1024));
    file.close();
    Result<QImage> image = decodePictureFile(path, kSlot);
    QVERIFY(!image.ok());
    QCOMPARE(image.error().message,
             QStringLiteral("画像ファイルが大きすぎるため読み込めませんでした。"));
    QVERIFY(image.error().detail.contains(QStringLiteral("300 MB")));
}

// Finds the alpha.png fixture, checks it and returns; leaving the loop means the fixture is
// absent, which fails the test.
void TestPictures::transparencyKept() {
    for (const PictureFixture& f : goodPictures()) {
        if (f.name != u"alpha.png") {
            continue;
        }
        Result<QImage> image = decode(f.bytes, f.name);
        QVERIFY(image.ok());
        const QImage& picture = image.value();
        QVERIFY(picture.hasAlphaChannel());
        // Samples at fractions of the decoded size, so the points do not depend on the slot: at
        // 263 by 167, (0.75, 0.25) is pixel (197, 41).
        auto alphaAt = [&](double x, double y) {
            return qAlpha(picture.pixel(int(x * picture.width()), int(y * picture.height())));
        };
        // Top left is opaque, top right fully clear and bottom right about half (128 ± 2), so both
        // full and partial transparency survive decoding.
        QCOMPARE(alphaAt(0.25, 0.25), 255);
        QCOMPARE(alphaAt(0.75, 0.25), 0);
        QVERIFY(qAbs(alphaAt(0.75, 0.75) - 128) <= 2);
        return;
    }
    QFAIL("no alpha.png fixture");
}

void TestPictures::turnedPhotoKeepsItsShape() {
    // Kept at its own size, a photo taken a quarter turned is as tall as it is shown.
    for (const PictureFixture& f : goodPictures()) {
        if (f.name != u"exif-quarter-clockwise.jpg") {
            continue;
        }
        QByteArray copy = f.bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        // An empty PictureTarget asks for the picture at its own size, so the expected 48 by 64
        // comes from the file and its turn alone.
        Result<QImage> image = decodePicture(buffer, f.name, PictureTarget{});
        QVERIFY(image.ok());
        QCOMPARE(image.value().size(), QSize(48, 64));
        compareColours(image.value(), f.expected, f.tolerance);
        return;
    }
    QFAIL("no turned photo fixture");
}

// "wide" scales by min(528/800, 336/200) = 0.66 to 528 by 132, and "tall" by min(5.28, 0.84) =
// 0.84 to 84 by 336. The 8 by 8 pixel art takes the whole factor floor(min(32.9, 20.9)) = 20,
// giving 160 by 160. In these rows sharp is set only where a whole factor of at least 2 fits: 1920
// by 1080 at factor 1 stays smooth, and 150 by 80 at 1.75 is smoothed to 263 by 140. Without keep
// the area is filled exactly.
void TestPictures::fitInArea_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("sharp");
    QTest::newRow("stretched") << QSize(800, 200) << QSize(528, 336) << false << QSize(528, 336)
                               << false;
    QTest::newRow("wide") << QSize(800, 200) << QSize(528, 336) << true << QSize(528, 132) << false;
    QTest::newRow("tall") << QSize(100, 400) << QSize(528, 336) << true << QSize(84, 336) << false;
    QTest::newRow("full HD on the screen")
        << QSize(1920, 1080) << QSize(1920, 1080) << true << QSize(1920, 1080) << false;
    QTest::newRow("pixel art, whole factor")
        << QSize(8, 8) << QSize(263, 167) << true << QSize(160, 160) << true;
    QTest::newRow("twice fits exactly")
        << QSize(100, 50) << QSize(200, 100) << true << QSize(200, 100) << true;
    QTest::newRow("less than twice: smooth")
        << QSize(150, 80) << QSize(263, 167) << true << QSize(263, 140) << false;
    QTest::newRow("a thin line stays a pixel high")
        << QSize(5000, 1) << QSize(263, 167) << true << QSize(263, 1) << false;
}

void TestPictures::fitInArea() {
    QFETCH(QSize, source);
    QFETCH(QSize, area);
    QFETCH(bool, keep);
    const PictureFit fit = fitPicture(source, area, keep);
    QTEST(fit.size, "size");
    QTEST(fit.sharp, "sharp");
}

void TestPictures::jpegWrittenIntoGivenMemory() {
    // A photo decoded at its own size, as the larger views decode frame after frame.
    QImage photo(320, 200, QImage::Format_RGB32);
    photo.fill(QColor(30, 160, 90));
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    QVERIFY(photo.save(&out, "JPEG", 95));
    const PictureTarget full{QSize(320, 200), 1.0};
    // Takes the memory by value and moves it on; each call opens a fresh QBuffer on the same
    // bytes, so both decodes read the JPEG from its start.
    const auto decodeInto = [&](QImage memory) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        return decodePicture(in, QStringLiteral("photo.jpg"), full, std::move(memory));
    };

    const auto green = [](const QImage& image) {
        const QColor c = image.pixelColor(160, 100);
        return std::abs(c.red() - 30) <= 4 && std::abs(c.green() - 160) <= 4 &&
               std::abs(c.blue() - 90) <= 4;
    };

    // The spare is black, so a green result proves the decoder wrote these pixels; the address of
    // its bits is taken before spare is moved away.
    QImage spare(320, 200, QImage::Format_RGB32);
    spare.fill(Qt::black);
    const uchar* memory = spare.constBits();
    Result<QImage> reused = decodeInto(std::move(spare));
    QVERIFY(reused.ok());
    // The same address shows the picture was decoded into the memory passed in, not into a new
    // allocation.
    QCOMPARE(reused.value().constBits(), memory);
    QVERIFY(green(reused.value()));
    // Memory of another size is not written into, and the picture is whole all the same.
    Result<QImage> other = decodeInto(QImage(100, 100, QImage::Format_RGB32));
    QVERIFY(other.ok());
    QCOMPARE(other.value().size(), QSize(320, 200));
    QVERIFY(green(other.value()));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "test_pictures.moc"
