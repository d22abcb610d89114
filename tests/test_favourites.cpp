// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/favouriteswindow.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace pp;
using namespace pp::test;

namespace {

// Opens the window through the menu entry m31 rather than by showing it directly, and returns the
// favourites window held by the application's secondary windows.
FavouritesWindow& openFavourites(AppFixture& fx) {
    return openThroughMenu(fx, QStringLiteral("m31"), &SecondaryWindows::favourites);
}

// Cells as the picker leaves them: a path, its bare name and the picture in the slot.
void pickCells(AppFixture& fx, const QStringList& paths) {
    AnimationState& state = fx.state();
    for (int i = 0; i < paths.size(); ++i) {
        // The bare name is whatever follows the last backslash or slash. For "pics\ソ.bmp"
        // lastIndexOf gives 4, so mid(5) is "ソ.bmp". With no separator lastIndexOf gives -1, and
        // mid(0) keeps the whole path.
        const QString name = paths[i].mid(paths[i].lastIndexOf(QRegularExpression("[\\\\/]")) + 1);
        state.setCell(i, paths[i], name);
        // The picture is decoded for the state's picture target. The slot records the platform's
        // resolved path as its source, which is why registerThenRead expects absolute sources even
        // for relative cells.
        state.setPicture(i, fx.platform.loadPicture(paths[i], state.pictureTarget()).take(),
                         fx.platform.resolvePath(paths[i]));
    }
    // The count is set after every slot is filled, and to exactly the number of paths, so the
    // count never names a slot this helper left untouched.
    state.chooseCustomCount(int(paths.size()));
}

}  // namespace

// Every slot builds its own AppFixture, so no test sees files, messages, hooks or menu marks left
// by another.
class FavouritesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowDesign();
    void registerThenRead();
    void countMarksFromList_data();
    void countMarksFromList();
    void emptyList();
    void emptyRecordGivesEmptyPicture();
    void registerKeepsOldList_data();
    void registerKeepsOldList();
    void memoryRunsOutWhileDecoding();
};

// Checks the window's fixed texts, size, initial focus, and that dismissing it changes nothing.
void FavouritesTest::windowDesign() {
    AppFixture fx;
    FavouritesWindow& form = openFavourites(fx);
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("自作セルの登録"));
    QCOMPARE(form.findChild<QPushButton*>(names::favourites::registerButton)->text(),
             QStringLiteral("登録する"));
    QCOMPARE(form.findChild<QPushButton*>(names::favourites::dismissButton)->text(),
             QStringLiteral("やめる"));
    QCOMPARE(form.findChild<QPushButton*>(names::favourites::readButton)->text(),
             QStringLiteral("読み出し"));
    const QString label1 = form.findChild<QLabel*>(names::favourites::explanation)->text();
    // Eight ideographic spaces sit between the two sentences and one sits before the closing
    // phrase. The count of 9 on the next checks then rules out any others.
    QVERIFY(label1.contains(QStringLiteral("登録しましょう。") + QString(8, QChar(0x3000)) +
                            QStringLiteral("登録しておけば")));
    QVERIFY(label1.endsWith(QChar(0x3000) + QStringLiteral("はぶけます。")));
    QCOMPARE(label1.count(QChar(0x3000)), 9);
    QVERIFY(form.findChild<QLabel*>(names::favourites::explanation)->wordWrap());
    // Five parts after splitting means exactly four line feeds in the warning text.
    QCOMPARE(form.findChild<QLabel*>(names::favourites::warning)->text().split(u'\n').size(), 5);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    // The register button must hold focus on opening, so pressing Enter straight away registers.
    QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>(names::favourites::registerButton));

    // 「やめる」 only hides.
    const AnimationData before = fx.state().snapshot();
    clickButton(&form, names::favourites::dismissButton);
    QVERIFY(!form.isVisible());
    // The dismiss button must leave the animation equal to the snapshot taken before the click and
    // must show no message.
    compareAnimation(fx.state().data(), before);
    QVERIFY(fx.platform.messages.isEmpty());
}

// Registers three cells, loads something else, then reads the list back and checks what it
// replaces and what it leaves alone.
void FavouritesTest::registerThenRead() {
    AppFixture fx;
    // An absolute path, a relative one with "\" and a Japanese name whose second byte in
    // code page 932 is 0x5C, and one with a comma and spaces.
    const QString absolute = writePicture(fx.cwd.file("red.bmp"), Qt::red);
    writePicture(fx.cwd.file("pics/ソ.bmp"), Qt::green);
    writePicture(fx.cwd.file("pics/a, b c.gif"), Qt::blue);
    const QStringList paths{absolute, QStringLiteral("pics\\ソ.bmp"),
                            QStringLiteral("pics/a, b c.gif")};
    pickCells(fx, paths);
    // The loaded count is set by hand because pickCells only chooses the custom count.
    fx.state().setLoadedCount(3);

    FavouritesWindow& form = openFavourites(fx);
    clickButton(&form, names::favourites::registerButton);
    // The list is written in code page 932, not UTF-8. The backslash in the relative path is
    // written as typed, and ソ appears as its byte pair 83 5C. Records follow the order of the
    // cells.
    QCOMPARE(readBytes(fx.cwd.file("my_anime")), listRecord(absolute.toLatin1()) +
                                                     listRecord("pics\\\x83\x5c.bmp") +
                                                     listRecord("pics/a, b c.gif"));
    // A successful registration shows one confirmation and hides the window.
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages[0].text, QStringLiteral("保存しました"));
    QCOMPARE(fx.platform.messages[0].title, QStringLiteral("確認"));
    QVERIFY(!form.isVisible());
    // This snapshot keeps the registered pictures so the read can be compared against them after
    // the cells are overwritten.
    const AnimationData registered = fx.state().snapshot();

    // Something else is loaded meanwhile: other pictures, other names, another count.
    writePicture(fx.cwd.file("other.bmp"), Qt::yellow);
    // Ten cells of one other picture, then the menu item m221(10). The read must replace the first
    // three cells but keep this rate.
    pickCells(fx, QStringList(10, QStringLiteral("other.bmp")));
    chooseMenu(fx, QStringLiteral("m221(10)"));

    // The window is shown directly because registering hid it.
    fx.app->windows().favourites.show();
    // While the list is read the window takes no input and the hourglass is up.
    QStringList duringRead;
    // The hook runs on every platform operation but records only at the file read. It therefore
    // captures the cursor and enabled state in the middle of the read, not before or after.
    fx.platform.onOperation = [&](TestPlatform::Op op, const QString&) {
        if (op == TestPlatform::Op::ReadFile) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            duringRead << (cursor && cursor->shape() == Qt::WaitCursor ? "wait" : "arrow")
                       << (form.isEnabled() ? "enabled" : "disabled");
        }
    };
    clickButton(&form, names::favourites::readButton);
    // Cleared so later operations in this test add nothing to duringRead.
    fx.platform.onOperation = nullptr;
    // Exactly two entries means exactly one ReadFile operation ran during the read.
    QCOMPARE(duringRead, (QStringList{QStringLiteral("wait"), QStringLiteral("disabled")}));
    QCOMPARE(fx.platform.messages.size(), 2);
    QCOMPARE(fx.platform.messages[1].text, QStringLiteral("読み出しました"));
    QCOMPARE(fx.platform.messages[1].title, QStringLiteral("確認"));
    // Once reading ends, the window hides, takes input again and the override cursor is gone.
    QVERIFY(!form.isVisible());
    QVERIFY(form.isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());

    const AnimationData& d = fx.state().data();
    // The list's three records replace the ten cells, and the count gets the custom mark and the
    // menu item m212.
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(d.loadedCount, 3);
    QVERIFY(d.loadStarted);
    QCOMPARE(d.countMark, kCustomCountMark);
    QVERIFY(menuChecked(fx, QStringLiteral("m212")));
    QCOMPARE(fx.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text(),
             QStringLiteral("3"));
    // Pictures equal those present at registration, so each record was decoded again from its
    // file.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(d.frames.at(std::size_t(i)).cellPath, paths[i]);
        QCOMPARE(d.frames.at(std::size_t(i)).picture, registered.frames.at(std::size_t(i)).picture);
    }
    QCOMPARE(d.frames.at(0).cellName, QStringLiteral("red.bmp"));
    QCOMPARE(d.frames.at(1).cellName, QStringLiteral("ソ.bmp"));
    QCOMPARE(d.frames.at(2).cellName, QStringLiteral("a, b c.gif"));
    // Each slot knows the file its picture came from, absolute whatever the list wrote.
    const QString here = fx.platform.currentDirectory();
    // The second record was written with a backslash, yet its source is the current directory
    // joined with a forward slash.
    QCOMPARE(d.frames.at(0).source, absolute);
    QCOMPARE(d.frames.at(1).source, here + QStringLiteral("/pics/ソ.bmp"));
    QCOMPARE(d.frames.at(2).source, here + QStringLiteral("/pics/a, b c.gif"));
    // Slot 3 keeps the source, path and picture from the ten-cell pick because the list has only
    // three records.
    QCOMPARE(d.frames.at(3).source, here + QStringLiteral("/other.bmp"));
    QCOMPARE(centreColour(d.frames.at(1).picture), QColor(Qt::green));
    // Entries and slots beyond the list keep what they had; the rate is not the list's business.
    QCOMPARE(d.frames.at(3).cellPath, QStringLiteral("other.bmp"));
    QCOMPARE(centreColour(d.frames.at(3).picture), QColor(Qt::yellow));
    // The rate 10 and interval 100 are those set by m221(10) before the read.
    QCOMPARE(d.frameRate, 10);
    QCOMPARE(d.timerInterval, 100);
    QVERIFY(menuChecked(fx, QStringLiteral("m221(10)")));
}

// Counts matching a preset menu entry check that entry. Any other count, here 7 and 500, checks
// m212.
void FavouritesTest::countMarksFromList_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("mark");
    QTest::newRow("30 records") << 30 << QStringLiteral("m211(30)");
    QTest::newRow("7 records") << 7 << QStringLiteral("m212");
    QTest::newRow("5 records") << 5 << QStringLiteral("m211(5)");
    QTest::newRow("500 records") << 500 << QStringLiteral("m212");
}

// Reads a list of the row's length and checks the count, the checked menu item and that the last
// slot is filled.
void FavouritesTest::countMarksFromList() {
    QFETCH(int, records);
    QFETCH(QString, mark);
    AppFixture fx;
    writePicture(fx.cwd.file("c.bmp"), Qt::cyan);
    // Starting from m211(10) makes each row move the mark away from a known item.
    chooseMenu(fx, QStringLiteral("m211(10)"));
    QByteArray list;
    for (int i = 0; i < records; ++i) {
        list += listRecord("c.bmp");
    }
    // Every record names the same file c.bmp.
    writeBytes(fx.cwd.file("my_anime"), list);

    clickButton(&openFavourites(fx), names::favourites::readButton);
    QCOMPARE(fx.state().cellCount(), records);
    QCOMPARE(fx.state().data().loadedCount, records);
    QCOMPARE(fx.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text(),
             QString::number(records));
    // Exactly one of the five count items is checked, the one the row names. A stale m211(10)
    // would fail here.
    for (const char* other : {"m211(5)", "m211(10)", "m211(30)", "m211(50)", "m212"}) {
        QCOMPARE(menuChecked(fx, QString::fromLatin1(other)), mark == QLatin1String(other));
    }
    // The last slot, index records - 1 (499 for the 500 row), must hold the picture, so slots past
    // any earlier count are filled too.
    QCOMPARE(centreColour(fx.state().data().frames.at(std::size_t(records - 1)).picture),
             QColor(Qt::cyan));
    // One file named many times is decoded once.
    QCOMPARE(fx.platform.pictureLoads, 1);
}

// An empty registration writes a file of zero bytes. Reading it back gives a count of 0 with the
// custom mark, replacing the m211(50) chosen in between.
void FavouritesTest::emptyList() {
    AppFixture fx;
    fx.state().setCountWithMarks(0);
    FavouritesWindow& form = openFavourites(fx);
    clickButton(&form, names::favourites::registerButton);
    QCOMPARE(readBytes(fx.cwd.file("my_anime")), QByteArray());

    chooseMenu(fx, QStringLiteral("m211(50)"));
    // Shown directly because the registration hid the window.
    fx.app->windows().favourites.show();
    clickButton(&form, names::favourites::readButton);
    QCOMPARE(fx.state().cellCount(), 0);
    QCOMPARE(fx.state().data().loadedCount, 0);
    // loadStarted is set even though no picture was loaded.
    QVERIFY(fx.state().data().loadStarted);
    QVERIFY(menuChecked(fx, QStringLiteral("m212")));
    QVERIFY(!menuChecked(fx, QStringLiteral("m211(50)")));
    QCOMPARE(fx.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text(),
             QStringLiteral("0"));
    // The first message is the registration's confirmation, the second the read's.
    QCOMPARE(fx.platform.messages.size(), 2);
    QCOMPARE(fx.platform.messages[1].text, QStringLiteral("読み出しました"));
}

// The slot for an empty record is cleared, unlike slots beyond the end of the list, which keep
// what they had.
void FavouritesTest::emptyRecordGivesEmptyPicture() {
    AppFixture fx;
    writePicture(fx.cwd.file("a.bmp"), Qt::red);
    writePicture(fx.cwd.file("old.bmp"), Qt::blue);
    // Both cells start filled with old.bmp, so the empty results for slot 1 come from the read,
    // not from a fresh state.
    pickCells(fx, {QStringLiteral("old.bmp"), QStringLiteral("old.bmp")});
    // Cells never filled in this run are registered as empty records and read back empty.
    writeBytes(fx.cwd.file("my_anime"), listRecord("a.bmp") + listRecord(""));

    clickButton(&openFavourites(fx), names::favourites::readButton);
    const AnimationData& d = fx.state().data();
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages[0].text, QStringLiteral("読み出しました"));
    QCOMPARE(d.cellCount, 2);
    QCOMPARE(centreColour(d.frames.at(0).picture), QColor(Qt::red));
    // A record without any folder is its own bare name.
    QCOMPARE(d.frames.at(0).cellName, QStringLiteral("a.bmp"));
    // A null picture, empty source, empty path and empty name all replace old.bmp.
    QVERIFY(d.frames.at(1).picture.isNull());
    QCOMPARE(d.frames.at(1).source, QString());
    QCOMPARE(d.frames.at(1).cellPath, QString());
    QCOMPARE(d.frames.at(1).cellName, QString());
}

// Each row makes registration fail. named is the text the error message must contain: the list
// file name for the write failure, the offending text for two rows, and for the line feed the
// cell's position counted from 1.
void FavouritesTest::registerKeepsOldList_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("writeFails");
    QTest::addColumn<QString>("named");
    // A plain name, so only the failing write can cause the error.
    QTest::newRow("write fails") << QStringLiteral("a.bmp") << true << QStringLiteral("my_anime");
    // Texts the list cannot hold would read back as something else.
    QTest::newRow("double quote") << QStringLiteral("a\"b.bmp") << false
                                  << QStringLiteral("a\"b.bmp");
    QTest::newRow("not in code page 932")
        << QStringLiteral("a\U0001F600.bmp") << false << QStringLiteral("a\U0001F600.bmp");
    QTest::newRow("line feed") << QStringLiteral("a\nb.bmp") << false
                               << QStringLiteral("2番目のセル");
}

// Any failed registration leaves the old list file, one error message, the window open and the
// animation as it was.
void FavouritesTest::registerKeepsOldList() {
    QFETCH(QString, path);
    QFETCH(bool, writeFails);
    QFETCH(QString, named);
    AppFixture fx;
    const QByteArray old = listRecord("old.bmp");
    writeBytes(fx.cwd.file("my_anime"), old);
    // Cell 0 is always valid and cell 1 carries the row's text as both path and name, so a refusal
    // concerns the second cell.
    fx.state().setCell(0, QStringLiteral("first.bmp"), QStringLiteral("first.bmp"));
    fx.state().setCell(1, path, path);
    // Two cells, so the second cell is part of what gets registered.
    fx.state().chooseCustomCount(2);
    if (writeFails) {
        fx.platform.failOperation(TestPlatform::Op::WriteFile);
    }
    const AnimationData before = fx.state().snapshot();

    FavouritesWindow& form = openFavourites(fx);
    clickButton(&form, names::favourites::registerButton);
    // In every row the file still holds the single old record.
    QCOMPARE(readBytes(fx.cwd.file("my_anime")), old);
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY2(fx.platform.messages[0].text.contains(named),
             qPrintable(fx.platform.messages[0].text));
    // On error the window stays open, unlike a successful registration, which hides it.
    QVERIFY(form.isVisible());
    compareAnimation(fx.state().data(), before);
}

// Memory running out in a worker thread ends the read like any other failure.
void FavouritesTest::memoryRunsOutWhileDecoding() {
    AppFixture fx;
    writePicture(fx.cwd.file("a.bmp"), Qt::red);
    writePicture(fx.cwd.file("b.bmp"), Qt::green);
    writeBytes(fx.cwd.file("my_anime"), listRecord("a.bmp") + listRecord("b.bmp"));
    // Throws only when b.bmp is decoded, so a.bmp can load first. The read must still apply
    // nothing.
    fx.platform.onOperation = [](TestPlatform::Op op, const QString& path) {
        if (op == TestPlatform::Op::LoadPicture && path.contains(QStringLiteral("b.bmp"))) {
            throw std::bad_alloc();
        }
    };
    const AnimationData before = fx.state().snapshot();
    FavouritesWindow& form = openFavourites(fx);
    clickButton(&form, names::favourites::readButton);
    // Cleared before the checks so no later operation throws.
    fx.platform.onOperation = nullptr;
    // The state equals the earlier snapshot, so a partly decoded list is not applied.
    compareAnimation(fx.state().data(), before);
    QCOMPARE(fx.platform.messages.size(), 1);
    // The message names the file whose decode failed, after a line break.
    QCOMPARE(fx.platform.messages[0].text, QStringLiteral("メモリが足りません。\nb.bmp"));
    // The window takes input again after the failed read.
    QVERIFY(form.isEnabled());
}

// QTEST_MAIN builds the application object the windows need and runs the slots in their declared
// order.
QTEST_MAIN(FavouritesTest)
#include "test_favourites.moc"
