// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// On a scaled screen (QT_SCALE_FACTOR) every window keeps the layout it has unscaled, measured
// in device-independent pixels, and the frame pictures are kept and drawn at the screen's
// device resolution rather than blown up from a copy at the logical size.
// Run it with QT_SCALE_FACTOR set; it compares against itself run unscaled in a child process.
#include "tests/support/testenv.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <iterator>

using namespace pp;
using namespace pp::test;

namespace {

// A window's layout in device-independent pixels: its own size, then each of its designed
// controls (the named ones) shown in it with its place in the window, in the order the window
// holds them. Parts that Qt adds inside a control (a list's scroll bars, which come and go with
// the width of the names listed) are not part of the design.
QStringList layoutOf(QWidget* window) {
    QStringList lines;
    lines << QStringLiteral("%1 %2x%3")
                 .arg(window->objectName())
                 .arg(window->width())
                 .arg(window->height());
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (!w->isVisibleTo(window) || w->isWindow() || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        lines << QStringLiteral("%1:%2 %3,%4 %5x%6")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    return lines;
}

QStringList layoutAtScale(int form) {
    AppFixture f;
    QWidget* window = openWindow(*f.app, QStringLiteral("Form%1").arg(form));
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        return {QStringLiteral("window not shown")};
    }
    return layoutOf(window);
}

// The same window's layout from this program run unscaled.
QStringList unscaledLayout(int form) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--print-layout"), QString::number(form)});
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        return {QStringLiteral("unscaled run failed: ") +
                QString::fromLocal8Bit(child.readAllStandardError())};
    }
    return QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Client areas as designed (twips / 15), in device-independent pixels and in the device pixels
// of each scale factor (a half pixel rounds up), written out rather than computed.
struct ClientSize {
    qreal scale;
    int form;
    QSize logical;
    QSize device;
};
const ClientSize kClientSizes[] = {
    {2.0, 1, {296, 222}, {592, 444}}, {2.0, 2, {344, 309}, {688, 618}},
    {2.0, 3, {234, 127}, {468, 254}}, {2.0, 4, {316, 228}, {632, 456}},
    {2.0, 5, {198, 154}, {396, 308}}, {2.0, 6, {215, 221}, {430, 442}},
    {2.0, 7, {309, 168}, {618, 336}}, {2.0, 8, {144, 156}, {288, 312}},
    {1.5, 1, {296, 222}, {444, 333}}, {1.5, 2, {344, 309}, {516, 464}},
    {1.5, 3, {234, 127}, {351, 191}}, {1.5, 4, {316, 228}, {474, 342}},
    {1.5, 5, {198, 154}, {297, 231}}, {1.5, 6, {215, 221}, {323, 332}},
    {1.5, 7, {309, 168}, {464, 252}}, {1.5, 8, {144, 156}, {216, 234}},
};

// The picture area (the frame slot of 3975 x 2535 twips less its one-pixel border) and the
// size a picture is kept at for it.
struct PictureSize {
    qreal scale;
    QSize area;
    QSize device;
};
const PictureSize kPictureSizes[] = {
    {2.0, {263, 167}, {526, 334}},
    {1.5, {263, 167}, {395, 251}},
    {1.0, {263, 167}, {263, 167}},
};

// The part of a window the design gives a size: the main window's client area lies below its
// menu bar.
QWidget* clientArea(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        return main->centralWidget();
    }
    return window;
}

// Colour changes between neighbouring device pixels along the middle row of the picture area.
int stripesAcross(const QImage& shot, qreal scale) {
    const int border = qCeil(scale);
    const int y = shot.height() / 2;
    int changes = 0;
    for (int x = border + 1; x < shot.width() - border; ++x) {
        changes += shot.pixel(x, y) != shot.pixel(x - 1, y);
    }
    return changes;
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void screenIsScaled();
    void clientAreasAtThisScale_data();
    void clientAreasAtThisScale();
    void windowsKeepTheirLayout_data();
    void windowsKeepTheirLayout();
    void picturesAreKeptAtDeviceResolution();
    void picturesAreDrawnAtDeviceResolution();
};

void TestHiDpi::screenIsScaled() {
    AppFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.mainWindow()));
    QCOMPARE(f.mainWindow().devicePixelRatioF(), screenScale());
}

void TestHiDpi::clientAreasAtThisScale_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<QSize>("device");
    for (const ClientSize& c : kClientSizes) {
        if (c.scale == screenScale()) {
            QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(c.form)))
                << c.form << c.logical << c.device;
        }
    }
}

void TestHiDpi::clientAreasAtThisScale() {
    QFETCH(int, form);
    QFETCH(QSize, logical);
    QFETCH(QSize, device);
    AppFixture f;
    QWidget* window = openWindow(*f.app, QStringLiteral("Form%1").arg(form));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* client = clientArea(window);
    QCOMPARE(client->size(), logical);
    const QPixmap shot = client->grab();
    QCOMPARE(shot.devicePixelRatio(), screenScale());
    QCOMPARE(shot.size(), device);
}

void TestHiDpi::windowsKeepTheirLayout_data() {
    QTest::addColumn<int>("form");
    for (int n = 1; n <= 8; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
    }
}

void TestHiDpi::windowsKeepTheirLayout() {
    if (screenScale() == 1.0) {
        QSKIP("unscaled: nothing to compare against; run with QT_SCALE_FACTOR");
    }
    QFETCH(int, form);
    const QStringList scaled = layoutAtScale(form);
    const QStringList unscaled = unscaledLayout(form);
    QVERIFY2(scaled.size() > 1 || form != 1, "the main window shows no controls");
    QCOMPARE(scaled, unscaled);
}

void TestHiDpi::picturesAreKeptAtDeviceResolution() {
    AppFixture f;
    const qreal scale = screenScale();
    const PictureTarget& target = f.state().pictureTarget();
    const auto expected = std::find_if(std::begin(kPictureSizes), std::end(kPictureSizes),
                                       [scale](const PictureSize& p) { return p.scale == scale; });
    if (expected == std::end(kPictureSizes)) {
        QFAIL(qPrintable(QStringLiteral("no expected sizes for scale %1").arg(scale)));
    }
    QCOMPARE(f.mainWindow().frameView().pictureArea(), expected->area);
    QCOMPARE(target.devicePixelRatio, scale);
    QCOMPARE(target.devicePixels, expected->device);

    // A picture read as the windows read one comes out at that size.
    const QString path = writePicture(f.cwd.file(QStringLiteral("cell.bmp")), Qt::green);
    const QImage picture = f.platform.loadPicture(path, target).take();
    QCOMPARE(picture.size(), target.devicePixels);
    QCOMPARE(picture.devicePixelRatio(), scale);
}

void TestHiDpi::picturesAreDrawnAtDeviceResolution() {
    AppFixture f;
    const qreal scale = screenScale();
    QVERIFY(QTest::qWaitForWindowExposed(&f.mainWindow()));
    const PictureTarget target = f.state().pictureTarget();

    // Stripes one device pixel wide: drawn at device resolution, every neighbouring pair of
    // device pixels differs; drawn from a copy at the logical size, far fewer do.
    QImage stripes(target.devicePixels, QImage::Format_RGB32);
    for (int x = 0; x < stripes.width(); ++x) {
        const QRgb c = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        for (int y = 0; y < stripes.height(); ++y) {
            stripes.setPixel(x, y, c);
        }
    }
    const QString path = f.cwd.file(QStringLiteral("stripes.bmp"));
    QVERIFY(stripes.save(path, "BMP"));

    auto drawnStripes = [&](const PictureTarget& kept) {
        f.state().setPicture(0, f.platform.loadPicture(path, kept).take(), path);
        const QPixmap shot = f.mainWindow().frameView().grab();
        return stripesAcross(shot.toImage(), shot.devicePixelRatio());
    };
    const int full = target.devicePixels.width() - 1;
    const int sharp = drawnStripes(target);
    qInfo("stripe edges: %d of %d", sharp, full);
    QVERIFY2(sharp >= full * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2 stripe edges drawn").arg(sharp).arg(full)));

    if (scale >= 1.5) {
        // The measure tells the two apart: a picture kept at the logical size loses them.
        const PictureTarget logical{f.mainWindow().frameView().pictureArea(), 1.0};
        const int blurred = drawnStripes(logical);
        qInfo("from a logical copy: %d of %d", blurred, full);
        QVERIFY2(blurred < full * 3 / 4,
                 qPrintable(
                     QStringLiteral("%1 of %2 edges from a logical copy").arg(blurred).arg(full)));
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--print-layout") == 0) {
        const QStringList lines = layoutAtScale(QByteArray(argv[2]).toInt());
        std::fputs(qPrintable(lines.join(u'\n') + u'\n'), stdout);
        return 0;
    }
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
