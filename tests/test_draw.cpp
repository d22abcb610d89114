// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on the picture area through the real window: strokes of the mouse and the pen, the
// fill, the copy rule, new drawings, undo, and the files on disk after each.
#include "animation/picturecache.h"
#include "platform/testing/testplatform.h"
#include "tests/support/testenv.h"
#include "transactions/drawingsession.h"
#include "transactions/history.h"
#include "transactions/samples.h"
#include "windows/application.h"
#include "windows/drawingcontroller.h"
#include "windows/favouriteswindow.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"
#include "windows/packageexportwindow.h"
#include "windows/secondarywindows.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabletEvent>
#include <QTest>
#include <QThread>
#include <QToolBar>

#include <csignal>
#include <cstdio>
#include <cstring>

using namespace pp;
using namespace pp::test;

namespace {

// Folder, relative to the test's current directory, where new drawings and the copies of files
// that cannot be drawn in place are written. Several tests check that it was never made when
// nothing should have been written.
const QString kFolder = QStringLiteral("描いた絵");

// Fixture for every test: it shows and activates the main window and waits until it is exposed, so
// that mouse and tablet events sent to the frame view reach a laid-out widget. Its helpers find
// actions by object name, build file paths and turn drawing positions into view positions.
struct Desk : AppFixture {
    // The result of the exposure wait is discarded, so a platform that never reports exposure does
    // not fail the fixture itself.
    Desk() {
        mainWindow().show();
        mainWindow().activateWindow();
        (void)QTest::qWaitForWindowExposed(&mainWindow());
    }
    FrameView& view() { return mainWindow().frameView(); }
    DrawingSession& session() { return document().drawings(); }
    // Looks an action up by object name; callers dereference the result directly, so the name must
    // exist.
    QAction* item(const QString& name) { return mainWindow().findChild<QAction*>(name); }
    // Path of the nth drawing in kFolder, zero-padded to three digits: drawn(1) is kFolder/001.png
    // and drawn(12) is kFolder/012.png, resolved against the test's current directory.
    QString drawn(int n) {
        return cwd.file(kFolder + QStringLiteral("/%1.png").arg(n, 3, 10, QLatin1Char('0')));
    }
    // Every file written, and every small picture a step asked for made.
    bool waitSaved() {
        // Polls for up to 5000 ms and returns false on timeout, so callers wrap it in QVERIFY.
        return QTest::qWaitFor(
            [this] { return session().files().allSaved() && session().smallPictures().allMade(); },
            5000);
    }
    // A QVERIFY failure here returns from this helper only; the calling test goes on from the next
    // line.
    void open(const QStringList& files) { QVERIFY(mainWindow().openFiles(files).ok()); }
    // Choosing the action toggles drawing, so it is chosen only when drawing is off. Calling this
    // twice still leaves drawing on.
    void drawOn() {
        if (!item(QStringLiteral("actionDrawMode"))->isChecked()) {
            chooseMenu(*this, QStringLiteral("actionDrawMode"));
        }
    }
    int frameShown() { return document().playback().frameOnScreen(); }
    // The view position that shows a point of a drawing of this size: the area inside the
    // single-pixel border, the drawing stretched over it.
    QPoint at(QPointF drawingPoint, QSize drawingSize) {
        // No border on a full screen.
        const int border = item(QStringLiteral("actionFullScreen"))->isChecked() ? 0 : 1;
        // The drawing is stretched over this area, so the two axes may scale differently. Example:
        // a 1002×642 view showing a 500×320 drawing gives an area of 1000×640, and the drawing
        // point (250, 160) maps to (1 + 500, 1 + 320) = (501, 321).
        const QSizeF area = QSizeF(view().size()) - QSizeF(2 * border, 2 * border);
        return QPoint(
            int(std::lround(border + drawingPoint.x() * area.width() / drawingSize.width())),
            int(std::lround(border + drawingPoint.y() * area.height() / drawingSize.height())));
    }
    // A drag of the mouse through the points (view positions).
    void drag(const QList<QPoint>& points) {
        // Press at the first point, move through the rest, release at the last. A single point
        // gives a press and a release in the same place, which is how the fill tests click.
        QTest::mousePress(&view(), Qt::LeftButton, {}, points.first());
        for (const QPoint& p : points.mid(1)) {
            QTest::mouseMove(&view(), p);
        }
        QTest::mouseRelease(&view(), Qt::LeftButton, {}, points.last());
    }
    // A horizontal stroke across the middle half of a drawing, at row y of it.
    void strokeAcross(QSize size, qreal y) {
        // Eleven points at 25%, 30%, … 75% of the width. For a width of 1000 they run x = 250,
        // 300, … 750, so the middle column (500) always lies on the stroke and the columns at 10%
        // and 90% never do.
        QList<QPoint> points;
        for (int i = 0; i <= 10; ++i) {
            points << at(QPointF(size.width() * (0.25 + 0.05 * i), y), size);
        }
        drag(points);
    }
};

bool dark(QRgb pixel) {
    // qGray weights red, green and blue. Pure black (0) counts as dark, white (255) does not, and
    // anything below mid-grey counts as dark.
    return qGray(pixel) < 128;
}

// The dark pixels of column x: how many, and the first and last row.
struct Run {
    // Counts every dark pixel in the column, even when they are not next to one another, so
    // first..last can span gaps.
    int count = 0;
    // Both stay -1 when the column has no dark pixel.
    int first = -1;
    int last = -1;
};
// Scans from top to bottom: first is set by the first dark row, and last is moved on by each later
// one.
Run darkRun(const QImage& image, int x) {
    Run run;
    for (int y = 0; y < image.height(); ++y) {
        if (dark(image.pixel(x, y))) {
            run.count++;
            run.first = run.first < 0 ? y : run.first;
            run.last = y;
        }
    }
    return run;
}

QImage readPicture(const QString& path) {
    // Converted to RGB32 so that comparisons with qRgb values, and whole-image equality, do not
    // depend on the format the file was stored in.
    QImage image(path);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString savedPng(const QImage& image, const QString& path) {
    // Parent folders are made first, so a path inside a folder that does not exist yet still
    // works.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "png")) {
        // qFatal stops the whole test process, not just the current test.
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

QImage white(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Two devices are built once, on first use, and reused for every tablet event: one for the pen tip
// and one for the eraser end. The pointer type asked for chooses which one is returned.
const QPointingDevice* pen(QPointingDevice::PointerType type) {
    static QPointingDevice tip(
        QStringLiteral("test pen"), 4201, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    static QPointingDevice eraser(
        QStringLiteral("test pen eraser"), 4202, QInputDevice::DeviceType::Stylus,
        QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    return type == QPointingDevice::PointerType::Eraser ? &eraser : &tip;
}

// A tablet event at a view position, as the toolkit delivers one.
bool sendTablet(QWidget* widget, QEvent::Type type, QPointF pos, qreal pressure,
                QPointingDevice::PointerType end = QPointingDevice::PointerType::Pen) {
    // A release carries no held buttons, because the button has just been let go. Press and move
    // events carry the left button.
    const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    // Tilt, tangential pressure, rotation and z are all zero; only position and pressure vary.
    QTabletEvent event(type, pen(end), pos, widget->mapToGlobal(pos), pressure, 0, 0, 0, 0, 0,
                       Qt::NoModifier, Qt::LeftButton, buttons);
    QApplication::sendEvent(widget, &event);
    // Whether the view accepted the event. playingDrawsNothing relies on a refused press returning
    // false.
    return event.isAccepted();
}

// What of a tool bar is not at hand: the tool bar reaching out of the window, an action whose
// button is hidden or lies outside the tool bar (by its text), the overflow button shown.
QStringList notAtHand(const QMainWindow& window, const QToolBar& bar) {
    // Each problem found is added as one line of text, so an empty list means everything is at
    // hand.
    QStringList missing;
    // The tool bar's rectangle in window coordinates. It must lie wholly inside the window's own
    // rectangle.
    const QRect placed(bar.mapTo(&window, QPoint(0, 0)), bar.size());
    if (!window.rect().contains(placed)) {
        missing << QStringLiteral("tool bar at %1,%2 %3×%4 in a window %5×%6")
                       .arg(placed.x())
                       .arg(placed.y())
                       .arg(placed.width())
                       .arg(placed.height())
                       .arg(window.width())
                       .arg(window.height());
    }
    for (QAction* action : bar.actions()) {
        // An action fails the check when it has no widget, its widget is hidden, or the widget's
        // geometry reaches outside the tool bar.
        const QWidget* shown = bar.widgetForAction(action);
        if (shown == nullptr || !shown->isVisible() || !bar.rect().contains(shown->geometry())) {
            missing << action->text();
        }
    }
    // The tool bar's extension button, found by its internal object name. It is visible only when
    // some actions did not fit.
    const auto* overflow = bar.findChild<QWidget*>(QStringLiteral("qt_toolbarext_button"));
    if (overflow != nullptr && overflow->isVisible()) {
        missing << QStringLiteral("overflow button");
    }
    return missing;
}

}  // namespace

// QTest runs the private slots in declaration order. Each _data slot supplies rows for the test of
// the same name, and each test builds its own Desk, so no state carries over between tests.
class TestDraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theDrawMenuAndToolBar();
    void theToolBarFitsEveryViewSize_data();
    void theToolBarFitsEveryViewSize();
    void drawingOffIgnoresTheMouse();
    void strokesThroughTheWindow_data();
    void strokesThroughTheWindow();
    void tabletPressureWidensAndTheEraserEndErases();
    void fillThroughTheWindowLeavesNoPaleFringe();
    void copyRule_data();
    void copyRule();
    void writablePngIsDrawnInPlace();
    void largerViewsShowTheDrawingBeforeItsFile();
    void newDrawings();
    void newDrawingSizeAndStartingPicture();
    void newDrawingRefusedPast500();
    void undoAndRedoRestoreTheFileExactly();
    void smallPicturesFollowUndoAndRedo();
    void playingDrawsNothing();
    void readOnlyCurrentDirectoryKeepsTheStroke();
    void packagesAndListsFollowTheLastStroke_data();
    void packagesAndListsFollowTheLastStroke();
    void anUnwrittenDrawingStopsThePackage();
    void badPicturesAreRefused_data();
    void badPicturesAreRefused();
    void drawElsewhereOpensTheCopyInThePaintProgram();
    void lightTableTintsWhileDrawing();
    void killedAfterAStrokeKeepsItOnDisk();
};

void TestDraw::theDrawMenuAndToolBar() {
    Desk d;
    QStringList captions;
    // The menu bar's titles must appear in exactly this order.
    for (QAction* menu : d.mainWindow().menuBar()->actions()) {
        captions << menu->text();
    }
    QCOMPARE(captions, (QStringList{"メニュー", "設定", "拡張機能", "編集", "表示", "描く"}));
    auto* menu = d.mainWindow().findChild<QMenu*>(QStringLiteral("menuDraw"));
    QVERIFY(menu);
    QStringList items;
    // Separators are skipped and the & mnemonic markers are removed. An entry with no object name
    // shows up as a leading space followed by its text.
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            items << a->objectName() + u' ' + a->text().remove(u'&');
        }
    }
    QCOMPARE(items,
             (QStringList{"actionDrawMode 絵を描く", "actionNewDrawing 新しい絵",
                          "actionNewDrawingFromThis この絵をもとに新しい絵", "actionPen えんぴつ",
                          "actionEraser 消しゴム", "actionFill 塗りつぶし", " 太さ",
                          "actionColour 色を選ぶ…", "actionClearDrawing 絵をぜんぶ消す",
                          "actionDrawElsewhere ほかのソフトで描く"}));
    QCOMPARE(d.item(QStringLiteral("actionNewDrawing"))->shortcut(),
             QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(d.item(QStringLiteral("actionPen"))->shortcut(), QKeySequence(Qt::Key_P));
    QCOMPARE(d.item(QStringLiteral("actionEraser"))->shortcut(), QKeySequence(Qt::Key_E));
    QCOMPARE(d.item(QStringLiteral("actionFill"))->shortcut(), QKeySequence(Qt::Key_F));
    // Pen, eraser and fill form one exclusive group of three, so choosing fill unchecks the pen.
    QActionGroup* tools = d.item(QStringLiteral("actionPen"))->actionGroup();
    QVERIFY(tools && tools->isExclusive());
    QCOMPARE(tools->actions().size(), 3);
    QVERIFY(d.item(QStringLiteral("actionPen"))->isChecked());
    chooseMenu(d, QStringLiteral("actionFill"));
    QVERIFY(d.item(QStringLiteral("actionFill"))->isChecked());
    QVERIFY(!d.item(QStringLiteral("actionPen"))->isChecked());

    auto* bar = d.mainWindow().findChild<QToolBar*>(QStringLiteral("drawToolBar"));
    QVERIFY(bar);
    QCOMPARE(bar->accessibleName(), QStringLiteral("お絵描き道具"));
    // Size before drawing starts. Turning drawing off and going back to 1x must restore it.
    const QSize today = d.mainWindow().size();
    // The tool bar is hidden until drawing is turned on.
    QVERIFY(!bar->isVisible());
    chooseMenu(d, QStringLiteral("actionDrawMode"));
    QVERIFY(bar->isVisible());
    // 「等倍」 is too small to draw in: 「2倍」.
    QVERIFY(d.item(QStringLiteral("actionZoom2"))->isChecked());
    // Eight swatches, black first and chosen.
    QList<QAction*> swatches;
    // The colour swatches are told apart from other tool bar actions by their exclusion policy,
    // which lets them all be unchecked at once. Triggering a swatch sets the colour stored in its
    // data.
    for (QAction* a : bar->actions()) {
        if (a->actionGroup() && a->actionGroup()->exclusionPolicy() ==
                                    QActionGroup::ExclusionPolicy::ExclusiveOptional) {
            swatches << a;
        }
    }
    QCOMPARE(swatches.size(), 8);
    QVERIFY(swatches.first()->isChecked());
    QCOMPARE(d.mainWindow().drawing().colour(), QColor(Qt::black));
    swatches.at(1)->trigger();
    QCOMPARE(d.mainWindow().drawing().colour(), swatches.at(1)->data().value<QColor>());
    QVERIFY(!swatches.first()->isChecked());
    // The colour dialog: the toolkit's, answered here.
    d.platform.answerColourDialog = [](const QColor&) { return QColor(10, 20, 30); };
    chooseMenu(d, QStringLiteral("actionColour"));
    QCOMPARE(d.mainWindow().drawing().colour(), QColor(10, 20, 30));
    QCOMPARE(d.platform.colourRequests.size(), 1);

    chooseMenu(d, QStringLiteral("actionDrawMode"));
    QVERIFY(!bar->isVisible());
    chooseMenu(d, QStringLiteral("actionZoom1"));
    QCOMPARE(d.mainWindow().size(), today);
}

// Every tool at hand in each view size drawing is done in, in both languages: shown within the
// tool bar and the window, none behind the tool bar's overflow button. A window fitted to its
// picture is made as small as it goes first, as a user may drag it.
void TestDraw::theToolBarFitsEveryViewSize_data() {
    // Six rows: each of the two languages with 2x, 3x and fitted. Rows are named like
    // "actionLanguageJapanese actionZoom2".
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("zoom");
    for (const char* language : {"actionLanguageJapanese", "actionLanguageEnglish"}) {
        for (const char* zoom : {"actionZoom2", "actionZoom3", "actionZoomFit"}) {
            QTest::addRow("%s %s", language, zoom) << language << zoom;
        }
    }
}

void TestDraw::theToolBarFitsEveryViewSize() {
    QFETCH(QString, language);
    QFETCH(QString, zoom);
    Desk d;
    chooseMenu(d, language);
    // Runs the language change's posted events so the tool bar shows the new texts before it is
    // measured.
    QCoreApplication::sendPostedEvents();
    // Drawing comes on at 「2倍」.
    d.drawOn();
    chooseMenu(d, zoom);
    QMainWindow& window = d.mainWindow();
    // The window's smallest size follows the view once the layout has been asked for.
    QCoreApplication::sendPostedEvents();
    if (zoom == QStringLiteral("actionZoomFit")) {
        // A 1×1 request is clamped to the window's minimum size, so afterwards the width must
        // equal minimumWidth.
        window.resize(1, 1);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.width(), window.minimumWidth());
    }
    auto* bar = window.findChild<QToolBar*>(QStringLiteral("drawToolBar"));
    QVERIFY(bar->isVisible());
    const QStringList missing = notAtHand(window, *bar);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

    // A full screen shows the picture alone; the tool bar is back, whole, when it is left.
    chooseMenu(d, QStringLiteral("actionFullScreen"));
    // QTRY_VERIFY polls until it holds or times out, because going full screen is handled
    // asynchronously by the window system.
    QTRY_VERIFY(window.isFullScreen());
    QVERIFY(!bar->isVisible());
    chooseMenu(d, QStringLiteral("actionFullScreen"));
    QTRY_VERIFY(!window.isFullScreen());
    // Posted events and pending events are both handled so that the layout has settled before the
    // tool bar is measured again.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QVERIFY(bar->isVisible());
    const QStringList missingAfter = notAtHand(window, *bar);
    QVERIFY2(missingAfter.isEmpty(), qPrintable(missingAfter.join(QStringLiteral(", "))));
}

void TestDraw::drawingOffIgnoresTheMouse() {
    Desk d;
    const QString a = savedPng(white(QSize(200, 100)), d.cwd.file(QStringLiteral("a.png")));
    // Opening the same file twice gives one picture held over two frames.
    d.open({a, a});
    const QByteArray before = readBytes(d.cwd.file(QStringLiteral("a.png")));
    const int steps = d.app->document().history().steps();
    d.drag({QPoint(20, 50), QPoint(120, 60), QPoint(200, 70)});
    // A short wait lets any queued work run before the test checks that nothing changed.
    QTest::qWait(50);
    QCOMPARE(d.app->document().history().steps(), steps);
    QCOMPARE(readBytes(d.cwd.file(QStringLiteral("a.png"))), before);
    // With drawing off, no step is recorded, the file bytes stay the same and kFolder is never
    // made.
    QVERIFY(!QFileInfo::exists(d.cwd.file(kFolder)));
}

void TestDraw::strokesThroughTheWindow_data() {
    QTest::addColumn<QString>("zoom");
    // An empty QSize (QSize() is empty) selects a new drawing of kDefaultSize. Any other size
    // selects a white PNG of that size, opened as a hold of two frames.
    QTest::addColumn<QSize>("size");  // empty: a new drawing
    QTest::newRow("new drawing at 1x") << "actionZoom1" << QSize();
    QTest::newRow("new drawing at 2x") << "actionZoom2" << QSize();
    QTest::newRow("new drawing fitted") << "actionZoomFit" << QSize();
    QTest::newRow("PNG 2000 wide at 2x") << "actionZoom2" << QSize(2000, 1280);
    QTest::newRow("PNG 2000 wide fitted") << "actionZoomFit" << QSize(2000, 1280);
    QTest::newRow("new drawing on the full screen") << "actionFullScreen" << QSize();
}

void TestDraw::strokesThroughTheWindow() {
    QFETCH(QString, zoom);
    QFETCH(QSize, size);
    Desk d;
    QString file;
    if (size.isEmpty()) {
        chooseMenu(d, QStringLiteral("actionNewDrawing"));
        file = d.drawn(1);
        size = DrawingSession::kDefaultSize;
    } else {
        file = savedPng(white(size), d.cwd.file(QStringLiteral("big.png")));
        d.open({file, file});
        d.drawOn();
    }
    chooseMenu(d, zoom);
    QVERIFY(d.item(zoom)->isChecked());
    // Gives the view time to take its new size before positions are computed from it.
    QTest::qWait(20);
    const qreal row = size.height() * 0.5;
    d.strokeAcross(size, row);
    QVERIFY(d.waitSaved());
    const QImage saved = readPicture(file);
    QCOMPARE(saved.size(), size);
    // Present where drawn, at the width scaled with the drawing (「ふつう」: 4 px at 1000).
    const qreal width = 4.0 * size.width() / 1000.0;
    const Run middle = darkRun(saved, size.width() / 2);
    QVERIFY2(std::abs(middle.count - width) <= 1.5, qPrintable(QString::number(middle.count)));
    // Where it was drawn, to within a pixel of the view.
    const qreal viewPixel = size.height() / qreal(d.view().height() - 2);
    QVERIFY2(std::abs((middle.first + middle.last) / 2.0 - row) <= viewPixel + 1,
             qPrintable(QStringLiteral("%1..%2").arg(middle.first).arg(middle.last)));
    // Absent elsewhere.
    QCOMPARE(darkRun(saved, size.width() / 10).count, 0);
    QCOMPARE(darkRun(saved, size.width() * 9 / 10).count, 0);
    // Every seventh column: any dark pixel must start near the stroke's row, so no stray marks
    // appear elsewhere.
    for (int x = 0; x < size.width(); x += 7) {
        const Run run = darkRun(saved, x);
        QVERIFY(run.count == 0 || std::abs(run.first - row) < viewPixel + width + 2);
    }
    // One step, named for the tool.
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("えんぴつ"));
}

void TestDraw::tabletPressureWidensAndTheEraserEndErases() {
    Desk d;
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    const QSize size = DrawingSession::kDefaultSize;
    chooseMenu(d, QStringLiteral("actionZoomFit"));
    // The zoom ends at 2x after passing through fitted and 3x.
    chooseMenu(d, QStringLiteral("actionZoom3"));
    chooseMenu(d, QStringLiteral("actionZoom2"));
    QWidget* view = &d.view();
    const auto pos = [&](qreal x, qreal y) { return QPointF(d.at(QPointF(x, y), size)); };
    // Pressure rises linearly from 0.05 at x = 100 to 1.0 at x = 900. At column 150 it is about
    // 0.11, and at 850 about 0.94, so the heavy end must be at least two pixels wider than the
    // light end.
    QVERIFY(sendTablet(view, QEvent::TabletPress, pos(100, 320), 0.05));
    for (int x = 120; x <= 900; x += 20) {
        sendTablet(view, QEvent::TabletMove, pos(x, 320), 0.05 + 0.95 * (x - 100) / 800.0);
    }
    sendTablet(view, QEvent::TabletRelease, pos(900, 320), 1.0);
    QVERIFY(d.waitSaved());
    QImage saved = readPicture(d.drawn(1));
    const int light = darkRun(saved, 150).count;
    const int heavy = darkRun(saved, 850).count;
    QVERIFY2(light >= 1 && heavy >= light + 2,
             qPrintable(QStringLiteral("%1 then %2").arg(light).arg(heavy)));

    // The other end of the pen erases, whatever tool is chosen.
    const auto eraser = QPointingDevice::PointerType::Eraser;
    // A vertical erase through column 500, from row 200 to 440, crosses the stroke at row 320
    // while the pen is still the chosen tool. Column 500 must come out clear and column 700 must
    // keep its stroke.
    sendTablet(view, QEvent::TabletPress, pos(500, 200), 1.0, eraser);
    sendTablet(view, QEvent::TabletMove, pos(500, 320), 1.0, eraser);
    sendTablet(view, QEvent::TabletMove, pos(500, 440), 1.0, eraser);
    sendTablet(view, QEvent::TabletRelease, pos(500, 440), 1.0, eraser);
    QVERIFY(d.waitSaved());
    saved = readPicture(d.drawn(1));
    QCOMPARE(darkRun(saved, 500).count, 0);
    QVERIFY(darkRun(saved, 700).count > 0);
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("消しゴム"));
}

void TestDraw::fillThroughTheWindowLeavesNoPaleFringe() {
    Desk d;
    const QSize size(400, 300);
    // An antialiased black ring 2.5 px wide with radius 100 around (200, 150). Its softened edge
    // pixels are what a fill could leave pale.
    QImage ring = white(size);
    {
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2.5));
        p.drawEllipse(QPointF(200, 150), 100, 100);
    }
    const QString file = savedPng(ring, d.cwd.file(QStringLiteral("ring.png")));
    d.open({file, file});
    d.drawOn();
    chooseMenu(d, QStringLiteral("actionFill"));
    // A single-point drag is a click at the centre of the ring, filled with the default black.
    d.drag({d.at(QPointF(200, 150), size)});
    QVERIFY(d.waitSaved());
    const QImage saved = readPicture(file);
    const QRgb black = qRgb(0, 0, 0);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Distance from the ring's centre to the pixel's centre. Inside 95 the pixel must be
            // pure black, from 95 to 100 no paler than grey 60, and beyond 104 pure white. The
            // outer half of the line, from 100 to 104, is not checked.
            const qreal r = std::hypot(x + 0.5 - 200, y + 0.5 - 150);
            const QRgb pixel = saved.pixel(x, y);
            if (r < 95) {
                QCOMPARE(pixel, black);
            } else if (r < 100) {
                // Up to the line: black fill or the line's own pixels, nothing paler.
                QVERIFY2(qGray(pixel) <= 60,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(qGray(pixel))));
            } else if (r > 104) {
                QCOMPARE(pixel, qRgb(255, 255, 255));
            }
        }
    }
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("塗りつぶし"));
}

void TestDraw::copyRule_data() {
    QTest::addColumn<bool>("sample");
    // Row one: a.bmp held over two frames, followed by b.bmp. BMP files are drawn on through a
    // copy rather than in place.
    QTest::newRow("BMP held in two frames") << false;
    QTest::newRow("sample 1's bundled picture") << true;
}

void TestDraw::copyRule() {
    QFETCH(bool, sample);
    Desk d;
    if (sample) {
        QVERIFY(loadSample(d.platform, d.state(), 1).ok());
    } else {
        const QString a = writePicture(d.cwd.file(QStringLiteral("a.bmp")), Qt::white);
        const QString b = writePicture(d.cwd.file(QStringLiteral("b.bmp")), Qt::white);
        d.open({a, a, b});
    }
    const AnimationData before = d.state().snapshot();
    // The picture shown in frame 0. Every cell showing it is collected in showing, so the check
    // below can tell which cells must move to the copy.
    const QString original = before.frames.at(0).source;
    QVERIFY(!original.isEmpty());
    const QByteArray originalBytes = readBytes(original);
    QList<int> showing;
    for (int i = 0; i < d.state().cellCount(); ++i) {
        if (before.frames.at(i).source == original) {
            showing << i;
        }
    }
    d.document().playback().showFrame(0);
    d.drawOn();
    const QImage first = readPicture(original);
    d.strokeAcross(first.size(), first.height() / 2.0);
    QVERIFY(d.waitSaved());

    // The original file's bytes are untouched; the stroke went into drawn(1), a copy of the same
    // size.
    QCOMPARE(readBytes(original), originalBytes);
    const QString copy = d.drawn(1);
    const QImage drawn = readPicture(copy);
    QCOMPARE(drawn.size(), first.size());
    QVERIFY(darkRun(drawn, drawn.width() / 2).count > 0);
    // The whole cell table is walked, not just cellCount cells. Only the cells that showed the
    // original may point at the copy, through both source and cellPath; cellPath uses native
    // separators.
    for (int i = 0; i < kCellTableSize; ++i) {
        const Frame& frame = d.state().frame(i);
        if (showing.contains(i)) {
            QCOMPARE(frame.source, copy);
            QCOMPARE(frame.cellPath, QDir::toNativeSeparators(copy));
        } else {
            QCOMPARE(frame.source, before.frames.at(i).source);
        }
    }
    // The copy and the stroke are one step.
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("えんぴつ"));
    chooseMenu(d, QStringLiteral("actionUndo"));
    // A single undo restores the entire snapshot, copy and stroke together.
    compareAnimation(d.state().snapshot(), before);
}

void TestDraw::writablePngIsDrawnInPlace() {
    Desk d;
    const QString file = savedPng(white(QSize(500, 320)), d.cwd.file(QStringLiteral("p.png")));
    d.open({file, file});
    d.drawOn();
    d.strokeAcross(QSize(500, 320), 160);
    QVERIFY(d.waitSaved());
    QVERIFY(darkRun(readPicture(file), 250).count > 0);
    // A writable PNG is drawn on directly, so kFolder is never made and the frame keeps its own
    // path.
    QVERIFY(!QFileInfo::exists(d.cwd.file(kFolder)));
    QCOMPARE(d.state().frame(0).source, file);
    // A hold shows the new drawing in all its frames.
    QCOMPARE(d.state().frame(1).picture.cacheKey(), d.state().frame(0).picture.cacheKey());
    QVERIFY(dark(d.state().frame(1).picture.pixel(d.state().frame(1).picture.width() / 2,
                                                  d.state().frame(1).picture.height() / 2)));
}

void TestDraw::largerViewsShowTheDrawingBeforeItsFile() {
    Desk d;
    const QSize size(500, 320);
    const QString file = savedPng(white(size), d.cwd.file(QStringLiteral("p.png")));
    d.open({file, file});
    d.drawOn();
    QVERIFY(d.item(QStringLiteral("actionZoom2"))->isChecked());
    // At 2x the cache of frame pictures at the view's size is active. While saves are held, its
    // pictures for both frames must already show the stroke.
    auto* cache = d.mainWindow().findChild<PictureCache*>();
    QVERIFY(cache && cache->isActive());
    // The file stays white while the stroke is shown: the frames at the view's size must come
    // from the drawing in memory, not from decoding the file.
    d.session().files().holdSaves(true);
    d.strokeAcross(size, 160);
    for (int frame : {0, 1}) {
        QTRY_VERIFY(cache->isReady(frame));
        const QImage shown = cache->picture(frame).image;
        QVERIFY2(darkRun(shown, shown.width() / 2).count > 0, qPrintable(QString::number(frame)));
    }
    QVERIFY(darkRun(readPicture(file), 250).count == 0);
    // Releasing the held saves lets the file catch up with the drawing.
    d.session().files().holdSaves(false);
    QVERIFY(d.waitSaved());
}

void TestDraw::newDrawings() {
    Desk d;
    // The first screen: five empty cells.
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QVERIFY(d.item(QStringLiteral("actionDrawMode"))->isChecked());
    QCOMPARE(d.state().frame(0).source, d.drawn(1));
    QCOMPARE(d.frameShown(), 0);
    // The second new drawing goes into the next cell as 002.png; the first screen still has five
    // cells.
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QCOMPARE(d.state().frame(1).source, d.drawn(2));
    QCOMPARE(d.frameShown(), 1);
    QCOMPARE(d.state().cellCount(), 5);
    // From a full frame whose next one is full too: inserted after it.
    d.document().playback().showFrame(0);
    // From frame 0, whose next frame is full, 003.png is inserted at frame 1. That pushes 002.png
    // to frame 2 and grows the animation to six cells.
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QCOMPARE(d.state().cellCount(), 6);
    QCOMPARE(d.state().frame(1).source, d.drawn(3));
    QCOMPARE(d.state().frame(2).source, d.drawn(2));
    QCOMPARE(d.frameShown(), 1);
    QVERIFY(d.waitSaved());
    for (int n = 1; n <= 3; ++n) {
        const QImage image = readPicture(d.drawn(n));
        QCOMPARE(image.size(), DrawingSession::kDefaultSize);
        // Each new drawing is kDefaultSize and white, checked at pixel (500, 320).
        QCOMPARE(image.pixel(500, 320), qRgb(255, 255, 255));
    }
    // An existing file is never overwritten.
    const QByteArray taken = "not a drawing";
    // 004.png is taken by unrelated bytes, so the next new drawing skips to 005.png and leaves the
    // taken file as it was.
    writeBytes(d.drawn(4), taken);
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QCOMPARE(d.state().frame(2).source, d.drawn(5));
    QVERIFY(d.waitSaved());
    QCOMPARE(readBytes(d.drawn(4)), taken);
    // One step each.
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("新しい絵"));
    chooseMenu(d, QStringLiteral("actionUndo"));
    // That new drawing made the seventh cell; one undo takes back only it.
    QCOMPARE(d.state().cellCount(), 7 - 1);
}

void TestDraw::newDrawingSizeAndStartingPicture() {
    Desk d;
    QImage noise(QSize(64, 48), QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            // Random opaque pixels: ORing in 0xff000000 sets the alpha byte to full. Any change in
            // the copy shows up in the exact comparison below.
            noise.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000u);
        }
    }
    const QString a = savedPng(noise, d.cwd.file(QStringLiteral("a.png")));
    const QString b = writePicture(d.cwd.file(QStringLiteral("b.jpg")), Qt::blue, QSize(640, 480));
    d.open({a, b});
    d.document().playback().showFrame(1);
    // Shown at frame 1 (b.jpg, 640×480), a new drawing goes to frame 2 as 001.png, takes frame 1's
    // size and starts white.
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QCOMPARE(d.frameShown(), 2);
    d.document().playback().showFrame(0);
    // Shown at frame 0, drawing from this picture goes to frame 1 as 002.png and copies a.png
    // pixel for pixel. PNG is lossless, so the comparison can be exact.
    chooseMenu(d, QStringLiteral("actionNewDrawingFromThis"));
    QCOMPARE(d.frameShown(), 1);
    QCOMPARE(d.state().frame(1).source, d.drawn(2));
    QVERIFY(d.waitSaved());
    const QImage fromB = readPicture(d.drawn(1));
    QCOMPARE(fromB.size(), QSize(640, 480));
    QCOMPARE(fromB.pixel(320, 240), qRgb(255, 255, 255));
    QCOMPARE(readPicture(d.drawn(2)), noise);
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("この絵をもとに新しい絵"));
}

void TestDraw::newDrawingRefusedPast500() {
    Desk d;
    const QString a = writePicture(d.cwd.file(QStringLiteral("a.bmp")), Qt::white);
    // 500 cells of the same file, the number at which a new drawing is refused.
    d.open(QStringList(500, a));
    QCOMPARE(d.state().cellCount(), 500);
    const AnimationData before = d.state().snapshot();
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    // Exactly one message, with the text and title checked. Nothing else changes and kFolder is
    // never made.
    QCOMPARE(d.platform.messages.size(), 1);
    QCOMPARE(d.platform.messages.first().text,
             QStringLiteral("セル枚数は５００枚以下にしてください"));
    QCOMPARE(d.platform.messages.first().title, QStringLiteral("ちょっと多いですね(^^l"));
    verifyAnimationUnchanged(before, d.state().snapshot());
    QVERIFY(!QFileInfo::exists(d.cwd.file(kFolder)));
}

void TestDraw::undoAndRedoRestoreTheFileExactly() {
    Desk d;
    const QSize size(300, 200);
    QImage noise(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            noise.setPixel(x, y, QRandomGenerator::global()->generate() | 0xff000000u);
        }
    }
    const QString file = savedPng(noise, d.cwd.file(QStringLiteral("noise.png")));
    d.open({file, file});
    d.drawOn();
    d.strokeAcross(size, 100);
    QVERIFY(d.waitSaved());
    const QImage stroked = readPicture(file);
    QVERIFY(stroked != noise);
    chooseMenu(d, QStringLiteral("actionFill"));
    // The fill click is not waited on. The clear that follows becomes the newest step and leaves
    // the file all white.
    d.drag({d.at(QPointF(20, 20), size)});
    chooseMenu(d, QStringLiteral("actionClearDrawing"));
    QVERIFY(d.waitSaved());
    QCOMPARE(readPicture(file), white(size));
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("絵をぜんぶ消す"));
    // Two undos take back the clear and the fill, back to the stroked picture. A third gives back
    // the random noise exactly, so any lossy restore would fail. Redo brings the stroke back.
    chooseMenu(d, QStringLiteral("actionUndo"));
    chooseMenu(d, QStringLiteral("actionUndo"));
    QVERIFY(d.waitSaved());
    QCOMPARE(readPicture(file), stroked);
    chooseMenu(d, QStringLiteral("actionUndo"));
    QVERIFY(d.waitSaved());
    QCOMPARE(readPicture(file), noise);
    chooseMenu(d, QStringLiteral("actionRedo"));
    QVERIFY(d.waitSaved());
    QCOMPARE(readPicture(file), stroked);
}

// The small picture is made after the stroke's end: undone and redone before and after it
// comes, every frame of the hold ends up with it, and undo gives back the one before.
void TestDraw::smallPicturesFollowUndoAndRedo() {
    Desk d;
    const QSize size(300, 200);
    const QString file = savedPng(white(size), d.cwd.file(QStringLiteral("w.png")));
    d.open({file, file});
    // The small picture of the white file. Later checks compare cacheKey against it, so they need
    // the very same image, not just an equal one.
    const QImage whiteSmall = d.state().frame(0).picture;
    d.drawOn();
    // Reads the small picture's middle column at a drawing row scaled to its height. Row 100 of
    // 200 reads the small picture's middle row.
    const auto strokeShown = [&](int frame, qreal row = 100) {
        const QImage& small = d.state().frame(frame).picture;
        return dark(small.pixel(small.width() / 2, int(small.height() * row / size.height())));
    };
    d.strokeAcross(size, 100);
    // Undone and redone before its small picture came.
    QVERIFY(!d.session().smallPictures().allMade());
    chooseMenu(d, QStringLiteral("actionUndo"));
    QCOMPARE(d.state().frame(0).picture.cacheKey(), whiteSmall.cacheKey());
    chooseMenu(d, QStringLiteral("actionRedo"));
    QVERIFY(d.waitSaved());
    QVERIFY(strokeShown(0));
    QCOMPARE(d.state().frame(1).picture.cacheKey(), d.state().frame(0).picture.cacheKey());
    const qint64 stroked = d.state().frame(0).picture.cacheKey();
    // And after: the steps keep the picture that came.
    chooseMenu(d, QStringLiteral("actionUndo"));
    QCOMPARE(d.state().frame(0).picture.cacheKey(), whiteSmall.cacheKey());
    QCOMPARE(d.state().frame(1).picture.cacheKey(), whiteSmall.cacheKey());
    chooseMenu(d, QStringLiteral("actionRedo"));
    QCOMPARE(d.state().frame(0).picture.cacheKey(), stroked);
    QCOMPARE(d.state().frame(1).picture.cacheKey(), stroked);
    QVERIFY(strokeShown(1));
    // Two strokes in quick succession make one small picture; undoing the second shows the
    // first's, made then.
    d.strokeAcross(size, 40);
    d.strokeAcross(size, 160);
    QVERIFY(d.waitSaved());
    QVERIFY(strokeShown(0, 40) && strokeShown(0, 160));
    chooseMenu(d, QStringLiteral("actionUndo"));
    QVERIFY(d.waitSaved());
    QVERIFY(strokeShown(0, 40) && !strokeShown(0, 160) && strokeShown(1, 40));
    // A stroke held still past the pause is not in the small picture until it ends.
    d.strokeAcross(size, 70);
    // The press and move stay held without a release. waitSaved returns while the stroke is still
    // open, and its row must not be in the small picture yet.
    QTest::mousePress(&d.view(), Qt::LeftButton, {}, d.at(QPointF(20, 160), size));
    QTest::mouseMove(&d.view(), d.at(QPointF(280, 160), size));
    QVERIFY(d.waitSaved());
    QVERIFY(strokeShown(0, 70) && !strokeShown(0, 160));
    QTest::mouseRelease(&d.view(), Qt::LeftButton, {}, d.at(QPointF(280, 160), size));
    QVERIFY(d.waitSaved());
    QVERIFY(strokeShown(0, 160));
}

void TestDraw::playingDrawsNothing() {
    Desk d;
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    QVERIFY(d.waitSaved());
    const int steps = d.app->document().history().steps();
    // Clicking Command1 starts playback, which is checked just below.
    QTest::mouseClick(d.mainWindow().findChild<QPushButton*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    QVERIFY(d.document().playback().isPlaying());
    // While playing, a mouse stroke records no step and changes no file, and a tablet press is
    // refused.
    d.strokeAcross(DrawingSession::kDefaultSize, 320);
    QVERIFY(!sendTablet(&d.view(), QEvent::TabletPress, QPointF(50, 50), 1.0));
    QTest::mouseClick(d.mainWindow().findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    QCOMPARE(d.app->document().history().steps(), steps);
    QCOMPARE(darkRun(readPicture(d.drawn(1)), 500).count, 0);
    QCOMPARE(darkRun(readPicture(d.drawn(2)), 500).count, 0);
}

void TestDraw::readOnlyCurrentDirectoryKeepsTheStroke() {
    Desk d;
    // Both making a folder and writing a file fail, so the new drawing cannot reach disk.
    d.platform.failOperation(TestPlatform::Op::MakeFolder);
    d.platform.failOperation(TestPlatform::Op::WriteFile);
    chooseMenu(d, QStringLiteral("actionNewDrawing"));
    // The failure message comes asynchronously, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&] { return !d.platform.messages.isEmpty(); }, 5000));
    QVERIFY2(d.platform.messages.first().text.contains(QStringLiteral("書き込めませんでした")),
             qPrintable(d.platform.messages.first().text));
    const QSize size = DrawingSession::kDefaultSize;
    d.strokeAcross(size, 200);
    d.strokeAcross(size, 400);
    // Time for the failing saves to be tried before the message count is checked.
    QTest::qWait(300);
    QVERIFY(QTest::qWaitFor([&] { return d.session().smallPictures().allMade(); }, 5000));
    // Said once; the strokes stay on screen and in the history.
    QCOMPARE(d.platform.messages.size(), 1);
    QVERIFY(!QFileInfo::exists(d.drawn(1)));
    // The drawing in memory keeps both strokes: at least 6 dark pixels in column 500, from the
    // strokes at rows 200 and 400.
    const QImage* shown = d.session().drawingOf(0);
    QVERIFY(shown);
    QVERIFY(darkRun(*shown, 500).count >= 6);
    QCOMPARE(d.app->document().history().undoName(), QStringLiteral("えんぴつ"));
    QVERIFY(dark(d.state().frame(0).picture.pixel(
        d.state().frame(0).picture.width() / 2, d.state().frame(0).picture.height() * 400 / 640)));
    // The next save that succeeds writes everything.
    d.platform.clearFailures();
    // After failures are cleared, the next stroke's save writes the whole drawing, all three
    // strokes. The file must match the memory copy with at least 9 dark pixels, and no second
    // message appears.
    d.strokeAcross(size, 600);
    QVERIFY(d.waitSaved());
    QCOMPARE(darkRun(readPicture(d.drawn(1)), 500).count,
             darkRun(*d.session().drawingOf(0), 500).count);
    QVERIFY(darkRun(readPicture(d.drawn(1)), 500).count >= 9);
    QCOMPARE(d.platform.messages.size(), 1);
}

void TestDraw::badPicturesAreRefused_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("vanish");
    QTest::addColumn<QString>("says");
    // 8193 is one more than the 8192 limit on a side.
    QTest::newRow("over 8192 pixels a side") << QSize(8193, 4) << false << "大きすぎる";
    // The file is removed after opening, so it is missing by the time the stroke starts.
    QTest::newRow("its file vanished") << QSize(300, 200) << true << "見つかりません";
}

void TestDraw::badPicturesAreRefused() {
    QFETCH(QSize, size);
    QFETCH(bool, vanish);
    QFETCH(QString, says);
    Desk d;
    const QString file = savedPng(white(size), d.cwd.file(QStringLiteral("p.png")));
    d.open({file, file});
    if (vanish) {
        // QFile::remove returns false if nothing was removed; the test requires the file to have
        // existed.
        QVERIFY(QFile::remove(file));
    }
    const AnimationData before = d.state().snapshot();
    const int steps = d.app->document().history().steps();
    d.drawOn();
    d.strokeAcross(size, size.height() / 2.0);
    // The stroke is refused with exactly one message containing the row's phrase. The animation,
    // the history and the file are all unchanged, and kFolder is never made.
    QCOMPARE(d.platform.messages.size(), 1);
    QVERIFY2(d.platform.messages.first().text.contains(says),
             qPrintable(d.platform.messages.first().text));
    verifyAnimationUnchanged(before, d.state().snapshot());
    QCOMPARE(d.app->document().history().steps(), steps);
    QCOMPARE(QFileInfo::exists(file), !vanish);
    QVERIFY(!QFileInfo::exists(d.cwd.file(kFolder)));
}

// A slow disk: a drawing's save takes a while, so 「コンバート」 or 「登録する」 chosen at once
// after a stroke finds the save still under way, and must wait for it.
void TestDraw::packagesAndListsFollowTheLastStroke_data() {
    QTest::addColumn<bool>("convert");
    // Row one: a PNG drawn in place, exported as a package. Row two: a BMP drawn on a copy, saved
    // through the registration window.
    QTest::newRow("コンバート, a PNG drawn in place") << true;
    QTest::newRow("登録する, a BMP drawn on a copy") << false;
}

void TestDraw::packagesAndListsFollowTheLastStroke() {
    QFETCH(bool, convert);
    Desk d;
    const QSize size = DrawingSession::kDefaultSize;
    const QString a = d.cwd.file(convert ? QStringLiteral("a.png") : QStringLiteral("a.bmp"));
    QVERIFY(white(size).save(a, convert ? "png" : "bmp"));
    d.open({a, a});
    d.drawOn();
    // Waits out any saves from opening and turning drawing on, so that only the stroke's save is
    // slowed.
    QVERIFY(d.waitSaved());
    // Every PNG write is held up for 400 ms. That covers both a.png drawn in place and the 001.png
    // copy.
    d.platform.onOperation = [](TestPlatform::Op op, const QString& path) {
        if (op == TestPlatform::Op::WriteFile && path.endsWith(QStringLiteral(".png"))) {
            QThread::msleep(400);
        }
    };
    d.strokeAcross(size, 320);
    // The stroke's save is still running when the package or list is asked for.
    QVERIFY(!d.session().files().allSaved());
    QImage onDisk;
    if (convert) {
        // Sets the package name to pkg and clicks Command1; the exported copy is read from
        // pkg/a.png.
        auto& window = openThroughMenu(d, QStringLiteral("m32"), &SecondaryWindows::packageExport);
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("pkg"));
        clickButton(&window, QStringLiteral("Command1"));
        onDisk = readPicture(d.cwd.file(QStringLiteral("pkg/a.png")));
    } else {
        // Chooses the m31 menu item and clicks Command1 in the favourites window. Exactly one
        // message is expected, and my_anime must exist afterwards.
        chooseMenu(d, QStringLiteral("m31"));
        clickButton(d.app->windows().favourites.ifExists(), QStringLiteral("Command1"));
        QCOMPARE(d.platform.messages.size(), 1);
        QCOMPARE(d.platform.messages.first().text, QStringLiteral("保存しました"));
        QVERIFY(QFileInfo::exists(d.cwd.file(QStringLiteral("my_anime"))));
        onDisk = readPicture(d.drawn(1));
    }
    QCOMPARE(onDisk.size(), size);
    // The file on disk must match the drawing in memory, so the export waited for the slow save.
    QCOMPARE(darkRun(onDisk, 500).count, darkRun(*d.session().drawingOf(0), 500).count);
    QVERIFY(darkRun(onDisk, 500).count >= 3);
    QVERIFY(d.session().files().allSaved());
    d.platform.onOperation = nullptr;
}

// A drawing whose file cannot be written: the package would copy the file from before the
// stroke, so none is made and the message says why.
void TestDraw::anUnwrittenDrawingStopsThePackage() {
    Desk d;
    const QSize size = DrawingSession::kDefaultSize;
    const QString a = savedPng(white(size), d.cwd.file(QStringLiteral("a.png")));
    d.open({a, a});
    d.drawOn();
    // Only writes to paths matching a.png fail; other writes still succeed.
    d.platform.failOperation(TestPlatform::Op::WriteFile, QStringLiteral("a.png"));
    d.strokeAcross(size, 320);
    // The failed save's message arrives first.
    QVERIFY(QTest::qWaitFor([&] { return !d.platform.messages.isEmpty(); }, 5000));
    auto& window = openThroughMenu(d, QStringLiteral("m32"), &SecondaryWindows::packageExport);
    window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("pkg"));
    clickButton(&window, QStringLiteral("Command1"));
    // The package is refused with a second message and no pkg folder.
    QCOMPARE(d.platform.messages.size(), 2);
    QVERIFY2(d.platform.messages.last().text.contains(QStringLiteral("書き込めませんでした")),
             qPrintable(d.platform.messages.last().text));
    QVERIFY(!QFileInfo::exists(d.cwd.file(QStringLiteral("pkg"))));
    // Once the disk takes it, the package follows the drawing.
    d.platform.clearFailures();
    // With the failure cleared, the same button makes the package with the stroke and no new
    // message.
    clickButton(&window, QStringLiteral("Command1"));
    QCOMPARE(d.platform.messages.size(), 2);
    QVERIFY(darkRun(readPicture(d.cwd.file(QStringLiteral("pkg/a.png"))), 500).count >= 3);
}

void TestDraw::drawElsewhereOpensTheCopyInThePaintProgram() {
    Desk d;
    const QString a = writePicture(d.cwd.file(QStringLiteral("a.bmp")), Qt::white);
    d.open({a, a});
    // None installed: the message names what to install, and nothing changes.
    const AnimationData before = d.state().snapshot();
    // With no paint program available, a message names one to install, no launch happens and
    // nothing changes.
    chooseMenu(d, QStringLiteral("actionDrawElsewhere"));
    QCOMPARE(d.platform.messages.size(), 1);
    QVERIFY(d.platform.messages.first().text.contains(QStringLiteral("mtpaint")));
    verifyAnimationUnchanged(before, d.state().snapshot());
    QVERIFY(d.platform.launches.isEmpty());

    d.platform.programs = {QStringLiteral("mtpaint")};
    chooseMenu(d, QStringLiteral("actionDrawElsewhere"));
    // The launch is recorded as the program followed by the copy's path.
    QCOMPARE(d.platform.launches, QStringList{QStringLiteral("mtpaint ") + d.drawn(1)});
    // The copy is on disk before the program opens it, and every frame of a.bmp shows it.
    QCOMPARE(readPicture(d.drawn(1)).size(), QSize(250, 160));
    QCOMPARE(d.state().frame(0).source, d.drawn(1));
    QCOMPARE(d.state().frame(1).source, d.drawn(1));
    // The other program's saves come back as any file's do.
    QVERIFY(!d.session().files().holds(d.drawn(1)));

    // The desktop's own list of programs for PNG pictures comes first, those that paint only.
    const QStringList paints = {QStringLiteral("Graphics"), QStringLiteral("RasterGraphics")};
    // Each entry is a name, a command and categories. The first also lists Viewer and is passed
    // over, so the second is launched.
    d.platform.desktopPrograms = {
        {QStringLiteral("写真"), QStringLiteral("/opt/view/view"),
         paints + QStringList{QStringLiteral("Viewer")}},
        {QStringLiteral("お絵描き"), QStringLiteral("/opt/paint/paint"), paints},
        {QStringLiteral("Other"), QStringLiteral("other"), paints}};
    chooseMenu(d, QStringLiteral("actionDrawElsewhere"));
    QCOMPARE(d.platform.launches.last(), QStringLiteral("/opt/paint/paint ") + d.drawn(1));
    QCOMPARE(d.platform.messages.size(), 1);

    // One that fails to start gives way to the next, without a message.
    d.platform.failOperation(TestPlatform::Op::Launch, QStringLiteral("/opt/paint/paint"));
    chooseMenu(d, QStringLiteral("actionDrawElsewhere"));
    QCOMPARE(d.platform.launches.last(), QStringLiteral("other ") + d.drawn(1));
    QCOMPARE(d.platform.messages.size(), 1);
    // None starts: the message says why.
    d.platform.failOperation(TestPlatform::Op::Launch);
    chooseMenu(d, QStringLiteral("actionDrawElsewhere"));
    QCOMPARE(d.platform.messages.size(), 2);
}

void TestDraw::lightTableTintsWhileDrawing() {
    Desk d;
    QImage black(QSize(200, 100), QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString dark = savedPng(black, d.cwd.file(QStringLiteral("dark.png")));
    const QString paper = savedPng(white(QSize(200, 100)), d.cwd.file(QStringLiteral("w.png")));
    d.open({dark, paper, dark});
    // The light table shows neighbouring frames: frame 1 is white, with a black frame on either
    // side.
    chooseMenu(d, QStringLiteral("actionLightTable"));
    d.document().playback().showFrame(1);
    d.drawOn();
    d.strokeAcross(QSize(200, 100), 80);
    // Time for the view to repaint before it is grabbed.
    QTest::qWait(50);
    // The white drawing shows the frames before (red) and after (blue) through it.
    const QImage shot = d.view().grab().toImage();
    // Sampled at a quarter of the height, away from the stroke at row 80 of 100. The pixel must
    // not be pure white, and green must be below red or blue, which shows a tint.
    const QColor seen = shot.pixelColor(shot.width() / 2, shot.height() / 4);
    QVERIFY2(seen.red() < 255 || seen.blue() < 255 || seen.green() < 255, qPrintable(seen.name()));
    QVERIFY2(seen.green() < seen.red() || seen.green() < seen.blue(), qPrintable(seen.name()));
}

void TestDraw::killedAfterAStrokeKeepsItOnDisk() {
    TempCurrentDir dir;
    // The child is this same test program, started in --draw-and-wait mode in a temporary folder.
    // It uses the offscreen platform so it opens no real window.
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--draw-and-wait"), dir.path()});
    QVERIFY(child.waitForStarted(10000));
    QByteArray said;
    // Reads the child's standard output until it reports the stroke. Each read may wait up to 20
    // s.
    while (!said.contains("stroke ended")) {
        QVERIFY2(child.waitForReadyRead(20000), "the child never drew");
        said += child.readAllStandardOutput();
    }
    // A second after the stroke, without warning.
    QTest::qWait(1000);
    ::kill(pid_t(child.processId()), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QDir folder(dir.file(kFolder));
    // Hidden files are listed too, so a leftover temporary file would also fail the comparison:
    // only 001.png may be there.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList{QStringLiteral("001.png")});
    const QImage drawn = readPicture(folder.filePath(files.first()));
    QCOMPARE(drawn.size(), DrawingSession::kDefaultSize);
    QVERIFY(darkRun(drawn, 500).count >= 3);
}

namespace {

// The child of killedAfterAStrokeKeepsItOnDisk: draws one stroke on a new drawing in `folder`,
// says so, and waits to be killed.
int drawAndWait(int argc, char** argv) {
    // argv[2] is the folder passed by the parent. It becomes the current directory before the app
    // starts, so kFolder is made inside it.
    QApplication application(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[2]));
    TestPlatform platform({QStringLiteral(PARAPARA_SOURCE_DATADIR)});
    ParaparaApp app(platform);
    app.start();
    (void)QTest::qWaitForWindowExposed(&app.mainWindow());
    app.mainWindow().findChild<QAction*>(QStringLiteral("actionNewDrawing"))->trigger();
    QWidget* view = &app.mainWindow().frameView();
    // Assumes the one-pixel border of a windowed view. The stroke runs across the middle row from
    // 20% to 80% of the view's width.
    const QSizeF area = QSizeF(view->size()) - QSizeF(2, 2);
    const int y = int(1 + area.height() / 2);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(int(area.width() * 0.2), y));
    QTest::mouseMove(view, QPoint(int(area.width() * 0.5), y));
    QTest::mouseMove(view, QPoint(int(area.width() * 0.8), y));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(int(area.width() * 0.8), y));
    // The flush makes the line reach the parent at once rather than sitting in the output buffer.
    std::printf("stroke ended\n");
    std::fflush(stdout);
    // The event loop runs until the parent kills the process.
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    // Child mode needs exactly three arguments: the program, the flag and the folder. Anything
    // else runs the tests.
    if (argc == 3 && std::strcmp(argv[1], "--draw-and-wait") == 0) {
        return drawAndWait(argc, argv);
    }
    // The QApplication must exist before the test object and qExec, which the widgets and events
    // need.
    QApplication application(argc, argv);
    TestDraw test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_draw.moc"
