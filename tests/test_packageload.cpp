// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow.h"
#include "windows/packageexportwindow.h"
#include "windows/packageloadwindow.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pp;
using namespace pp::test;

namespace {

// Opens the load window through its menu entry and returns the instance that the secondary windows
// hold for it.
PackageLoadWindow& openPackageLoad(AppFixture& fx) {
    return openThroughMenu(fx, QStringLiteral("m33"), &SecondaryWindows::packageLoad);
}

QListWidget* fileList(PackageLoadWindow& form) {
    return form.findChild<QListWidget*>(names::packageLoad::packageList);
}

// Selects the entry with the mouse, as the user does.
void select(PackageLoadWindow& form, const QString& name) {
    // clickEntry gives null when the name is not listed, which fails here before the selection is
    // checked.
    QListWidgetItem* item = clickEntry(fileList(form), name);
    QVERIFY(item);
    QVERIFY(item->isSelected());
}

void clickLoad(PackageLoadWindow& form) {
    clickButton(&form, names::packageLoad::loadButton);
}

QString countLabel(AppFixture& fx) {
    return fx.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text();
}

// Finds playback's timer by object name, so tests can read the interval actually applied, not only
// the stored one.
const QTimer& playbackTimer(AppFixture& fx) {
    return *fx.document().playback().findChild<QTimer*>(QStringLiteral("Timer1"));
}

// Cells as the picker leaves them, so that a test can see the cell table left alone.
void pickCells(AppFixture& fx, int count) {
    // One blue picture fills every slot, so any slot the package load leaves alone still reads
    // blue.
    const QString path = writePicture(fx.cwd.file("picked.bmp"), Qt::blue);
    for (int i = 0; i < count; ++i) {
        fx.state().setCell(i, path, QStringLiteral("picked.bmp"));
        // Each slot gets both a cell entry and a decoded picture scaled to the picture target.
        fx.state().setPicture(i, fx.platform.loadPicture(path, fx.state().pictureTarget()).take(),
                              path);
    }
    // Marks the load complete at this count, so the package load has a finished animation to
    // replace.
    fx.state().chooseCustomCount(count);
    fx.state().setLoadedCount(count);
}

}  // namespace

class PackageLoadTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowDesign();
    void importFromAnotherMachine();
    void rateOnly();
    void sameNameTwice();
    void noSelection();
    void listReadWhenWindowIsMade();
    void listFileGone();
    void convertThenImport();
};

void PackageLoadTest::windowDesign() {
    AppFixture fx;
    PackageLoadWindow& form = openPackageLoad(fx);
    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("コンバートファイルのロード"));
    QCOMPARE(form.findChild<QPushButton*>(names::packageLoad::loadButton)->text(),
             QStringLiteral("読み出し"));
    // Only one package at a time can be chosen.
    QCOMPARE(fileList(form)->selectionMode(), QAbstractItemView::SingleSelection);
    // Focus starts on the load button.
    QCOMPARE(form.focusWidget(), form.findChild<QPushButton*>(names::packageLoad::loadButton));
}

void PackageLoadTest::importFromAnotherMachine() {
    AppFixture fx;
    // Three picked cells and their snapshot let the end of the test show the cell table untouched.
    pickCells(fx, 3);
    const AnimationData before = fx.state().snapshot();
    // A package made elsewhere: Japanese names in code page 932 (ソ ends in the byte 0x5C), CR LF.
    writePicture(fx.cwd.file("旅/顔1.bmp"), Qt::red);
    writePicture(fx.cwd.file("旅/ソ.gif"), Qt::green);
    writePicture(fx.cwd.file("旅/c.jpg"), Qt::white);
    // The first record is split into two literals because a hex escape takes in every hex digit
    // after it. Written as one literal, the 1 would join the escape instead of starting the next
    // part of the name.
    writeBytes(fx.cwd.file("旅.kfm"), "24\r\n" +
                                          listRecord("\x8a\xe7"
                                                     "1.bmp") +
                                          listRecord("\x83\x5c.gif") + listRecord("c.jpg"));

    PackageLoadWindow& form = openPackageLoad(fx);
    select(form, QStringLiteral("旅.kfm"));
    // While the package is read 「読み出し」 takes no clicks and the hourglass is up.
    QStringList duringRead;
    // The hook runs at each platform operation. For each read it notes the cursor and the load
    // button, and one read is expected, with the hourglass up and the button disabled.
    fx.platform.onOperation = [&](TestPlatform::Op op, const QString&) {
        if (op == TestPlatform::Op::ReadFile) {
            const QCursor* cursor = QGuiApplication::overrideCursor();
            const auto* button = form.findChild<QPushButton*>(names::packageLoad::loadButton);
            duringRead << (cursor && cursor->shape() == Qt::WaitCursor ? "wait" : "arrow")
                       << (button->isEnabled() ? "enabled" : "disabled");
        }
    };
    clickLoad(form);
    // Cleared so that later operations add nothing to the record being compared.
    fx.platform.onOperation = nullptr;
    QCOMPARE(duringRead, (QStringList{QStringLiteral("wait"), QStringLiteral("disabled")}));
    QVERIFY2(fx.platform.messages.isEmpty(), qPrintable(fx.platform.messages.value(0).text));
    // Success hides the window and undoes both the disabled button and the hourglass.
    QVERIFY(!form.isVisible());
    QVERIFY(form.findChild<QPushButton*>(names::packageLoad::loadButton)->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());

    const AnimationData& d = fx.state().data();
    QCOMPARE(d.frameRate, 24);
    // The interval is the rate's period, rounded: 1000 / 24 = 41.67 ms gives 42.
    QCOMPARE(d.timerInterval, 42);
    // The running timer has the same interval as the stored data.
    QCOMPARE(playbackTimer(fx).interval(), 42);
    // Among the rate entries, only the package's rate is checked.
    for (int rate : {1, 5, 10}) {
        QVERIFY(!menuChecked(fx, QStringLiteral("m221(%1)").arg(rate)));
    }
    QVERIFY(menuChecked(fx, QStringLiteral("m221(24)")));
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(d.loadedCount, 3);
    QVERIFY(d.loadStarted);
    // The count from the package counts as a custom count.
    QVERIFY(menuChecked(fx, QStringLiteral("m212")));
    QCOMPARE(countLabel(fx), QStringLiteral("3"));
    QCOMPARE(centreColour(d.frames.at(0).picture), QColor(Qt::red));
    QCOMPARE(centreColour(d.frames.at(1).picture), QColor(Qt::green));
    // The JPEG decodes near white rather than exactly white, so its lightness only has to be
    // within 8 of 255.
    QVERIFY(qAbs(centreColour(d.frames.at(2).picture).lightness() - 255) < 8);
    // Decoded pictures are scaled to the program's picture target.
    QCOMPARE(d.frames.at(0).picture.size(), fx.state().pictureTarget().devicePixels);
    // The slots know the package's files; the cell table keeps the picked cells, which
    // registering or converting now use.
    const QString folder = fx.platform.currentDirectory() + QStringLiteral("/旅/");
    // Sources are resolved in the folder named after the package, 旅 beside 旅.kfm in the current
    // directory.
    QCOMPARE(d.frames.at(0).source, folder + QStringLiteral("顔1.bmp"));
    QCOMPARE(d.frames.at(1).source, folder + QStringLiteral("ソ.gif"));
    QCOMPARE(d.frames.at(2).source, folder + QStringLiteral("c.jpg"));
    // Cell paths and names stay those of the picked cells, not the package's files.
    QVERIFY(d.cellPaths() == before.cellPaths());
    QVERIFY(cellNames(d) == cellNames(before));
}

void PackageLoadTest::rateOnly() {
    AppFixture fx;
    pickCells(fx, 10);
    // The package's folder exists but is empty, and the package lists no files, so only its rate
    // is read.
    QDir().mkdir(fx.cwd.file("empty"));
    writeBytes(fx.cwd.file("empty.kfm"), "5\r\n");
    PackageLoadWindow& form = openPackageLoad(fx);
    select(form, QStringLiteral("empty.kfm"));
    clickLoad(form);
    QVERIFY(fx.platform.messages.isEmpty());
    const AnimationData& d = fx.state().data();
    // The count drops to zero even though ten cells were picked.
    QCOMPARE(d.cellCount, 0);
    QCOMPARE(d.loadedCount, 0);
    QVERIFY(menuChecked(fx, QStringLiteral("m212")));
    QCOMPARE(countLabel(fx), QStringLiteral("0"));
    QCOMPARE(d.frameRate, 5);
    QVERIFY(menuChecked(fx, QStringLiteral("m221(5)")));
    // Slots beyond the new count keep their pictures.
    QCOMPARE(centreColour(d.frames.at(0).picture), QColor(Qt::blue));
}

void PackageLoadTest::sameNameTwice() {
    AppFixture fx;
    writePicture(fx.cwd.file("p/a.bmp"), Qt::red);
    writePicture(fx.cwd.file("p/b.bmp"), Qt::green);
    // This package ends its lines with LF alone and quotes its names, unlike the CR LF packages
    // elsewhere, and it names a.bmp twice.
    writeBytes(fx.cwd.file("p.kfm"), "10\n\"a.bmp\"\n\"b.bmp\"\n\"a.bmp\"");
    PackageLoadWindow& form = openPackageLoad(fx);
    select(form, QStringLiteral("p.kfm"));
    clickLoad(form);
    QVERIFY(fx.platform.messages.isEmpty());
    const AnimationData& d = fx.state().data();
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(centreColour(d.frames.at(0).picture), QColor(Qt::red));
    QCOMPARE(centreColour(d.frames.at(1).picture), QColor(Qt::green));
    QCOMPARE(centreColour(d.frames.at(2).picture), QColor(Qt::red));
    // The one file fills both slots, decoded once.
    QCOMPARE(fx.platform.pictureLoads, 2);
    QCOMPARE(d.frameRate, 10);
    // The interval is 1000 / 10 = 100 ms.
    QCOMPARE(d.timerInterval, 100);
}

void PackageLoadTest::noSelection() {
    AppFixture fx;
    // A package exists, but none is selected before the click.
    writeBytes(fx.cwd.file("x.kfm"), "1\r\n");
    const AnimationData before = fx.state().snapshot();
    PackageLoadWindow& form = openPackageLoad(fx);
    clickLoad(form);
    QCOMPARE(fx.platform.messages.size(), 1);
    // With nothing selected, the click only reports and leaves the window open.
    QCOMPARE(fx.platform.messages[0].text, QStringLiteral("ファイルを選んでください"));
    QCOMPARE(fx.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY(form.isVisible());
    compareAnimation(fx.state().data(), before);
}

void PackageLoadTest::listReadWhenWindowIsMade() {
    AppFixture fx;
    // The list should hold a.kfm and B.KFM. The extension matches in any letter case, while
    // c.kfm.bak, d.bmp and the folder e.kfm are left out.
    writeBytes(fx.cwd.file("a.kfm"), "1\r\n");
    writeBytes(fx.cwd.file("B.KFM"), "1\r\n");
    writeBytes(fx.cwd.file("c.kfm.bak"), "1\r\n");
    writeBytes(fx.cwd.file("d.bmp"), "1\r\n");
    QDir().mkdir(fx.cwd.file("e.kfm"));
    PackageLoadWindow& form = openPackageLoad(fx);
    QCOMPARE(listed(fileList(form)),
             (QStringList{QStringLiteral("a.kfm"), QStringLiteral("B.KFM")}));

    // Hidden and shown again, the window does not read the folder again...
    writeBytes(fx.cwd.file("later.kfm"), "1\r\n");
    // Hiding keeps the same window object, so m33 shows it again with its old list of two.
    form.hide();
    chooseMenu(fx, QStringLiteral("m33"));
    QCOMPARE(fx.app->windows().packageLoad.ifExists(), &form);
    QCOMPARE(listed(fileList(form)).size(), 2);
    // ...but made afresh after its close box, it does.
    form.close();
    // The close box destroys the window, so the next opening builds it afresh and lists three
    // packages.
    QVERIFY(!fx.app->windows().packageLoad.exists());
    PackageLoadWindow& again = openPackageLoad(fx);
    QCOMPARE(listed(fileList(again)).size(), 3);
    QVERIFY(listed(fileList(again)).contains(QStringLiteral("later.kfm")));
}

void PackageLoadTest::listFileGone() {
    AppFixture fx;
    writeBytes(fx.cwd.file("gone.kfm"), "1\r\n");
    const AnimationData before = fx.state().snapshot();
    PackageLoadWindow& form = openPackageLoad(fx);
    // The file is removed after the list was read, so it is still listed and can be selected.
    QVERIFY(QFile::remove(fx.cwd.file("gone.kfm")));
    select(form, QStringLiteral("gone.kfm"));
    clickLoad(form);
    compareAnimation(fx.state().data(), before);
    QCOMPARE(fx.platform.messages.size(), 1);
    // The error names the file. The animation is unchanged and the window stays open for another
    // choice.
    QVERIFY(fx.platform.messages[0].text.contains(QStringLiteral("gone.kfm")));
    QVERIFY(form.isVisible());
}

// A package this program converts reads back as the same animation.
void PackageLoadTest::convertThenImport() {
    AppFixture fx;
    // One name holds a comma and a space, so the round trip covers a name that is more than a bare
    // word.
    const QString paths[] = {writePicture(fx.cwd.file("src/顔.bmp"), Qt::red),
                             writePicture(fx.cwd.file("src/ソ.jpg"), Qt::green),
                             writePicture(fx.cwd.file("src/a, b.gif"), Qt::blue)};
    for (int i = 0; i < 3; ++i) {
        const QString name = QFileInfo(paths[i]).fileName();
        fx.state().setCell(i, paths[i], name);
        fx.state().setPicture(
            i, fx.platform.loadPicture(paths[i], fx.state().pictureTarget()).take(), paths[i]);
    }
    // Three cells at a custom count and a rate of 5 make the animation to convert. Its snapshot is
    // what the read-back must match.
    fx.state().chooseCustomCount(3);
    chooseMenu(fx, QStringLiteral("m221(5)"));
    const AnimationData converted = fx.state().snapshot();

    // The export window is reached through its menu and must exist afterwards.
    chooseMenu(fx, QStringLiteral("m32"));
    PackageExportWindow* exportWindow = fx.app->windows().packageExport.ifExists();
    QVERIFY(exportWindow);
    // Japanese is typed through an input method, which a key click cannot stand for.
    exportWindow->findChild<QLineEdit*>(names::packageExport::nameEdit)
        ->setText(QStringLiteral("旅行"));
    clickButton(exportWindow, names::packageExport::startButton);
    QVERIFY2(fx.platform.messages.isEmpty(), qPrintable(fx.platform.messages.value(0).text));

    // Another animation is on screen when the package is read back.
    chooseMenu(fx, QStringLiteral("m211(10)"));
    // A different count, rate 1 and emptied pictures replace the converted animation, so only
    // reading the package can bring its values back.
    chooseMenu(fx, QStringLiteral("m221(1)"));
    for (int i = 0; i < 3; ++i) {
        fx.state().setPicture(i, QImage(), QString());
    }
    PackageLoadWindow& form = openPackageLoad(fx);
    // The package is named from the typed text plus .kfm.
    select(form, QStringLiteral("旅行.kfm"));
    clickLoad(form);
    QVERIFY2(fx.platform.messages.isEmpty(), qPrintable(fx.platform.messages.value(0).text));
    const AnimationData& d = fx.state().data();
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(d.frameRate, 5);
    // The interval is 1000 / 5 = 200 ms.
    QCOMPARE(d.timerInterval, 200);
    for (int i = 0; i < 3; ++i) {
        // Each picture must match exactly, pixel for pixel, as QImage comparison requires.
        QCOMPARE(d.frames.at(std::size_t(i)).picture, converted.frames.at(std::size_t(i)).picture);
    }
}

QTEST_MAIN(PackageLoadTest)
#include "test_packageload.moc"
