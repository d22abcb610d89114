// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// On a scaled screen (QT_SCALE_FACTOR) every window keeps the layout it has unscaled, measured
// in device-independent pixels, and the frame pictures are kept and drawn at the screen's
// device resolution rather than blown up from a copy at the logical size.
// Run it with QT_SCALE_FACTOR set; it compares against itself run unscaled in a child process.
#include "frameview.h"
#include "mainwindow.h"
#include "secondarywindows.h"
#include "testenv.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace pp;
using namespace pp::test;

namespace {

qreal expectedScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && scale > 0 ? scale : 1.0;
}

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
    void windowsKeepTheirLayout_data();
    void windowsKeepTheirLayout();
    void picturesAreKeptAtDeviceResolution();
    void picturesAreDrawnAtDeviceResolution();
};

void TestHiDpi::screenIsScaled() {
    AppFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.mainWindow()));
    QCOMPARE(f.mainWindow().devicePixelRatioF(), expectedScale());
}

void TestHiDpi::windowsKeepTheirLayout_data() {
    QTest::addColumn<int>("form");
    for (int n = 1; n <= 8; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
    }
}

void TestHiDpi::windowsKeepTheirLayout() {
    if (expectedScale() == 1.0) {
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
    const qreal scale = expectedScale();
    const PictureTarget& target = f.state().pictureTarget();
    const QSize area = f.mainWindow().frameView().pictureArea();
    QCOMPARE(target.devicePixelRatio, scale);
    QCOMPARE(target.devicePixels, (QSizeF(area) * scale).toSize());

    // A picture read as the windows read one comes out at that size.
    const QString path = writePicture(f.cwd.file(QStringLiteral("cell.bmp")), Qt::green);
    const QImage picture = f.platform.loadPicture(path, target).take();
    QCOMPARE(picture.size(), target.devicePixels);
    QCOMPARE(picture.devicePixelRatio(), scale);
}

void TestHiDpi::picturesAreDrawnAtDeviceResolution() {
    AppFixture f;
    const qreal scale = expectedScale();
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
