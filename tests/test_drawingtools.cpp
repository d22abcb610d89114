// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing tools on a picture in memory: the pencil's lines, widths and pressure, the
// eraser, and the fill up to antialiased lines.
#include "drawing/fill.h"
#include "drawing/pencil.h"
#include "drawing/strokewidth.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace pp;

namespace {

// A blank white picture of the given size filled with kPaperColour, so that tests can compare
// untouched or erased pixels with that colour exactly.
QImage paper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaperColour);
    return image;
}

// The threshold is half the gray range, so an antialiased edge pixel counts as dark only when the
// line covers most of it; counting dark pixels across a line therefore measures its width to about
// a pixel.
bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// How many pixels of column x are dark.
int darkInColumn(const QImage& image, int x) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        count += dark(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

}  // namespace

class TestDrawingTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void widthsFollowTheDrawingsSize_data();
    void widthsFollowTheDrawingsSize();
    void aFastPointerLeavesNoGap();
    void pressureWidensTheLine();
    void theChangedRectangleHoldsEveryChange();
    void eraserPaintsThePaper();
    void fillStopsAtTheLinesWithoutAPaleFringe();
    void fillOfTheWholePaper();
};

// The rows show the widths growing in proportion to the drawing's width: normal is 4 at 1000, so 8
// at 2000 and 4 × 1.92 = 7.68 at 1920. Thin at 250 would come to 2 × 0.25 = 0.5 by the same rule,
// but it is held at one pixel.
void TestDrawingTools::widthsFollowTheDrawingsSize_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("drawingWidth");
    QTest::addColumn<qreal>("expected");
    QTest::newRow("normal at 1000") << int(StrokeWidth::Normal) << 1000 << 4.0;
    QTest::newRow("thin at 1000") << int(StrokeWidth::Thin) << 1000 << 2.0;
    QTest::newRow("thick at 1000") << int(StrokeWidth::Thick) << 1000 << 8.0;
    QTest::newRow("normal at 2000") << int(StrokeWidth::Normal) << 2000 << 8.0;
    QTest::newRow("normal at 1920") << int(StrokeWidth::Normal) << 1920 << 7.68;
    QTest::newRow("thin at 250: never under a pixel") << int(StrokeWidth::Thin) << 250 << 1.0;
}

void TestDrawingTools::widthsFollowTheDrawingsSize() {
    QFETCH(int, width);
    QFETCH(int, drawingWidth);
    QFETCH(qreal, expected);
    const qreal w = strokeWidthFor(StrokeWidth(width), drawingWidth);
    // The width is compared within 1e-9 rather than exactly, because a value such as 7.68 has no
    // exact binary form.
    QVERIFY2(std::abs(w - expected) < 1e-9, qPrintable(QString::number(w)));
    // Drawn, the line is that wide.
    QImage image = paper(QSize(drawingWidth, 100));
    Pencil pencil(Qt::black, w);
    // The line runs along the centre of pixel row 50, from 10 pixels inside one edge to 10 pixels
    // inside the other.
    pencil.press(image, {QPointF(10, 50.5)});
    pencil.release(image, {QPointF(drawingWidth - 10, 50.5)});
    // The middle column is far from both ends of the line, so the round ends do not add to the
    // count; the one-pixel tolerance allows for the antialiased rows at the edges.
    const int column = darkInColumn(image, drawingWidth / 2);
    QVERIFY2(std::abs(column - expected) <= 1.0, qPrintable(QString::number(column)));
}

void TestDrawingTools::aFastPointerLeavesNoGap() {
    // Two samples far apart, as a fast flick gives: every column between is drawn.
    QImage image = paper(QSize(400, 100));
    Pencil pencil(Qt::black, 4);
    // A single move covers the whole distance from (5, 10) to (395, 90), so any column left empty
    // would show as a gap.
    pencil.press(image, {QPointF(5, 10)});
    pencil.move(image, {QPointF(395, 90)});
    pencil.release(image, {QPointF(395, 90)});
    for (int x = 5; x <= 395; ++x) {
        QVERIFY2(darkInColumn(image, x) > 0, qPrintable(QString::number(x)));
    }
    // Antialiased: the edge has pixels between paper and line.
    bool between = false;
    // A gray strictly between 20 and 235 counts as neither paper nor line, so column 200 must hold
    // at least one blended edge pixel.
    for (int y = 0; y < 100 && !between; ++y) {
        const int g = qGray(image.pixel(200, y));
        between = g > 20 && g < 235;
    }
    QVERIFY(between);
}

void TestDrawingTools::pressureWidensTheLine() {
    QImage image = paper(QSize(600, 100));
    Pencil pencil(Qt::black, 12);
    pencil.press(image, {QPointF(10, 50), 0.1});
    for (int x = 20; x <= 590; x += 10) {
        // Pressure rises in a straight line from 0.1 at x = 10 to 1.0 at x = 590: about 0.18 at
        // column 60 and about 0.95 at column 560. The heavy end must be at least 5 pixels wider
        // and within 2 pixels of the full width of 12.
        pencil.move(image, {QPointF(x, 50), 0.1 + 0.9 * (x - 10) / 580.0});
    }
    pencil.release(image, {QPointF(590, 50), 1.0});
    const int light = darkInColumn(image, 60);
    const int heavy = darkInColumn(image, 560);
    QVERIFY2(heavy >= light + 5, qPrintable(QStringLiteral("%1 %2").arg(light).arg(heavy)));
    QVERIFY(std::abs(heavy - 12) <= 2);
}

void TestDrawingTools::theChangedRectangleHoldsEveryChange() {
    const QImage before = paper(QSize(300, 200));
    QImage image = before;
    Pencil pencil(Qt::red, 9);
    // The rectangles returned by each call are joined, and the union must hold every pixel the
    // stroke changed.
    QRect changed = pencil.press(image, {QPointF(50, 50)});
    changed |= pencil.move(image, {QPointF(120, 170)});
    changed |= pencil.move(image, {QPointF(250, 30)});
    changed |= pencil.release(image, {QPointF(250, 30)});
    // Every pixel outside the joined rectangle must still match the copy taken before drawing, and
    // the rectangle itself must lie inside the image.
    QVERIFY(image.rect().contains(changed));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!changed.contains(x, y)) {
                QCOMPARE(image.pixel(x, y), before.pixel(x, y));
            }
        }
    }
    // This checks that something was drawn at all, so that the check on the rectangle is not
    // passed by an untouched image.
    QVERIFY(image != before);
}

void TestDrawingTools::eraserPaintsThePaper() {
    QImage image = paper(QSize(200, 100));
    // Black is filled over the paper, so that the eraser's trail is the only place where the paper
    // colour can appear.
    image.fill(Qt::black);
    Eraser eraser(10);
    eraser.press(image, {QPointF(20, 50)});
    eraser.release(image, {QPointF(180, 50)});
    QCOMPARE(image.pixel(100, 50), kPaperColour);
    // Row 5 lies 45 rows above the eraser's path, which is 10 pixels wide, so it must stay black.
    QCOMPARE(image.pixel(100, 5), qRgb(0, 0, 0));
}

void TestDrawingTools::fillStopsAtTheLinesWithoutAPaleFringe() {
    // An antialiased black ring on white; filled red inside.
    const QPointF centre(100, 100);
    const qreal radius = 60;
    QImage image = paper(QSize(200, 200));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        // The ring is 3 pixels wide, centred on a circle of radius 60 around (100, 100).
        p.drawEllipse(centre, radius, radius);
    }
    const QRgb red = qRgb(230, 0, 18);
    Fill fill{QColor(red)};
    const QRect changed = fill.press(image, {centre});
    // The changed rectangle must cover the square inside the ring, but it must not reach the
    // corner, which lies outside the ring and stays paper.
    QVERIFY(changed.contains(QRect(50, 50, 100, 100)));
    QVERIFY(!changed.contains(QPoint(5, 5)));
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            // The distance is measured from the pixel's centre, hence the added 0.5.
            const qreal d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            const QRgb pixel = image.pixel(x, y);
            // Pixels more than 4 inside the ring's centre line are clear of its 1.5-pixel half
            // width and its antialiasing, so they must be exactly the fill colour.
            if (d < radius - 4) {
                QCOMPARE(pixel, red);
            } else if (d < radius) {
                // Between the fill and the line: red, or darker where the line is; never pale
                // (the paper's green and blue left in it).
                QVERIFY2(qGreen(pixel) < 60,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(qGreen(pixel))));
            } else if (d > radius + 4) {
                // Pixels more than 4 outside the ring's centre line are unreachable from the
                // centre, so they must keep the paper colour.
                QCOMPARE(pixel, kPaperColour);
            }
        }
    }
}

void TestDrawingTools::fillOfTheWholePaper() {
    QImage image = paper(QSize(1920, 1080));
    // The seed at (5, 5) is on a flat 1920 × 1080 paper, so the fill must reach the whole image,
    // both far corners included.
    const QRect changed = fillArea(image, QPoint(5, 5), qRgb(0, 0xa0, 0xe9));
    QCOMPARE(changed, image.rect());
    QCOMPARE(image.pixel(1919, 1079), qRgb(0, 0xa0, 0xe9));
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0xa0, 0xe9));
}

QTEST_GUILESS_MAIN(TestDrawingTools)
#include "test_drawingtools.moc"
