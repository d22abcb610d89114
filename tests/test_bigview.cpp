// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The larger views of 「表示」: 2 and 3 times, fitted to the window, full screen, proportions
// kept, the light table, and the cache of frames decoded at the view's size behind them.
#include "animation/picturecache.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/frameview.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cmath>

using namespace pp;
using namespace pp::test;

namespace {

struct View : AppFixture {
    View() {
        mainWindow().show();
        mainWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&mainWindow())) {
            qWarning("the main window did not become active");
        }
    }
    FrameView& view() { return mainWindow().frameView(); }
    PictureCache& cache() { return *mainWindow().findChild<PictureCache*>(); }
    QAction* item(const QString& name) { return mainWindow().findChild<QAction*>(name); }
    void key(Qt::Key key) { QTest::keyClick(&mainWindow(), key); }
    // The picture area in device pixels, as the decoded frames are sized.
    QSize deviceArea() {
        return (QSizeF(view().pictureArea()) * view().devicePixelRatioF()).toSize();
    }
    // The view as drawn, one pixel a device pixel, the area inside the border alone.
    QImage area() {
        const QImage shot = view().grab().toImage();
        const int border = item(QStringLiteral("actionFullScreen"))->isChecked()
                               ? 0
                               : int(std::lround(view().devicePixelRatioF()));
        return shot.copy(QRect(QPoint(border, border), deviceArea()));
    }
    void open(const QStringList& files) { QVERIFY(mainWindow().openFiles(files).ok()); }
    // Waits for every frame of the animation to be decoded at the view's size.
    bool waitForDecodes() {
        for (int i = 0; i < state().cellCount(); ++i) {
            if (!QTest::qWaitFor([&] { return cache().isReady(i); }, 5000)) {
                return false;
            }
        }
        return true;
    }
};

// White paper with one black vertical line a pixel wide every `step` pixels.
QImage linedDrawing(QSize size, int step, int offset = 0) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = offset; x < size.width(); x += step) {
        for (int y = 0; y < size.height(); ++y) {
            image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

QString saved(const QImage& image, const QString& path) {
    if (!image.save(path)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

int grey(QRgb pixel) {
    return qGray(pixel);
}

bool near(QRgb pixel, QRgb expected, int tolerance = 3) {
    return std::abs(qRed(pixel) - qRed(expected)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(expected)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(expected)) <= tolerance;
}

QString rgb(QRgb pixel) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel));
}

}  // namespace

class TestBigView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menuAndFirstStart();
    void layout_data();
    void layout();
    void remembered();
    void sharpAtThreeTimes();
    void proportions_data();
    void proportions();
    void pixelArtByWholeFactor();
    void fullScreenKeys();
    void fullScreenComesBackWhereItWas_data();
    void fullScreenComesBackWhereItWas();
    void lightTable();
    void cacheBoundAndFallback();
};

void TestBigView::menuAndFirstStart() {
    View v;
    auto* menu = v.mainWindow().findChild<QMenu*>(QStringLiteral("menuView"));
    QStringList items;
    for (QAction* a : menu->actions()) {
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u' ' + a->text());
    }
    QCOMPARE(items,
             (QStringList{"actionCellStrip セル一覧", "-", "actionZoom1 等倍", "actionZoom2 2倍",
                          "actionZoom3 3倍", "actionZoomFit ウィンドウに合わせる", "-",
                          "actionFullScreen 全画面", "actionKeepAspect 縦横比を保つ",
                          "actionLightTable ライトテーブル", "-", "menuLanguage 言語"}));
    // One exclusive choice, 「等倍」 at the first start; the others off.
    QVERIFY(v.item(QStringLiteral("actionZoom1"))->isChecked());
    QVERIFY(v.item(QStringLiteral("actionZoom1"))->actionGroup()->isExclusive());
    for (const char* name : {"actionFullScreen", "actionKeepAspect", "actionLightTable"}) {
        QVERIFY2(v.item(QString::fromLatin1(name))->isCheckable(), name);
        QVERIFY2(!v.item(QString::fromLatin1(name))->isChecked(), name);
    }
    QCOMPARE(v.item(QStringLiteral("actionFullScreen"))->shortcut(), QKeySequence(Qt::Key_F11));
    // The designed size draws the small pictures: nothing is decoded again.
    QVERIFY(!v.cache().isActive());
}

void TestBigView::layout_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QRect>("view");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("counter");
    QTest::addColumn<QPoint>("count");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("deviceArea");
    // Fitted rows: the window's client is resized to 700 x 500 first.
    for (const qreal scale : {1.0, 1.5}) {
        const auto row = [scale](const char* name) -> QTestData& {
            return QTest::addRow("%s at %g", name, scale) << scale;
        };
        const auto device = [scale](QSize area) {
            return scale == 1.0
                       ? area
                       : QSize(qRound(area.width() * scale), qRound(area.height() * scale));
        };
        row("1x") << "actionZoom1" << false << QRect(16, 8, 265, 169) << QPoint(40, 184)
                  << QPoint(224, 184) << QPoint(264, 192) << QSize(296, 222)
                  << (scale == 1.0 ? QSize(263, 167) : QSize(395, 251));
        row("2x") << "actionZoom2" << false << QRect(16, 8, 530, 338) << QPoint(40, 353)
                  << QPoint(489, 353) << QPoint(529, 361) << QSize(561, 391)
                  << (scale == 1.0 ? QSize(528, 336) : QSize(792, 504));
        row("3x") << "actionZoom3" << false << QRect(16, 8, 795, 507) << QPoint(40, 522)
                  << QPoint(754, 522) << QPoint(794, 530) << QSize(826, 560)
                  << (scale == 1.0 ? QSize(793, 505) : QSize(1190, 758));
        row("2x with the strip") << "actionZoom2" << true << QRect(16, 8, 530, 338)
                                 << QPoint(40, 353) << QPoint(489, 353) << QPoint(529, 361)
                                 << QSize(561, 483)
                                 << (scale == 1.0 ? QSize(528, 336) : QSize(792, 504));
        row("fit") << "actionZoomFit" << false << QRect(16, 8, 669, 447) << QPoint(40, 462)
                   << QPoint(628, 462) << QPoint(668, 470) << QSize(700, 500)
                   << device(QSize(667, 445));
        row("fit with the strip") << "actionZoomFit" << true << QRect(16, 8, 669, 355)
                                  << QPoint(40, 370) << QPoint(628, 370) << QPoint(668, 378)
                                  << QSize(700, 500) << device(QSize(667, 353));
    }
}

void TestBigView::layout() {
    QFETCH(qreal, scale);
    if (!qFuzzyCompare(scale, screenScale())) {
        QSKIP("a row for another scale factor");
    }
    QFETCH(QString, zoom);
    QFETCH(bool, strip);
    View v;
    if (strip) {
        chooseMenu(v, QStringLiteral("actionCellStrip"));
    }
    chooseMenu(v, zoom);
    QVERIFY(v.item(zoom)->isChecked());
    QWidget* client = v.mainWindow().centralWidget();
    if (zoom == u"actionZoomFit") {
        v.mainWindow().resize(QSize(700, 500) + QSize(0, v.mainWindow().menuBar()->height()));
        QTRY_COMPARE(client->size(), QSize(700, 500));
    }
    QTEST(v.view().geometry(), "view");
    QTEST(v.mainWindow().findChild<QPushButton*>(names::mainWindow::startButton)->pos(), "start");
    QTEST(v.mainWindow().findChild<QLabel*>(names::mainWindow::counterLabel)->pos(), "counter");
    QTEST(v.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->pos(), "count");
    // The stop button keeps its distance from the start button, as designed.
    QCOMPARE(v.mainWindow().findChild<QPushButton*>(names::mainWindow::stopButton)->x(), 136);
    QTEST(client->size(), "client");
    QTEST(v.deviceArea(), "deviceArea");
    const bool fixed = zoom != u"actionZoomFit";
    QCOMPARE(client->minimumSize() == client->maximumSize(), fixed);
    // Larger than designed, frames are decoded at the area's size; at the designed size not.
    QFETCH(QSize, deviceArea);
    QTRY_COMPARE(v.cache().isActive(), zoom != u"actionZoom1");
    if (v.cache().isActive()) {
        QCOMPARE(v.cache().target().devicePixels, deviceArea);
    }
    // Ticks are waited for awake beside the decoding, and only there.
    QCOMPARE(v.document().playback().punctualLead() > std::chrono::nanoseconds::zero(),
             v.cache().isActive());
}

void TestBigView::remembered() {
    View v;
    chooseMenu(v, QStringLiteral("actionZoom3"));
    chooseMenu(v, QStringLiteral("actionKeepAspect"));
    chooseMenu(v, QStringLiteral("actionLightTable"));
    {
        ParaparaApp next(v.platform);
        next.start();
        for (const char* name : {"actionZoom3", "actionKeepAspect", "actionLightTable"}) {
            QVERIFY2(next.mainWindow().findChild<QAction*>(QString::fromLatin1(name))->isChecked(),
                     name);
        }
        QCOMPARE(next.mainWindow().frameView().size(), QSize(795, 507));
    }
    // Left in full screen, the next run starts there, and leaves it for the 3x window.
    v.key(Qt::Key_F11);
    {
        ParaparaApp next(v.platform);
        next.start();
        auto* fullScreen =
            next.mainWindow().findChild<QAction*>(QStringLiteral("actionFullScreen"));
        QVERIFY(fullScreen->isChecked());
        QTRY_VERIFY(next.mainWindow().isFullScreen());
        QVERIFY(!next.mainWindow().menuBar()->isVisible());
        fullScreen->trigger();
        QTRY_COMPARE(next.mainWindow().frameView().size(), QSize(795, 507));
    }
    v.key(Qt::Key_F11);
    QVERIFY(!v.item(QStringLiteral("actionFullScreen"))->isChecked());
    // Back at 「等倍」 with the others off, the window is the designed one and the cache is
    // let go.
    chooseMenu(v, QStringLiteral("actionZoom1"));
    chooseMenu(v, QStringLiteral("actionKeepAspect"));
    chooseMenu(v, QStringLiteral("actionLightTable"));
    QCOMPARE(v.mainWindow().centralWidget()->size(), QSize(296, 222));
    QVERIFY(!v.cache().isActive());
    QCOMPARE(v.cache().bytes(), qint64(0));
    ParaparaApp again(v.platform);
    again.start();
    QVERIFY(again.mainWindow().findChild<QAction*>(QStringLiteral("actionZoom1"))->isChecked());
    QCOMPARE(again.mainWindow().centralWidget()->size(), QSize(296, 222));
}

void TestBigView::sharpAtThreeTimes() {
    View v;
    chooseMenu(v, QStringLiteral("actionZoom3"));
    // A drawing as large as the area, a black line a pixel wide every 7 pixels.
    const QSize size = v.deviceArea();
    const QImage drawing = linedDrawing(size, 7, 3);
    const QString file = saved(drawing, v.cwd.file(QStringLiteral("lines.png")));
    v.open({file, file});
    QVERIFY(v.waitForDecodes());
    const QImage shown = v.area();
    QCOMPARE(shown.size(), size);
    // The same drawing enlarged from the small picture kept for the designed view.
    const QImage small = v.state().frame(0).picture;
    QImage enlarged = small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int y = size.height() / 2;
    int darkestEnlarged = 255;
    for (int x = 3; x + 1 < size.width(); x += 7) {
        QVERIFY2(grey(shown.pixel(x, y)) == 0, qPrintable(QStringLiteral("line at %1").arg(x)));
        QVERIFY2(grey(shown.pixel(x + 1, y)) == 255,
                 qPrintable(QStringLiteral("paper at %1").arg(x + 1)));
        darkestEnlarged = std::min(darkestEnlarged, grey(enlarged.pixel(x, y)));
    }
    // Enlarged from the small picture, no line is black any more.
    QVERIFY2(darkestEnlarged > 60, qPrintable(QString::number(darkestEnlarged)));
}

void TestBigView::proportions_data() {
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("zoom");
    QTest::newRow("stretched at 2x") << false << "actionZoom2";
    QTest::newRow("kept at 2x") << true << "actionZoom2";
    QTest::newRow("kept at 1x") << true << "actionZoom1";
}

void TestBigView::proportions() {
    QFETCH(bool, keep);
    QFETCH(QString, zoom);
    View v;
    chooseMenu(v, zoom);
    if (keep) {
        chooseMenu(v, QStringLiteral("actionKeepAspect"));
    }
    // Four times as wide as high: kept, it fills the width and a quarter of it in height.
    QImage wide(800, 200, QImage::Format_RGB32);
    wide.fill(QColor(200, 30, 30));
    const QString file = saved(wide, v.cwd.file(QStringLiteral("wide.png")));
    v.open({file, file});
    QVERIFY(v.waitForDecodes());
    const QImage shown = v.area();
    const QSize area = shown.size();
    const QRgb red = qRgb(200, 30, 30);
    const QRgb background = v.view().palette().color(QPalette::Window).rgb();
    QVERIFY(near(shown.pixel(area.width() / 2, area.height() / 2), red));
    const int bandTop = (area.height() - area.width() / 4) / 2;
    // A few pixels in from the edges, which a border of a pixel and a half shares.
    for (const int x : {2, area.width() / 2, area.width() - 3}) {
        const QRgb top = shown.pixel(x, 3);
        QVERIFY2(near(top, keep ? background : red), qPrintable(rgb(top)));
        QVERIFY(near(shown.pixel(x, bandTop + 2), red));
        QVERIFY(near(shown.pixel(x, area.height() - 3), keep ? background : red));
    }
    if (keep) {
        QVERIFY(near(shown.pixel(area.width() / 2, bandTop - 2), background));
    }
}

void TestBigView::pixelArtByWholeFactor() {
    View v;
    chooseMenu(v, QStringLiteral("actionKeepAspect"));
    // An 8 x 8 checkerboard of single pixels in two colours.
    QImage art(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            art.setPixel(x, y, (x + y) % 2 ? qRgb(20, 40, 220) : qRgb(250, 220, 20));
        }
    }
    const QString file = saved(art, v.cwd.file(QStringLiteral("art.png")));
    v.open({file, file});
    QVERIFY(v.waitForDecodes());
    const QImage shown = v.area();
    // The largest whole factor that fits the area's height, centred; every pixel a square block
    // of its own colour, no blending at the edges.
    const int factor = shown.height() / 8;
    QVERIFY(factor >= 2);
    const QPoint origin((shown.width() - 8 * factor) / 2, (shown.height() - 8 * factor) / 2);
    for (int y = 0; y < 8 * factor; ++y) {
        for (int x = 0; x < 8 * factor; ++x) {
            const QRgb expected = art.pixel(x / factor, y / factor);
            if (shown.pixel(origin + QPoint(x, y)) != expected) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 of factor %3 is %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(factor)
                                     .arg(rgb(shown.pixel(origin + QPoint(x, y))))));
            }
        }
    }
    const QRgb background = v.view().palette().color(QPalette::Window).rgb();
    QCOMPARE(shown.pixel(origin - QPoint(1, 0)), background);
}

void TestBigView::fullScreenKeys() {
    View v;
    const QStringList files = {writePicture(v.cwd.file(QStringLiteral("a.bmp")), Qt::red),
                               writePicture(v.cwd.file(QStringLiteral("b.bmp")), Qt::green),
                               writePicture(v.cwd.file(QStringLiteral("c.bmp")), Qt::blue)};
    v.open(files);
    const QSize designed = v.mainWindow().size();
    auto* start = v.mainWindow().findChild<QPushButton*>(names::mainWindow::startButton);
    // Entered while playing, playback goes on.
    clickButton(&v.mainWindow(), names::mainWindow::startButton);
    v.key(Qt::Key_F11);
    QVERIFY(v.item(QStringLiteral("actionFullScreen"))->isChecked());
    QTRY_VERIFY(v.mainWindow().isFullScreen());
    QVERIFY(v.document().playback().isPlaying());
    QVERIFY(!v.mainWindow().menuBar()->isVisible());
    QVERIFY(!start->isVisible());
    const QRect screen = v.mainWindow().screen()->geometry();
    QTRY_COMPARE(v.view().size(), screen.size());
    // The space bar stops and plays, as the hidden buttons would.
    v.key(Qt::Key_Space);
    QVERIFY(!v.document().playback().isPlaying());
    // Stopped, the arrow keys still step.
    v.key(Qt::Key_End);
    QCOMPARE(v.document().playback().frameOnScreen(), 2);
    // The picture alone: the frame fills the screen to its edges, no border.
    QTRY_VERIFY(v.cache().isActive());
    QVERIFY(v.waitForDecodes());
    const QImage shown = v.area();
    QCOMPARE(shown.size(), v.deviceArea());
    for (const QPoint p :
         {QPoint(1, shown.height() / 2), QPoint(shown.width() - 2, shown.height() / 2)}) {
        QVERIFY2(near(shown.pixel(p), qRgb(0, 0, 255), 8), qPrintable(rgb(shown.pixel(p))));
    }
    v.key(Qt::Key_Left);
    QCOMPARE(v.document().playback().frameOnScreen(), 1);
    v.key(Qt::Key_Home);
    QCOMPARE(v.document().playback().frameOnScreen(), 0);
    v.key(Qt::Key_Space);
    QVERIFY(v.document().playback().isPlaying());
    // Esc leaves, back to the designed window.
    v.key(Qt::Key_Escape);
    QVERIFY(!v.item(QStringLiteral("actionFullScreen"))->isChecked());
    QTRY_VERIFY(!v.mainWindow().isFullScreen());
    QVERIFY(v.mainWindow().menuBar()->isVisible());
    QVERIFY(start->isVisible());
    QTRY_COMPARE(v.mainWindow().size(), designed);
    QTRY_VERIFY(!v.cache().isActive());
    // F11 goes in and out; Esc does nothing outside full screen.
    v.key(Qt::Key_F11);
    QTRY_VERIFY(v.mainWindow().isFullScreen());
    v.key(Qt::Key_F11);
    QTRY_VERIFY(!v.mainWindow().isFullScreen());
    v.key(Qt::Key_Escape);
    QVERIFY(!v.item(QStringLiteral("actionFullScreen"))->isChecked());
    QCOMPARE(v.mainWindow().size(), designed);
    // Outside full screen the space bar is the focused button's, as before.
    QVERIFY(v.document().playback().isPlaying());
    auto* stop = v.mainWindow().findChild<QPushButton*>(names::mainWindow::stopButton);
    stop->setFocus();
    QTest::keyClick(stop, Qt::Key_Space);
    QVERIFY(!v.document().playback().isPlaying());
}

void TestBigView::fullScreenComesBackWhereItWas_data() {
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<Qt::Key>("leave");
    QTest::newRow("1x, Esc") << "actionZoom1" << Qt::Key_Escape;
    QTest::newRow("3x, F11") << "actionZoom3" << Qt::Key_F11;
    QTest::newRow("fitted, Esc") << "actionZoomFit" << Qt::Key_Escape;
    QTest::newRow("fitted, F11") << "actionZoomFit" << Qt::Key_F11;
}

void TestBigView::fullScreenComesBackWhereItWas() {
    QFETCH(QString, zoom);
    QFETCH(Qt::Key, leave);
    View v;
    MainWindow& w = v.mainWindow();
    chooseMenu(v, zoom);
    if (zoom == u"actionZoomFit") {
        w.resize(w.size() + QSize(150, 70));
    }
    // Away from the screen's corner, where a window that lost its place would land.
    w.move(w.pos() + QPoint(130, 70));
    QTRY_VERIFY(w.geometry().topLeft() != QPoint(0, 0));
    const QRect before = w.geometry();
    v.key(Qt::Key_F11);
    QTRY_COMPARE(w.geometry(), w.screen()->geometry());
    v.key(leave);
    QTRY_VERIFY(!w.isFullScreen());
    QTRY_COMPARE(w.geometry(), before);
    QCOMPARE(v.view().size(),
             QSize(before.width() - 31, before.height() - 53 - w.menuBar()->height()));
}

void TestBigView::lightTable() {
    View v;
    // Frames as large as the area: white, each with a black band of its own.
    const QSize size = v.deviceArea();
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter(&frame).fillRect(QRect(40 + 60 * i, 0, 8, size.height()), Qt::black);
        files << saved(frame, v.cwd.file(QStringLiteral("f%1.png").arg(i)));
    }
    v.open(files);
    chooseMenu(v, QStringLiteral("actionLightTable"));
    const int y = size.height() / 2;
    const auto band = [&](const QImage& shot, int i) { return shot.pixel(44 + 60 * i, y); };
    const QRgb white = qRgb(255, 255, 255);
    const QRgb before = qRgb(255, 179, 179);  // 30 % red over the white of the frame on screen
    const QRgb after = qRgb(179, 179, 255);   // 30 % blue

    struct Case {
        const char* what;
        Qt::Key key;
        QRgb bands[3];
    };
    const Case cases[] = {
        {"the first frame: nothing before it", Qt::Key_Home, {0, after, white}},
        {"the middle frame: both", Qt::Key_Right, {before, 0, after}},
        {"the last frame: nothing after it", Qt::Key_Right, {white, before, 0}},
    };
    for (const Case& c : cases) {
        v.key(c.key);
        const QImage shot = v.area();
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(near(band(shot, i), c.bands[i]),
                     qPrintable(QStringLiteral("%1, band %2: %3")
                                    .arg(QString::fromLatin1(c.what))
                                    .arg(i)
                                    .arg(rgb(band(shot, i)))));
        }
        QVERIFY(near(shot.pixel(10, y), white));
    }
    // Playing, the frames are plain.
    clickButton(&v.mainWindow(), names::mainWindow::startButton);
    v.document().playback().tick();
    const QImage playing = v.area();
    QCOMPARE(playing.pixel(44, y), white);
    QVERIFY(near(playing.pixel(104, y), qRgb(0, 0, 0)));
    QCOMPARE(playing.pixel(164, y), white);
}

void TestBigView::cacheBoundAndFallback() {
    View v;
    QStringList files;
    for (int i = 0; i < 8; ++i) {
        files << writePicture(v.cwd.file(QStringLiteral("c%1.bmp").arg(i)),
                              QColor::fromHsv(i * 40, 200, 220));
    }
    v.open(files);
    // Every decode takes a while; the window must not wait for one.
    QAtomicInt slow(1);
    v.platform.onOperation = [&slow](TestPlatform::Op op, const QString&) {
        if (op == TestPlatform::Op::LoadPicture && slow.loadRelaxed()) {
            QThread::msleep(150);
        }
    };
    chooseMenu(v, QStringLiteral("actionZoom2"));
    const qint64 frameBytes = qint64(v.deviceArea().width()) * v.deviceArea().height() * 4;
    v.cache().setBudget(3 * frameBytes);
    QVERIFY(v.cache().isActive());
    QVERIFY(!v.cache().isReady(0));

    // Not decoded yet: the frame is the small picture enlarged, counted as a fallback.
    const int fallbacksBefore = v.cache().fallbacks();
    const QImage shown = v.area();
    QVERIFY(v.cache().fallbacks() > fallbacksBefore);
    QImage expected(shown.size(), QImage::Format_RGB32);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QImage small = v.state().frame(0).picture;
        small.setDevicePixelRatio(1.0);
        p.drawImage(expected.rect(), small);
    }
    QVERIFY(near(shown.pixel(shown.width() / 2, shown.height() / 2),
                 expected.pixel(expected.width() / 2, expected.height() / 2)));

    // Filled ahead within its bound: three frames from the one on screen, never more.
    QTRY_VERIFY_WITH_TIMEOUT(v.cache().isReady(0) && v.cache().isReady(1) && v.cache().isReady(2),
                             5000);
    QTest::qWait(400);
    QVERIFY(v.cache().bytes() <= 3 * frameBytes);
    QCOMPARE(v.cache().bytes(), 3 * frameBytes);
    QVERIFY(!v.cache().isReady(3));
    // Playing, the frames ahead come in as the ones behind are let go.
    slow.storeRelaxed(0);
    clickButton(&v.mainWindow(), names::mainWindow::startButton);
    for (int i = 1; i < 6; ++i) {
        v.document().playback().tick();
        QTRY_VERIFY(v.cache().isReady(i + 2));
        QVERIFY(v.cache().bytes() <= 3 * frameBytes);
    }
    QVERIFY(!v.cache().isReady(1));
    // Back at 「等倍」 the memory is given back; playback goes on through the change of size.
    chooseMenu(v, QStringLiteral("actionZoom1"));
    QVERIFY(v.document().playback().isPlaying());
    QCOMPARE(v.cache().bytes(), qint64(0));
    QVERIFY(!v.cache().isActive());
}

QTEST_MAIN(TestBigView)
#include "test_bigview.moc"
