// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QBackingStore>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <utility>

using namespace pp;
namespace names = pp::test::names;
using pp::test::AppFixture;

namespace {

// Hue steps 47 degrees per slot, wrapping at 360, at full saturation and value 230. Slot 0 gets
// hue 0, slot 1 hue 47 and slot 4 hue 188, so the five slots used below each have a different
// colour. Passing through rgb() makes the result an RGB colour, like the QColor that shownColour
// builds from a pixel value, so the two compare as equal when their pixels match.
QColor slotColour(int slot) {
    return QColor(QColor::fromHsv((slot * 47) % 360, 255, 230).rgb());
}

// Fills the first n slots with pictures of distinct colours, as a load would.
void fillSlots(AnimationState& state, int n) {
    for (int i = 0; i < n; ++i) {
        // The image is sized to the state's picture target in device pixels, the size a loaded
        // picture would have, so the frame view draws it as it would draw a real cell.
        QImage image(state.pictureTarget().devicePixels, QImage::Format_RGB32);
        image.fill(slotColour(i));
        // An empty path is passed where the live-reload test passes the picture's file path.
        state.setPicture(i, image, QString());
    }
}

// The colour the user sees in the middle of the picture area.
QColor shownColour(MainWindow& form) {
    // grab() renders the frame view afresh into a pixmap. Only the centre pixel is read, so the
    // border of the picture area does not change the result.
    const QImage shot = form.frameView().grab().toImage();
    return QColor(shot.pixel(shot.width() / 2, shot.height() / 2));
}

// What the window system was last given of a window: the raster backing store, in device pixels,
// which only repaints change.
QImage heldByTheScreen(QWidget& window) {
    // The backing store holds what was last painted for the window. If it is not a raster QImage,
    // an empty image is returned, and firstDifference then reports a size mismatch, because a 0x0
    // image differs in size from any real grab.
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image) {
        return {};
    }
    // Converting to RGB32 gives the same format that the grab is converted to before comparison,
    // so pixel values can be compared directly.
    return static_cast<const QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

// The first device pixel where two pictures of one window differ, or a note of their sizes.
QString firstDifference(const QImage& shown, const QImage& repainted) {
    // Sizes are checked first because the loop below reads both images at coordinates taken from
    // the first image only.
    if (shown.size() != repainted.size()) {
        return QStringLiteral("sizes differ: %1x%2 shown, %3x%4 repainted")
            .arg(shown.width())
            .arg(shown.height())
            .arg(repainted.width())
            .arg(repainted.height());
    }
    // The scan goes row by row, so the pixel reported is the topmost mismatch, and the leftmost
    // one within that row.
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != repainted.pixel(x, y)) {
                return QStringLiteral("at device pixel %1,%2: shown %3, repainted %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(shown.pixel(x, y)).name(), QColor(repainted.pixel(x, y)).name());
            }
        }
    }
    // An empty string means every pixel matched. The caller passes it to QVERIFY2, which passes
    // only when it is empty.
    return {};
}

}  // namespace

// Qt Test runs each private slot as one test. A slot ending in _data supplies the rows for the
// slot of the same name without the suffix. Each test builds its own AppFixture, so no state
// carries over from one test to the next.
class TestMainWindow : public QObject {
    Q_OBJECT

private:
    // findChild searches all descendants by object name. A missing widget stops the whole test run
    // through qFatal instead of failing a single check.
    template <class T>
    static T* find(QObject& form, const QString& name) {
        T* w = form.findChild<T*>(name);
        if (!w) {
            qFatal("no %s", qPrintable(name));
        }
        return w;
    }
    // Returns the first QAction descendant with the given object name. qFatal does not return, so
    // the function needs no return statement after the loop.
    static QAction* action(MainWindow& form, const QString& name) {
        for (QAction* a : form.findChildren<QAction*>()) {
            if (a->objectName() == name) {
                return a;
            }
        }
        qFatal("no action %s", qPrintable(name));
    }
    // Gives whatever findChild finds for that name, or null when there is no such menu.
    static QMenu* menu(MainWindow& form, const QString& name) {
        return form.findChild<QMenu*>(name);
    }
    // Opens 「メニュー」 as the user does, so its opening handler runs, and closes it again.
    static void openMainMenu(MainWindow& form) {
        // popup() emits aboutToShow before the menu appears, which runs the window's opening
        // handler; hiding the menu at once leaves only that handler's effects behind.
        QMenu* m1 = menu(form, QStringLiteral("m1"));
        m1->popup(QPoint(0, 0));
        m1->hide();
    }

private Q_SLOTS:
    void defaultsAfterStart();
    void captionsAndMenuTree_data();
    void captionsAndMenuTree();
    void controlGeometry_data();
    void controlGeometry();
    void continueItemFollowsItsRule();
    void presetCountsAndRates_data();
    void presetCountsAndRates();
    void customItemOpensDialogWithoutMark();
    void marksAfterAClickThatChangedNothing_data();
    void marksAfterAClickThatChangedNothing();
    void playbackThroughTheWindow();
    void ticksShowWhatAFullRepaintShows();
    void stopMidPassShowsFirstCell();
    void loopFromTheMenu();
    void endingTheProgram_data();
    void endingTheProgram();
    void failedHandlerChangesNothing();
};

// A freshly built fixture, before any user action, has the default title, the default counter and
// count labels, default marks, a stopped timer, a single visible slot with no picture, and no
// picture loads.
void TestMainWindow::defaultsAfterStart() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.windowTitle(), QStringLiteral("ぽてりこアニメーション"));
    QVERIFY(!w.windowIcon().isNull());
    QCOMPARE(find<QLabel>(w, names::mainWindow::counterLabel)->text(), QStringLiteral("1"));
    QCOMPARE(find<QLabel>(w, names::mainWindow::countLabel)->text(), QStringLiteral("5"));
    // Of the ten listed items, exactly these two must be checked; the loop checks each of the
    // others is unchecked.
    const QStringList checked{"m211(5)", "m221(1)"};
    for (const char* name : {"m211(5)", "m211(10)", "m211(30)", "m211(50)", "m212", "m221(1)",
                             "m221(5)", "m221(10)", "m221(24)", "m23"}) {
        QCOMPARE(action(w, QString::fromLatin1(name))->isChecked(),
                 checked.contains(QString::fromLatin1(name)));
    }
    QVERIFY(!action(w, QStringLiteral("m1con"))->isEnabled());
    QVERIFY(find<QPushButton>(w, names::mainWindow::startButton)->isEnabled());
    // The timer is looked up under the playback object, not under the window. A 1000 ms interval
    // goes with the default rate of one cell per second.
    QTimer* timer = find<QTimer>(f.document().playback(), "Timer1");
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(f.state().data().visible, SlotSet{1});  // slot 0 alone
    QVERIFY(f.state().data().frames.at(0).picture.isNull());
    // Nothing is read from disk at start.
    QCOMPARE(f.platform.pictureLoads, 0);
}

// Each row holds an action's object name, its expected caption and the object name of the menu
// that holds it. An empty parent name means the item sits directly on the menu bar.
void TestMainWindow::captionsAndMenuTree_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("under");
    QTest::newRow("m1") << "m1"
                        << "メニュー"
                        << "";
    QTest::newRow("m11") << "m11"
                         << "アニメセルのロード"
                         << "m1";
    QTest::newRow("m1st") << "m1st"
                          << "はじめから"
                          << "m11";
    QTest::newRow("m1con") << "m1con"
                           << "つづきから"
                           << "m11";
    QTest::newRow("m111") << "m111"
                          << "サンプルアニメのロード"
                          << "m1";
    QTest::newRow("m12") << "m12"
                         << "遊び方"
                         << "m1";
    QTest::newRow("m13") << "m13"
                         << "終了"
                         << "m1";
    QTest::newRow("m2") << "m2"
                        << "設定"
                        << "";
    QTest::newRow("m21") << "m21"
                         << "セル枚数"
                         << "m2";
    QTest::newRow("m211(5)") << "m211(5)"
                             << "5枚"
                             << "m21";
    QTest::newRow("m211(10)") << "m211(10)"
                              << "10枚"
                              << "m21";
    QTest::newRow("m211(30)") << "m211(30)"
                              << "３０枚"
                              << "m21";
    QTest::newRow("m211(50)") << "m211(50)"
                              << "５０枚"
                              << "m21";
    QTest::newRow("m212") << "m212"
                          << "自分で決める"
                          << "m21";
    QTest::newRow("m22") << "m22"
                         << "コマ間隔"
                         << "m2";
    QTest::newRow("m221(1)") << "m221(1)"
                             << "1秒間に１コマ"
                             << "m22";
    QTest::newRow("m221(5)") << "m221(5)"
                             << "１秒間に５コマ"
                             << "m22";
    QTest::newRow("m221(10)") << "m221(10)"
                              << "１秒間に１０コマ"
                              << "m22";
    QTest::newRow("m221(24)") << "m221(24)"
                              << "１秒間に２４コマ"
                              << "m22";
    QTest::newRow("m23") << "m23"
                         << "ループさせる"
                         << "m2";
    QTest::newRow("m3") << "m3"
                        << "拡張機能"
                        << "";
    QTest::newRow("m31") << "m31"
                         << "自作セルの登録と読み出し"
                         << "m3";
    QTest::newRow("m32") << "m32"
                         << "コンバート"
                         << "m3";
    QTest::newRow("m33") << "m33"
                         << "コンバートファイルのロード"
                         << "m3";
}

void TestMainWindow::captionsAndMenuTree() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, under);
    AppFixture f;
    QAction* a = action(f.mainWindow(), name);
    QCOMPARE(a->text(), caption);
    QVERIFY(a->shortcut().isEmpty());
    // The siblings are the menu bar's actions for a top-level item, or else the actions of the
    // parent menu.
    const QList<QAction*> siblings = under.isEmpty() ? f.mainWindow().menuBar()->actions()
                                                     : menu(f.mainWindow(), under)->actions();
    QVERIFY(siblings.contains(a));
    // The order check runs for each of the four rows whose parent is m1. It compares the full
    // action list of that menu, so the separator actions haihun1 and haihun2 must sit in their
    // places too.
    if (under == u"m1") {
        // The order within 「メニュー」, separators included.
        QStringList order;
        for (QAction* s : siblings) {
            order << s->objectName();
        }
        QCOMPARE(order, (QStringList{"m11", "m111", "haihun1", "m12", "haihun2", "m13"}));
    }
}

// Each row gives a widget's object name and its expected geometry in pixels.
void TestMainWindow::controlGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // twips / 15
    QTest::newRow("img") << "img" << QRect(16, 8, 265, 169);
    QTest::newRow("Command1") << "Command1" << QRect(40, 184, 73, 33);
    QTest::newRow("Command2") << "Command2" << QRect(136, 184, 73, 33);
    QTest::newRow("Label1") << "Label1" << QRect(224, 184, 25, 17);
    QTest::newRow("Label2") << "Label2" << QRect(264, 192, 25, 17);
    QTest::newRow("client") << "client" << QRect(0, 0, 296, 222);
}

void TestMainWindow::controlGeometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    AppFixture f;
    QWidget* w = f.mainWindow().findChild<QWidget*>(name);
    QVERIFY(w);
    // For the client row only the size is held to the table; its position is not checked.
    if (name == u"client") {
        QCOMPARE(w->size(), rect.size());
    } else {
        QCOMPARE(w->geometry(), rect);
    }
}

// The continue item follows a rule set when the main menu opens. It is disabled until a load has
// started, and then enabled only while the chosen cell count exceeds the loaded count. It is also
// enabled right away when m1st starts a load.
void TestMainWindow::continueItemFollowsItsRule() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    QAction* m1con = action(w, QStringLiteral("m1con"));
    action(w, QStringLiteral("m211(50)"))->trigger();
    // The count of 50 alone does not enable the item: no load has started yet.
    openMainMenu(w);
    QVERIFY(!m1con->isEnabled());  // no load started, whatever the count

    action(w, QStringLiteral("m1st"))->trigger();
    QVERIFY(f.state().data().loadStarted);
    // The item is enabled right after the load starts, before the menu is opened again.
    QVERIFY(m1con->isEnabled());
    openMainMenu(w);
    QVERIFY(m1con->isEnabled());  // 50 > 0

    // A completed load of 50: the count no longer exceeds it.
    f.state().setLoadedCount(50);
    openMainMenu(w);
    QVERIFY(!m1con->isEnabled());
    // With a count of 5 and 50 loaded, 5 does not exceed 50, so the item stays disabled.
    action(w, QStringLiteral("m211(5)"))->trigger();
    openMainMenu(w);
    QVERIFY(!m1con->isEnabled());

    // Loaded 5, raised to 10: 「つづきから」 goes on at cell 6.
    f.state().setLoadedCount(5);
    action(w, QStringLiteral("m211(10)"))->trigger();
    openMainMenu(w);
    QVERIFY(m1con->isEnabled());
    // With 5 cells loaded, triggering continue puts pickPos at 5. The picker's label shows that
    // position plus one, so it reads 6.
    m1con->trigger();
    QCOMPARE(f.state().data().pickPos, 5);
    QVERIFY(f.app->windows().cellPicker.exists());
    const auto* counter =
        f.app->windows().cellPicker.get().findChild<QLabel*>(names::picker::counterLabel);
    QCOMPARE(counter->text(), QStringLiteral("6"));
}

// Each row lists the actions triggered in order, then the expected count label, the count and rate
// items that should be checked, the timer interval in ms, and the frame rate.
void TestMainWindow::presetCountsAndRates_data() {
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("checkedCount");
    QTest::addColumn<QString>("checkedRate");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("frameRate");
    // The intervals fit 1000 ms divided by the rate and rounded: 1000/24 is about 41.7, giving 42,
    // and 1000/10 gives 100.
    QTest::newRow("10枚") << QStringList{"m211(10)"} << "10"
                          << "m211(10)"
                          << "m221(1)" << 1000 << 1;
    // Choosing the same preset twice must leave a single mark and the same count.
    QTest::newRow("３０枚 twice") << QStringList{"m211(30)", "m211(30)"} << "30"
                                  << "m211(30)"
                                  << "m221(1)" << 1000 << 1;
    QTest::newRow("checked preset again") << QStringList{"m211(5)"} << "5"
                                          << "m211(5)"
                                          << "m221(1)" << 1000 << 1;
    QTest::newRow("24 per second") << QStringList{"m221(24)"} << "5"
                                   << "m211(5)"
                                   << "m221(24)" << 42 << 24;
    QTest::newRow("5 then 10 per second") << QStringList{"m221(5)", "m221(10)"} << "5"
                                          << "m211(5)"
                                          << "m221(10)" << 100 << 10;
}

void TestMainWindow::presetCountsAndRates() {
    QFETCH(QStringList, chosen);
    QFETCH(QString, label2);
    QFETCH(QString, checkedCount);
    QFETCH(QString, checkedRate);
    QFETCH(int, interval);
    QFETCH(int, frameRate);
    AppFixture f;
    MainWindow& w = f.mainWindow();
    for (const QString& name : chosen) {
        action(w, name)->trigger();
    }
    QCOMPARE(find<QLabel>(w, names::mainWindow::countLabel)->text(), label2);
    QCOMPARE(f.state().cellCount(), label2.toInt());
    // The count items act as an exclusive group: only the one named in the row may be checked, and
    // the same holds for the rate items below.
    for (const char* name : {"m211(5)", "m211(10)", "m211(30)", "m211(50)", "m212"}) {
        QCOMPARE(action(w, QString::fromLatin1(name))->isChecked(),
                 checkedCount == QString::fromLatin1(name));
    }
    for (const char* name : {"m221(1)", "m221(5)", "m221(10)", "m221(24)"}) {
        QCOMPARE(action(w, QString::fromLatin1(name))->isChecked(),
                 checkedRate == QString::fromLatin1(name));
    }
    QCOMPARE(find<QTimer>(f.document().playback(), "Timer1")->interval(), interval);
    QCOMPARE(f.state().data().frameRate, frameRate);
}

// The custom item opens the cell-count dialog, but the mark stays on the preset of 5, because
// choosing the item alone changes no count.
void TestMainWindow::customItemOpensDialogWithoutMark() {
    AppFixture f;
    action(f.mainWindow(), QStringLiteral("m212"))->trigger();
    QVERIFY(f.app->windows().cellCountDialog.exists());
    QVERIFY(f.app->windows().cellCountDialog.get().isVisible());
    QVERIFY(!action(f.mainWindow(), QStringLiteral("m212"))->isChecked());
    QVERIFY(action(f.mainWindow(), QStringLiteral("m211(5)"))->isChecked());
}

// Each row gives the item clicked and where a failure is forced, if anywhere. The column added
// below gives the number of error messages expected.
void TestMainWindow::marksAfterAClickThatChangedNothing_data() {
    QTest::addColumn<QString>("clicked");
    // Where the handler fails: after the count, or the timer's interval, has changed but before
    // the mark has, so that only the failure's undoing could put the mark back.
    QTest::addColumn<QString>("failsAt");
    QTest::addColumn<int>("messages");
    QTest::newRow("「自分で決める」 only opens the dialog") << "m212"
                                                            << "" << 0;
    QTest::newRow("the checked count again") << "m211(5)"
                                             << "" << 0;
    QTest::newRow("a count whose handler failed") << "m211(30)"
                                                  << "count" << 1;
    QTest::newRow("a rate whose handler failed") << "m221(24)"
                                                 << "interval" << 1;
}

void TestMainWindow::marksAfterAClickThatChangedNothing() {
    QFETCH(QString, clicked);
    QFETCH(QString, failsAt);
    AppFixture f;
    MainWindow& w = f.mainWindow();
    bool armed = true;
    // std::exchange returns the old flag and clears it, so the lambda throws only on its first
    // call. Later emissions of the same signal, such as while the change is being undone, pass
    // through.
    const auto fail = [&armed] {
        if (std::exchange(armed, false)) {
            throw Failure(Error{ErrorCode::OutOfMemory, QStringLiteral("failed"), {}});
        }
    };
    // The throwing slot is connected to a state signal, so the failure starts inside the state
    // change made by the clicked item's handler.
    if (failsAt == u"count") {
        connect(&f.state(), &AnimationState::cellCountChanged, &w, fail);
    } else if (failsAt == u"interval") {
        connect(&f.state(), &AnimationState::timerIntervalChanged, &w, fail);
    }
    action(w, clicked)->trigger();
    QTEST(int(f.platform.messages.size()), "messages");
    // Whether nothing changed or the change failed, the state's marks must still be the defaults,
    // count 5 and rate 1, and the menu marks must match them.
    QCOMPARE(f.state().data().countMark, 5);
    QCOMPARE(f.state().data().rateMark, 1);
    // Each group shows the state's mark, and only it.
    for (const char* name : {"m211(5)", "m211(10)", "m211(30)", "m211(50)", "m212", "m221(1)",
                             "m221(5)", "m221(10)", "m221(24)"}) {
        const QString item = QString::fromLatin1(name);
        QVERIFY2(action(w, item)->isChecked() == (item == u"m211(5)" || item == u"m221(1)"), name);
    }
}

// One pass through five filled slots is stepped by hand, checking the picture and the counter
// after each step. A second run then shows that changing the rate mid-play keeps the timer running
// at the new interval.
void TestMainWindow::playbackThroughTheWindow() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    w.show();
    fillSlots(f.state(), 5);
    auto* start = find<QPushButton>(w, names::mainWindow::startButton);
    auto* label1 = find<QLabel>(w, names::mainWindow::counterLabel);
    QTimer* timer = find<QTimer>(f.document().playback(), "Timer1");
    QCOMPARE(shownColour(w), slotColour(0));

    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(timer->isActive());
    QVERIFY(!start->isEnabled());
    // The ticks of one pass without looping: cells 1..4, then cell 0 and the timer off.
    for (int cell : {1, 2, 3, 4, 0}) {
        f.document().playback().tick();
        QCOMPARE(shownColour(w), slotColour(cell));
        // The counter label shows the cell number counted from one.
        QCOMPARE(label1->text(), QString::number(cell + 1));
    }
    QVERIFY(!timer->isActive());
    QVERIFY(start->isEnabled());

    // A running playback keeps running when the rate changes, at the new interval.
    QTest::mouseClick(start, Qt::LeftButton);
    // The 24-per-second rate sets an interval of 42 ms, as in the presetCountsAndRates rows.
    action(w, QStringLiteral("m221(24)"))->trigger();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 42);
    // Real timer events drive the ticks (each counter value shows for only 42 ms, so count the
    // ticks rather than poll for one value).
    QSignalSpy ticks(&f.document().playback(), &Playback::counterChanged);
    // QTRY_VERIFY_WITH_TIMEOUT keeps processing events, so the real timer fires, until two counter
    // changes are seen or 5 seconds pass.
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 5000);
    QCOMPARE(label1->text(), QString::number(f.document().playback().counter()));
}

// Each tick repaints only part of the window (the inside of the picture area, the counter). What
// the screen holds after several ticks (the platform's copy of the window, which only those
// repaints change) must equal the whole window painted afresh in the same state: picture,
// border and counter alike.
void TestMainWindow::ticksShowWhatAFullRepaintShows() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    w.show();
    // Waiting for the window to be exposed lets its first full paint reach the backing store
    // before the partial repaints.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    fillSlots(f.state(), 5);
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::startButton), Qt::LeftButton);
    // processEvents delivers the pending repaints, so the backing store reflects each tick before
    // the next one.
    QCoreApplication::processEvents();
    for (int tick = 1; tick <= 3; ++tick) {
        f.document().playback().tick();
        QCoreApplication::processEvents();
    }
    // Three ticks from cell 0 reach cell 3, which the counter shows as 4.
    QCOMPARE(find<QLabel>(w, names::mainWindow::counterLabel)->text(), QStringLiteral("4"));
    QCOMPARE(shownColour(w), slotColour(3));

    const QImage shown = heldByTheScreen(w);
    // grab() paints the whole window anew, in the same state the backing store was built up to.
    const QImage repainted = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString difference = firstDifference(shown, repainted);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Stopping partway through a pass goes back to cell 0 and counter 1, stops the timer and enables
// start again. The next start begins at cell 0.
void TestMainWindow::stopMidPassShowsFirstCell() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    w.show();
    fillSlots(f.state(), 5);
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::startButton), Qt::LeftButton);
    f.document().playback().tick();
    f.document().playback().tick();
    // Two ticks after start have moved the view from cell 0 to cell 2.
    QCOMPARE(shownColour(w), slotColour(2));
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::stopButton), Qt::LeftButton);
    QCOMPARE(shownColour(w), slotColour(0));
    QCOMPARE(find<QLabel>(w, names::mainWindow::counterLabel)->text(), QStringLiteral("1"));
    QVERIFY(!find<QTimer>(f.document().playback(), "Timer1")->isActive());
    QVERIFY(find<QPushButton>(w, names::mainWindow::startButton)->isEnabled());
    // A new pass starts at cell 0 for one interval, then cell 1.
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::startButton), Qt::LeftButton);
    QCOMPARE(shownColour(w), slotColour(0));
    f.document().playback().tick();
    QCOMPARE(shownColour(w), slotColour(1));
}

// The preset of 5 is triggered and then a custom count of 2 is chosen, so the looped pass
// alternates between the two filled slots.
void TestMainWindow::loopFromTheMenu() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    fillSlots(f.state(), 2);
    action(w, QStringLiteral("m211(5)"))->trigger();
    f.state().chooseCustomCount(2);
    QAction* m23 = action(w, QStringLiteral("m23"));
    m23->trigger();
    QVERIFY(m23->isChecked());
    QVERIFY(f.document().playback().loopOn());
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::startButton), Qt::LeftButton);
    for (int i = 0; i < 5; ++i) {
        f.document().playback().tick();
        // Tick i shows slot (i + 1) % 2: i = 0 shows slot 1, i = 1 shows slot 0, and so on.
        // Returning to slot 0 does not stop the timer while loop is on.
        QCOMPARE(shownColour(w), slotColour((i + 1) % 2));
    }
    m23->trigger();
    QVERIFY(!m23->isChecked());
    // After five ticks slot 1 is showing. With loop now off, the next tick returns to slot 0 and
    // ends the pass.
    f.document().playback().tick();  // slot 0 again: the pass ends here
    QVERIFY(!find<QTimer>(f.document().playback(), "Timer1")->isActive());
}

void TestMainWindow::endingTheProgram_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("終了") << true;
    QTest::newRow("close button") << false;
}

// Ending through the menu item or through the window's close must call quit exactly once, stop a
// running playback and show no message, even with another window open.
void TestMainWindow::endingTheProgram() {
    QFETCH(bool, fromMenu);
    AppFixture f;
    MainWindow& w = f.mainWindow();
    w.show();
    action(w, QStringLiteral("m12"))->trigger();  // another window open
    QTest::mouseClick(find<QPushButton>(w, names::mainWindow::startButton),
                      Qt::LeftButton);  // and playing
    if (fromMenu) {
        action(w, QStringLiteral("m13"))->trigger();
    } else {
        w.close();
    }
    QCOMPARE(f.platform.quitCalls, 1);
    QVERIFY(!find<QTimer>(f.document().playback(), "Timer1")->isActive());
    QVERIFY(f.platform.messages.isEmpty());
}

// A handler run through the guard writes several parts of the state and then meets a failed load.
// Every write must be undone, with one error message naming the file.
void TestMainWindow::failedHandlerChangesNothing() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    fillSlots(f.state(), 3);
    // Slot 0 is given its own cell path and slot 1 its own source path, so that a change to either
    // by the handler would show in the comparisons below.
    f.state().setCell(0, QStringLiteral("/pics/a.bmp"), QStringLiteral("a.bmp"));
    f.state().setPicture(1, f.state().data().frames.at(1).picture, QStringLiteral("/pics/b.bmp"));
    // The snapshot keeps the state as it was before the click, to compare against after the
    // failure.
    const AnimationData before = f.state().snapshot();
    // A handler that writes the state, then meets a picture that cannot be loaded.
    auto* button = find<QPushButton>(w, names::mainWindow::stopButton);
    connectHandler(f.app->context().guard, button, &QPushButton::clicked, &w, [&] {
        f.state().choosePresetCount(30);
        f.state().setCell(0, QStringLiteral("x"), QStringLiteral("x"));
        f.state().setPicture(1, QImage(), QStringLiteral("/pics/c.bmp"));
        // This load of a file that does not exist is what produces the one message checked below.
        // Everything the handler wrote before it must be back to the snapshot.
        f.platform.loadPicture(QStringLiteral("missing.bmp"), {}).take();
        f.state().setLoadedCount(30);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.platform.messages[0].text.contains(QStringLiteral("missing.bmp")));
    // The message's title is checked as well as its text.
    QCOMPARE(f.platform.messages[0].title, QStringLiteral("エラー"));
    const AnimationData& after = f.state().data();
    QCOMPARE(after.cellCount, before.cellCount);
    QCOMPARE(after.countMark, before.countMark);
    QCOMPARE(after.loadedCount, before.loadedCount);
    QCOMPARE(after.frames.at(0).cellPath, before.frames.at(0).cellPath);
    QCOMPARE(after.frames.at(1).picture, before.frames.at(1).picture);
    QCOMPARE(after.frames.at(1).source, QStringLiteral("/pics/b.bmp"));
    QCOMPARE(find<QLabel>(w, names::mainWindow::countLabel)->text(), QStringLiteral("5"));
    QVERIFY(action(w, QStringLiteral("m211(5)"))->isChecked());
    QVERIFY(!action(w, QStringLiteral("m211(30)"))->isChecked());
    // The program goes on: the next action works.
    action(w, QStringLiteral("m211(10)"))->trigger();
    QCOMPARE(f.state().cellCount(), 10);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
