// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell strip and the 「編集」 and 「表示」 menus, through the real window as a user works them.
#include "formats/codepage.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "transactions/history.h"
#include "windows/cellstrip.h"
#include "windows/cellstripmodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace pp;
using namespace pp::test;

namespace {

// The program with its cell strip shown and the pictures a.bmp … e.bmp in its folder.
struct Strip : AppFixture {
    Strip() {
        for (const QChar letter : QStringLiteral("abcde")) {
            writePicture(cwd.file(QString(letter) + QStringLiteral(".bmp")),
                         QColor::fromHsv(letter.unicode() * 50 % 360, 200, 220));
        }
        chooseMenu(*this, QStringLiteral("actionCellStrip"));
        strip = mainWindow().findChild<CellStrip*>(QStringLiteral("cellStrip"));
        model = static_cast<CellStripModel*>(strip->model());
        // The keys of the window work while it is the active one.
        mainWindow().activateWindow();
        if (!QTest::qWaitForWindowActive(&mainWindow())) {
            qWarning("the main window did not become active");
        }
    }
    // Makes these pictures the animation, as dropped or named files are opened.
    void open(const QString& letters) {
        QStringList files;
        for (const QChar letter : letters) {
            files << cwd.file(QString(letter) + QStringLiteral(".bmp"));
        }
        QVERIFY(mainWindow().openFiles(files).ok());
    }
    // The animation's frames as the letters of their files.
    QString frames() {
        QString letters;
        for (int i = 0; i < state().cellCount(); ++i) {
            letters += state().data().frames.at(i).source.section(u'/', -1).left(1);
        }
        return letters;
    }
    QStringList itemNames() {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row) {
            names << model->index(row).data(Qt::AccessibleTextRole).toString();
        }
        return names;
    }
    QPoint centreOf(int row) { return strip->visualRect(model->index(row)).center(); }
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, modifiers, centreOf(row));
    }
    QString counter() {
        return mainWindow().findChild<QLabel*>(names::mainWindow::counterLabel)->text();
    }
    QAction* item(const QString& name) { return mainWindow().findChild<QAction*>(name); }
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&mainWindow(), Qt::Key(key), modifiers);
    }

    CellStrip* strip = nullptr;
    CellStripModel* model = nullptr;
};

}  // namespace

class TestCellStrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void menusAndTheWindowsSize();
    void theEditMenu();
    void itemsNameTheirHolds();
    void edits_data();
    void edits();
    void refusedCounts_data();
    void refusedCounts();
    void undoNamesItsStep();
    void keysAndWheelStep();
    void playbackKeepsTheFrameInView();
    void mouseDragReorders();
    void filesDroppedAtAPosition();
    void failedInsertChangesNothing();
    void holdRegisteredAsRepeatedPaths();
    void packageAfterEdits();
    void editsTellTheViewWhatChanged_data();
    void editsTellTheViewWhatChanged();
    void holdTakenBackRightAfterDuplicate();
    void frameOnScreenIsSignalled();
};

void TestCellStrip::menusAndTheWindowsSize() {
    AppFixture f;
    const QList<QAction*> menus = f.mainWindow().menuBar()->actions();
    QStringList captions;
    for (QAction* menu : menus) {
        captions << menu->text();
    }
    QCOMPARE(captions, (QStringList{"メニュー", "設定", "拡張機能", "編集", "表示", "描く"}));
    QCOMPARE(menus.at(3)->objectName(), QStringLiteral("menuEdit"));
    QCOMPARE(menus.at(4)->objectName(), QStringLiteral("menuView"));

    // Hidden at the first start: the window is today's.
    auto* stripItem = f.mainWindow().findChild<QAction*>(QStringLiteral("actionCellStrip"));
    QVERIFY(stripItem->isCheckable());
    QVERIFY(!stripItem->isChecked());
    auto* strip = f.mainWindow().findChild<CellStrip*>(QStringLiteral("cellStrip"));
    QVERIFY(!strip->isVisible());
    const QSize today = f.mainWindow().size();

    chooseMenu(f, QStringLiteral("actionCellStrip"));
    QVERIFY(strip->isVisible());
    QCOMPARE(strip->accessibleName(), QStringLiteral("セル一覧"));
    QCOMPARE(f.mainWindow().size(), today + QSize(0, CellStrip::kHeight));
    QCOMPARE(strip->geometry().top(), today.height() - f.mainWindow().menuBar()->height());

    // Remembered for the next run.
    ParaparaApp next(f.platform);
    next.start();
    QVERIFY(next.mainWindow().findChild<QAction*>(QStringLiteral("actionCellStrip"))->isChecked());
    QVERIFY(next.mainWindow().findChild<CellStrip*>(QStringLiteral("cellStrip"))->isVisible());

    chooseMenu(f, QStringLiteral("actionCellStrip"));
    QVERIFY(!strip->isVisible());
    QCOMPARE(f.mainWindow().size(), today);
}

// The 「編集」 menu as the user meets it: its items in order with their captions and keys in both
// languages, and those offered: the strip's edits while it is shown, the chosen cells' while
// some are chosen, paste once something was copied, undo once something was done.
void TestCellStrip::theEditMenu() {
    Strip s;
    auto* menu = s.mainWindow().findChild<QMenu*>(QStringLiteral("menuEdit"));
    QVERIFY(menu);
    const auto listed = [menu] {
        QStringList items;
        for (const QAction* a : menu->actions()) {
            QString item =
                a->isSeparator() ? QStringLiteral("----") : a->objectName() + u' ' + a->text();
            for (const QKeySequence& keys : a->shortcuts()) {
                item += u' ' + keys.toString(QKeySequence::PortableText);
            }
            items << item;
        }
        return items;
    };
    QCOMPARE(listed(),
             (QStringList{"actionUndo 元に戻す Ctrl+Z", "actionRedo やり直し Ctrl+Shift+Z Ctrl+Y",
                          "----", "actionCut 切り取り Ctrl+X", "actionCopy コピー Ctrl+C",
                          "actionPaste 貼り付け Ctrl+V", "actionDelete 削除 Del",
                          "actionDuplicate 複製 Ctrl+D", "actionReverse 逆順", "----",
                          "actionLonger 長くする +", "actionShorter 短くする -", "----",
                          "actionInsertPictures 絵を挿入…"}));
    chooseMenu(s, QStringLiteral("actionLanguageEnglish"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(listed(), (QStringList{"actionUndo Undo Ctrl+Z", "actionRedo Redo Ctrl+Shift+Z Ctrl+Y",
                                    "----", "actionCut Cut Ctrl+X", "actionCopy Copy Ctrl+C",
                                    "actionPaste Paste Ctrl+V", "actionDelete Delete Del",
                                    "actionDuplicate Duplicate Ctrl+D", "actionReverse Reverse",
                                    "----", "actionLonger Lengthen +", "actionShorter Shorten -",
                                    "----", "actionInsertPictures Insert pictures…"}));

    const auto offered = [menu] {
        QStringList items;
        for (const QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->isEnabled()) {
                items << a->objectName();
            }
        }
        return items;
    };
    const QStringList chosenEdits = {"actionCut",       "actionCopy",    "actionDelete",
                                     "actionDuplicate", "actionReverse", "actionLonger",
                                     "actionShorter"};
    s.open(QStringLiteral("abc"));
    QCOMPARE(offered(), (QStringList{"actionUndo", "actionInsertPictures"}));
    s.click(1);
    QCOMPARE(offered(),
             QStringList{"actionUndo"} + chosenEdits + QStringList{"actionInsertPictures"});
    chooseMenu(s, QStringLiteral("actionCopy"));
    QCOMPARE(offered(), QStringList{"actionUndo"} + chosenEdits.first(2) +
                            QStringList{"actionPaste"} + chosenEdits.mid(2) +
                            QStringList{"actionInsertPictures"});
    // Undone, the animation is new to the strip: nothing is chosen.
    chooseMenu(s, QStringLiteral("actionUndo"));
    QCOMPARE(offered(), (QStringList{"actionRedo", "actionPaste", "actionInsertPictures"}));
    // Hidden, the strip offers no edit.
    chooseMenu(s, QStringLiteral("actionCellStrip"));
    QCOMPARE(offered(), QStringList{"actionRedo"});
}

void TestCellStrip::itemsNameTheirHolds() {
    Strip s;
    // Sample 2 holds its first four pictures for two frames each.
    clickButton(openWindow(*s.app, QStringLiteral("Form5")), names::sampleDialog::birdOption);
    clickButton(openWindow(*s.app, QStringLiteral("Form5")), names::sampleDialog::loadButton);
    QCOMPARE(s.state().cellCount(), 17);
    const QStringList items = s.itemNames();
    QCOMPARE(items.size(), 13);
    QCOMPARE(items.first(5), (QStringList{"1: bird1.bmp ×2", "3: bird2.bmp ×2", "5: bird3.bmp ×2",
                                          "7: bird4.bmp ×2", "9: bird5.bmp"}));
    QCOMPARE(s.model->index(4).data(Qt::DisplayRole).toString(), QStringLiteral("9"));
}

// Each edit on the items chosen with the mouse and keys, through its menu item's key, and its
// undo and redo.
void TestCellStrip::edits_data() {
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QList<int>>("clicked");  // Ctrl-clicked items, in order
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("step");

    QTest::newRow("delete") << "abcd" << QList<int>{1, 3} << QKeySequence(Qt::Key_Delete) << "ac"
                            << "削除";
    QTest::newRow("duplicate") << "abc" << QList<int>{1} << QKeySequence(Qt::CTRL | Qt::Key_D)
                               << "abbc"
                               << "複製";
    QTest::newRow("longer") << "abc" << QList<int>{0, 2} << QKeySequence(Qt::Key_Plus) << "aabcc"
                            << "長くする";
    QTest::newRow("shorter") << "aabbc" << QList<int>{0} << QKeySequence(Qt::Key_Minus) << "abbc"
                             << "短くする";
    QTest::newRow("cut") << "abcd" << QList<int>{0} << QKeySequence(Qt::CTRL | Qt::Key_X) << "bcd"
                         << "切り取り";
}

void TestCellStrip::edits() {
    QFETCH(QString, frames);
    QFETCH(QList<int>, clicked);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);
    QFETCH(QString, step);
    Strip s;
    s.open(frames);
    const AnimationData before = s.state().snapshot();
    for (int row : clicked) {
        s.click(row, Qt::ControlModifier);
    }
    QTest::keySequence(&s.mainWindow(), keys);
    QCOMPARE(s.frames(), after);
    QCOMPARE(s.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text(),
             QString::number(after.size()));
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す：") + step);

    QTest::keySequence(&s.mainWindow(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    verifyAnimationUnchanged(before, s.state().data());
    QCOMPARE(s.item(QStringLiteral("actionRedo"))->text(), QStringLiteral("やり直し：") + step);
    QTest::keySequence(&s.mainWindow(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(s.frames(), after);
}

void TestCellStrip::refusedCounts_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("fewer than 2") << 2 << QKeySequence(Qt::Key_Delete)
                                  << "セル枚数は２枚以上にしてください"
                                  << "枚数エラー";
    QTest::newRow("more than 500")
        << 500 << QKeySequence(Qt::CTRL | Qt::Key_D) << "セル枚数は５００枚以下にしてください"
        << "ちょっと多いですね(^^l";
}

void TestCellStrip::refusedCounts() {
    QFETCH(int, frames);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, text);
    QFETCH(QString, title);
    Strip s;
    QString letters;
    for (int i = 0; i < frames; ++i) {
        letters += i % 2 ? u'b' : u'a';
    }
    s.open(letters);
    const AnimationData before = s.state().snapshot();
    const int steps = s.app->document().history().steps();
    s.platform.messages.clear();
    QTest::keySequence(s.strip, QKeySequence::SelectAll);
    QTest::keySequence(&s.mainWindow(), keys);
    QCOMPARE(s.platform.messages.size(), 1);
    QCOMPARE(s.platform.messages[0].text, text);
    QCOMPARE(s.platform.messages[0].title, title);
    verifyAnimationUnchanged(before, s.state().data());
    QCOMPARE(s.app->document().history().steps(), steps);
}

// Every action that changes the animation is a step: a count from the menu, a rate, a read.
void TestCellStrip::undoNamesItsStep() {
    Strip s;
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す"));
    QVERIFY(!s.item(QStringLiteral("actionUndo"))->isEnabled());
    s.open(QStringLiteral("abc"));
    chooseMenu(s, QStringLiteral("m211(30)"));
    chooseMenu(s, QStringLiteral("m221(24)"));
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す：コマ間隔"));
    chooseMenu(s, QStringLiteral("actionUndo"));
    QVERIFY(menuChecked(s, QStringLiteral("m221(1)")));
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す：セル枚数"));
    chooseMenu(s, QStringLiteral("actionUndo"));
    QCOMPARE(s.state().cellCount(), 3);
    QVERIFY(menuChecked(s, QStringLiteral("m212")));
    chooseMenu(s, QStringLiteral("actionUndo"));
    QCOMPARE(s.state().cellCount(), 5);  // before the files were opened
    QCOMPARE(s.item(QStringLiteral("actionRedo"))->text(),
             QStringLiteral("やり直し：ファイルを開く"));
}

void TestCellStrip::keysAndWheelStep() {
    Strip s;
    s.open(QStringLiteral("abcd"));
    const auto shown = [&] {
        QString visible;
        for (int i = 0; i < kSlotCount; ++i) {
            if (s.state().data().visible[std::size_t(i)]) {
                visible += QString::number(i);
            }
        }
        return visible + u'/' + s.counter();
    };
    QCOMPARE(shown(), QStringLiteral("0/1"));
    s.key(Qt::Key_Right);
    QCOMPARE(shown(), QStringLiteral("1/2"));
    s.key(Qt::Key_End);
    QCOMPARE(shown(), QStringLiteral("3/4"));
    s.key(Qt::Key_Right);  // stays on the last
    QCOMPARE(shown(), QStringLiteral("3/4"));
    s.key(Qt::Key_Home);
    QCOMPARE(shown(), QStringLiteral("0/1"));
    s.key(Qt::Key_Left);
    QCOMPARE(shown(), QStringLiteral("0/1"));
    s.click(2);
    QCOMPARE(shown(), QStringLiteral("2/3"));
    // The wheel over the picture area: a notch towards the user is a frame on.
    QWidget* view = s.mainWindow().findChild<QWidget*>(QStringLiteral("img"));
    QWheelEvent wheel(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &wheel);
    QCOMPARE(shown(), QStringLiteral("3/4"));
    // 「開始」 plays from the first frame; 「ストップ！」 shows it again.
    clickButton(&s.mainWindow(), names::mainWindow::startButton);
    QCOMPARE(shown(), QStringLiteral("0/1"));
    s.document().playback().tick();
    QCOMPARE(shown(), QStringLiteral("1/2"));
    s.key(Qt::Key_Right);  // no stepping while playing
    QCOMPARE(shown(), QStringLiteral("1/2"));
    QCoreApplication::processEvents();  // the strip follows once the tick has ended
    QVERIFY(s.model->index(1).data(CellStripModel::OnScreenRole).toBool());
    clickButton(&s.mainWindow(), QStringLiteral("Command2"));
    QCOMPARE(shown(), QStringLiteral("0/1"));
}

// While playing, the strip marks the item on screen and scrolls to keep it in view, leaving the
// chosen items as they are.
void TestCellStrip::playbackKeepsTheFrameInView() {
    Strip s;
    s.open(QStringLiteral("abcde").repeated(6));
    s.click(1);
    clickButton(&s.mainWindow(), names::mainWindow::startButton);
    for (int tick = 1; tick <= 25; ++tick) {
        s.document().playback().tick();
        QCoreApplication::processEvents();  // the strip follows once the tick has ended
        const int row = s.model->runOfFrame(tick);
        QCOMPARE(s.strip->onScreenRect(), s.strip->visualRect(s.model->index(row)));
        QVERIFY2(s.strip->viewport()->rect().contains(s.strip->onScreenRect()),
                 qPrintable(QStringLiteral("frame %1 out of view").arg(tick + 1)));
    }
    QCOMPARE(s.strip->chosenRows(), QList<int>{1});
}

// A real drag with the mouse: press on an item, move, and release between two others. The
// offscreen platform ends every drag at once, so this runs on a virtual X screen
// (test_cellstrip_x11).
void TestCellStrip::mouseDragReorders() {
    if (QGuiApplication::platformName() == u"offscreen") {
        QSKIP("the offscreen platform has no drag and drop; test_cellstrip_x11 drags");
    }
    Strip s;
    s.open(QStringLiteral("abcde"));
    s.mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&s.mainWindow()));
    QWidget* viewport = s.strip->viewport();
    const QPoint from = s.centreOf(0);
    const QRect target = s.strip->visualRect(s.model->index(3));
    const QPoint to(target.left() + 2, target.center().y());  // just before d
    // The drag runs its own event loop; the moves and the release reach it from a timer.
    QTimer::singleShot(50, viewport, [&] {
        QTest::mouseMove(viewport, to - QPoint(10, 0));
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    });
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // The first move past the drag distance readies the drag, the second starts it.
    QTest::mouseMove(viewport, from + QPoint(20, 0));
    QTest::mouseMove(viewport, from + QPoint(30, 0));
    QTRY_COMPARE(s.frames(), QStringLiteral("bcade"));
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す：移動"));
}

void TestCellStrip::filesDroppedAtAPosition() {
    Strip s;
    s.open(QStringLiteral("abc"));
    auto mime = std::make_unique<QMimeData>();
    mime->setUrls({QUrl::fromLocalFile(s.cwd.file(QStringLiteral("d.bmp"))),
                   QUrl::fromLocalFile(s.cwd.file(QStringLiteral("e.bmp")))});
    const QRect target = s.strip->visualRect(s.model->index(1));
    const QPoint at(target.left() + 2, target.center().y());  // before b
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s.strip->viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s.strip->viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(s.strip->viewport(), &drop);
    // Files from outside are copied in, never moved away from the file manager.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QTRY_COMPARE(s.frames(), QStringLiteral("adebc"));
    // Their files are recorded in the cell table, as the picker records them.
    QCOMPARE(s.state().data().frames.at(1).cellName, QStringLiteral("d.bmp"));
}

void TestCellStrip::failedInsertChangesNothing() {
    Strip s;
    s.open(QStringLiteral("abc"));
    writeBytes(s.cwd.file(QStringLiteral("broken.bmp")), "BM not a picture");
    s.platform.answerOpenDialog = [&](const OpenFilesRequest&) {
        return QStringList{s.cwd.file(QStringLiteral("d.bmp")),
                           s.cwd.file(QStringLiteral("broken.bmp"))};
    };
    const AnimationData before = s.state().snapshot();
    const int steps = s.app->document().history().steps();
    s.click(0);
    s.platform.messages.clear();
    chooseMenu(s, QStringLiteral("actionInsertPictures"));
    QCOMPARE(s.platform.messages.size(), 1);
    QVERIFY2(s.platform.messages[0].text.contains(QStringLiteral("broken.bmp")),
             qPrintable(s.platform.messages[0].text));
    verifyAnimationUnchanged(before, s.state().data());
    QCOMPARE(s.app->document().history().steps(), steps);

    // Without the broken file the pictures go in after the item chosen.
    s.platform.answerOpenDialog = [&](const OpenFilesRequest&) {
        return QStringList{s.cwd.file(QStringLiteral("d.bmp"))};
    };
    chooseMenu(s, QStringLiteral("actionInsertPictures"));
    QCOMPARE(s.frames(), QStringLiteral("adbc"));
}

// A hold of two is registered as the same path twice, so another copy of the program reads it
// and plays the same animation.
void TestCellStrip::holdRegisteredAsRepeatedPaths() {
    Strip s;
    s.open(QStringLiteral("abc"));
    s.click(1);
    s.key(Qt::Key_Plus);
    QCOMPARE(s.frames(), QStringLiteral("abbc"));
    QWidget* favourites = openWindow(*s.app, QStringLiteral("Form6"));
    clickButton(favourites, names::favourites::registerButton);
    QByteArray expected;
    for (const QString name : {"a", "b", "b", "c"}) {
        const QString path = QDir::toNativeSeparators(s.cwd.file(name + QStringLiteral(".bmp")));
        expected += listRecord(*formats::encodeCodePage932(path));
    }
    QCOMPARE(readBytes(s.cwd.file(QStringLiteral("my_anime"))), expected);

    s.open(QStringLiteral("de"));
    clickButton(openWindow(*s.app, QStringLiteral("Form6")), names::favourites::readButton);
    QCOMPARE(s.frames(), QStringLiteral("abbc"));
    QCOMPARE(s.itemNames(), (QStringList{"1: a.bmp", "2: b.bmp ×2", "4: c.bmp"}));
}

// A package made after edits holds each file once and lists a name per frame.
void TestCellStrip::packageAfterEdits() {
    Strip s;
    s.open(QStringLiteral("abc"));
    s.click(2);
    s.key(Qt::Key_D, Qt::ControlModifier);
    s.click(0);
    s.key(Qt::Key_Plus);
    QCOMPARE(s.frames(), QStringLiteral("aabcc"));
    QWidget* convert = openWindow(*s.app, QStringLiteral("Form7"));
    convert->findChild<QLineEdit*>(names::packageExport::nameEdit)->setText(QStringLiteral("pkg"));
    clickButton(convert, names::packageExport::startButton);
    QCOMPARE(QDir(s.cwd.file(QStringLiteral("pkg"))).entryList(QDir::Files),
             (QStringList{"a.bmp", "b.bmp", "c.bmp"}));
    QCOMPARE(readBytes(s.cwd.file(QStringLiteral("pkg.kfm"))),
             QByteArray("1\r\n") + listRecord("a.bmp") + listRecord("a.bmp") + listRecord("b.bmp") +
                 listRecord("c.bmp") + listRecord("c.bmp"));
}

namespace {

// The rows of the spied signals (parent, first, last) as "first-last" texts.
QStringList spans(const QSignalSpy& spy) {
    QStringList texts;
    for (const QList<QVariant>& signal : spy) {
        texts << QStringLiteral("%1-%2").arg(signal.at(1).toInt()).arg(signal.at(2).toInt());
    }
    return texts;
}

// The rows whose shown data changed: not the thumbnails, which arrive when they are made, nor
// the mark of the frame on screen.
QList<int> changedRows(const QSignalSpy& spy) {
    QSet<int> rows;
    for (const QList<QVariant>& signal : spy) {
        QList<int> roles = signal.at(2).value<QList<int>>();
        roles.removeAll(Qt::DecorationRole);
        roles.removeAll(CellStripModel::OnScreenRole);
        if (roles.isEmpty()) {
            continue;
        }
        for (int row = signal.at(0).toModelIndex().row(); row <= signal.at(1).toModelIndex().row();
             ++row) {
            rows.insert(row);
        }
    }
    QList<int> sorted(rows.cbegin(), rows.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

}  // namespace

// An edit removes, inserts and changes only the items it touched, and leaves chosen what it
// made, moved or changed; only an animation with no item left is reset.
void TestCellStrip::editsTellTheViewWhatChanged_data() {
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QList<int>>("clicked");  // Ctrl-clicked items, in order
    QTest::addColumn<QStringList>("items");   // menu items chosen, in order
    QTest::addColumn<int>("dropBefore");      // or the chosen items dragged before this item
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QList<int>>("chosen");

    QTest::newRow("duplicate") << "abcde" << QList<int>{2} << QStringList{"actionDuplicate"} << -1
                               << "abccde" << QStringList{} << QStringList{} << QList<int>{2, 3, 4}
                               << false << QList<int>{2};
    QTest::newRow("longer") << "abcde" << QList<int>{0, 2} << QStringList{"actionLonger"} << -1
                            << "aabccde" << QStringList{} << QStringList{}
                            << QList<int>{0, 1, 2, 3, 4} << false << QList<int>{0, 2};
    QTest::newRow("delete") << "abcde" << QList<int>{1} << QStringList{"actionDelete"} << -1
                            << "acde" << QStringList{"1-1"} << QStringList{} << QList<int>{1, 2, 3}
                            << false << QList<int>{};
    QTest::newRow("paste after the current item")
        << "abcde" << QList<int>{1, 3} << QStringList{"actionCopy", "actionPaste"} << -1
        << "abcdbde" << QStringList{} << QStringList{"4-5"} << QList<int>{6} << false
        << QList<int>{4, 5};
    QTest::newRow("reverse") << "abcde" << QList<int>{1, 3} << QStringList{"actionReverse"} << -1
                             << "adcbe" << QStringList{"1-3"} << QStringList{"1-3"} << QList<int>{}
                             << false << QList<int>{1, 3};
    QTest::newRow("reverse everything: nothing stays")
        << "ab" << QList<int>{0, 1} << QStringList{"actionReverse"} << -1 << "ba" << QStringList{}
        << QStringList{} << QList<int>{} << true << QList<int>{0, 1};
    QTest::newRow("move") << "abcde" << QList<int>{0} << QStringList{} << 3 << "bcade"
                          << QStringList{"0-2"} << QStringList{"0-2"} << QList<int>{} << false
                          << QList<int>{2};
}

void TestCellStrip::editsTellTheViewWhatChanged() {
    QFETCH(QString, frames);
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, items);
    QFETCH(int, dropBefore);
    QFETCH(QString, after);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, inserted);
    QFETCH(QList<int>, changed);
    QFETCH(bool, reset);
    QFETCH(QList<int>, chosen);
    Strip s;
    s.open(frames);
    for (int row : clicked) {
        s.click(row, Qt::ControlModifier);
    }
    QSignalSpy removes(s.model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserts(s.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changes(s.model, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(s.model, &QAbstractItemModel::modelReset);
    for (const QString& item : items) {
        chooseMenu(s, item);
    }
    if (dropBefore >= 0) {
        QModelIndexList dragged;
        for (int row : s.strip->chosenRows()) {
            dragged << s.model->index(row);
        }
        const std::unique_ptr<QMimeData> mime(s.model->mimeData(dragged));
        const QRect target = s.strip->visualRect(s.model->index(dropBefore));
        const QPoint at(target.left() + 2, target.center().y());
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.strip->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.strip->viewport(), &move);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(s.strip->viewport(), &drop);
    }
    QTRY_COMPARE(s.frames(), after);
    QCOMPARE(spans(removes), removed);
    QCOMPARE(spans(inserts), inserted);
    QCOMPARE(changedRows(changes), changed);
    QCOMPARE(resets.size(), reset ? 1 : 0);
    QCOMPARE(s.strip->chosenRows(), chosen);
    if (!chosen.isEmpty()) {
        QCOMPARE(s.strip->currentIndex().row(), chosen.last());
    }
}

// Ctrl+D on a frame makes a hold of it, still chosen: − right after takes it back, and the
// undo of that keeps the item chosen.
void TestCellStrip::holdTakenBackRightAfterDuplicate() {
    Strip s;
    s.open(QStringLiteral("abc"));
    s.click(1);
    s.key(Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(s.frames(), QStringLiteral("abbc"));
    s.key(Qt::Key_Minus);
    QCOMPARE(s.frames(), QStringLiteral("abc"));
    QCOMPARE(s.item(QStringLiteral("actionUndo"))->text(), QStringLiteral("元に戻す：短くする"));
    QTest::keySequence(&s.mainWindow(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(s.frames(), QStringLiteral("abbc"));
    QCOMPARE(s.strip->chosenRows(), QList<int>{1});
    s.key(Qt::Key_Plus);
    QCOMPARE(s.frames(), QStringLiteral("abbbc"));
}

// The item of the frame on screen is a role of the model like any other: its change is
// signalled for the item left and the item reached.
void TestCellStrip::frameOnScreenIsSignalled() {
    Strip s;
    s.open(QStringLiteral("aabc"));
    QCoreApplication::processEvents();
    QVERIFY(s.model->index(0).data(CellStripModel::OnScreenRole).toBool());
    QSignalSpy changes(s.model, &QAbstractItemModel::dataChanged);
    s.key(Qt::Key_Right);  // still the hold of a
    s.key(Qt::Key_Right);
    QCoreApplication::processEvents();
    QList<int> rows;
    for (const QList<QVariant>& signal : std::as_const(changes)) {
        if (signal.at(2).value<QList<int>>() == QList<int>{CellStripModel::OnScreenRole}) {
            rows << signal.at(0).toModelIndex().row();
        }
    }
    QCOMPARE(rows, (QList<int>{0, 1}));
    QVERIFY(!s.model->index(0).data(CellStripModel::OnScreenRole).toBool());
    QVERIFY(s.model->index(1).data(CellStripModel::OnScreenRole).toBool());
}

QTEST_MAIN(TestCellStrip)
#include "test_cellstrip.moc"
