// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/cellpicker.h"
#include "windows/folderlists.h"
#include "windows/mainwindow.h"
#include "windows/picturebox.h"
#include "windows/secondarywindows.h"
#include "windows/twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMutex>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace pp;
namespace names = pp::test::names;
using pp::test::AppFixture;
using pp::test::centreColour;
using pp::test::listed;
using pp::test::writePicture;

namespace {

// Colour of the start picture opening.bmp. It differs from every cell colour, so a preview or slot
// showing it can be told apart.
const QColor kOpening(0x20, 0x60, 0xA0);
// c1.bmp .. c5.bmp in "pics".
const QColor kCells[] = {QColor(0xE0, 0x20, 0x20), QColor(0x20, 0xC0, 0x20),
                         QColor(0x20, 0x20, 0xE0), QColor(0xE0, 0xE0, 0x20),
                         QColor(0xE0, 0x20, 0xE0)};

// The program in a fresh current directory holding its own opening.bmp and a folder "pics" of
// five pictures, driven through the main window's menus and the picker's controls.
class Picker {
public:
    // Member f is built before this body runs, so these files are written after the fixture
    // exists. Every test opens the picker only afterwards, when they are in place.
    Picker() {
        writePicture(f.cwd.file(QStringLiteral("opening.bmp")), kOpening);
        for (int i = 0; i < 5; ++i) {
            writePicture(f.cwd.file(QStringLiteral("pics/c%1.bmp").arg(i + 1)), kCells[i]);
        }
        base = f.platform.currentDirectory();
    }

    AppFixture f;
    QString base;  // the current directory as the program sees it

    // Returns a reference to the live data, so each call sees the state after the latest take.
    const AnimationData& d() { return f.state().data(); }
    QString pics() const { return base + QStringLiteral("/pics"); }

    void menu(const char* name) { test::chooseMenu(f, QString::fromLatin1(name)); }
    // 「はじめから」
    void openFromStart() { menu("m1st"); }
    // Null until the picker window is made, and again once it is deleted. control() then gives
    // null as well.
    CellPicker* form() { return f.app->windows().cellPicker.ifExists(); }
    template <class T>
    T* control(const QString& name) {
        return form() ? form()->findChild<T*>(name) : nullptr;
    }
    FolderList* dir1() { return control<FolderList>(names::picker::folderList); }
    FileList* file1() { return control<FileList>(names::picker::fileList); }
    DriveList* drive1() { return control<DriveList>(names::picker::driveList); }
    PictureBox* image1() { return control<PictureBox>(names::picker::preview); }
    QString counter() { return control<QLabel>(names::picker::counterLabel)->text(); }

    // Opens a folder in the folder list with a double-click.
    bool openFolder(const QString& path) {
        // A folder that is not listed gives false for the caller's QVERIFY, and nothing is
        // clicked.
        QListWidgetItem* item = dir1()->findFolder(path);
        if (!item) {
            return false;
        }
        // A double-click is needed, since fullLoad shows that a single click only marks the entry.
        test::doubleClickEntry(dir1(), item);
        return true;
    }
    // Clicks a file in the file list.
    bool choose(const QString& name) { return test::clickEntry(file1(), name) != nullptr; }
    // Clicks a file with Shift or Ctrl held, as a user widens or trims the choice.
    bool click(const QString& name, Qt::KeyboardModifiers modifiers) {
        return test::clickEntry(file1(), name, modifiers) != nullptr;
    }
    void press(const QString& button) {
        // Clicks the button found by object name under the picker.
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // 「決定！」 and 「１つ戻る」
    void take() { press(names::picker::takeButton); }
    void stepBack() { press(names::picker::backButton); }

    // Colour at the centre of a slot's picture, for comparing with kCells or kOpening.
    QColor slotColour(int slot) { return centreColour(d().frames.at(std::size_t(slot)).picture); }
    QColor previewColour() { return centreColour(image1()->picture()); }
};

}  // namespace

class TestPicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void design_data();
    void design();
    void window();
    void startsAtCurrentDirectory();
    void fullLoad();
    void stepBack();
    void holdPictureForTwoCells();
    void takeBeforeChoosing();
    void takeAfterOpeningAnotherFolder();
    void folderRule_data();
    void folderRule();
    void rootFolderNotDoubled();
    void countLoweredMidLoad();
    void continueAfterRaisingCount();
    void closeBoxResets();
    void badFile_data();
    void badFile();
    void severalFiles_data();
    void severalFiles();
    void severalFilesOneBad_data();
    void severalFilesOneBad();
    void letterCaseOfPattern();
    void naturalOrder();
    void unreadableFolder();
    void drives_data();
    void drives();
    void openingMissing();
    void hourglassWhileDecoding();
    void drivesReadAgainWhenDroppedDown();
};

// Each row holds a control's object name, its rectangle in twips and its caption. Controls without
// a caption have empty text.
void TestPicker::design_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    // Rectangles are left, top, width and height in twips, converted only when compared.
    auto row = [](const char* name, int l, int t, int w, int h, const char16_t* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h)
                            << QString::fromUtf16(text);
    };
    row("Label6", 240, 120, 975, 255, u"ドライブ↓");
    row("Drive1", 120, 360, 2295, 300, u"");
    row("Label5", 240, 720, 975, 255, u"フォルダ↓");
    row("Dir1", 120, 960, 2295, 1350, u"");
    row("Label3", 240, 2400, 1095, 255, u"ファイル↓");
    row("File1", 120, 2640, 2295, 1890, u"");
    row("Label4", 2520, 840, 2535, 255, u"プレビュー");
    row("Image1", 2520, 1320, 2535, 1575, u"");
    row("Label2", 2640, 3240, 495, 255, u"1");
    row("Label1", 3240, 3240, 1695, 375, u"コマ目はどれにする？");
    row("Command1", 2520, 3720, 1095, 615, u"決定！");
    row("Command2", 3840, 3720, 1095, 615, u"１つ戻る");
}

void TestPicker::design() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    Picker p;
    p.openFromStart();
    QWidget* w = p.form()->findChild<QWidget*>(name);
    QVERIFY(w);
    // The geometry must equal the twips rectangle as twipsRect converts it, for example Label6 at
    // 240, 120 with size 975 by 255.
    QCOMPARE(w->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // Only labels and buttons have their text checked. The lists and the preview are checked only
    // for their place.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(button->text(), text);
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
    }
}

void TestPicker::window() {
    Picker p;
    p.openFromStart();
    CellPicker* form = p.form();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("アニメセルのロード"));
    // The form's size is given in twips, like its controls.
    QCOMPARE(form->size(), twipsSize(5160, 4635));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The form must sit within 4 pixels of the centre of the screen area left free for windows.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred before it was first shown, when its frame was not yet known.
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= 4);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= 4);

    auto* label4 = p.control<QLabel>(names::picker::previewCaption);
    QVERIFY(label4->autoFillBackground());
    QCOMPARE(label4->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    QVERIFY(label4->alignment() & Qt::AlignHCenter);
    QVERIFY(p.control<QLabel>(names::picker::counterLabel)->alignment() & Qt::AlignRight);
    QCOMPARE(p.image1()->frameShape(), QFrame::Box);
    QCOMPARE(p.image1()->lineWidth(), 1);

    // Tab order: Drive1, File1, Dir1, 「決定！」, 「１つ戻る」.
    QStringList order;
    // Walks once round the focus chain, which Qt keeps circular, starting from the drive list.
    // Only the picker's own named, enabled controls that take Tab focus are collected, so labels
    // and inner widgets drop out.
    QWidget* w = p.drive1();
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->objectName().isEmpty() &&
            w->parentWidget() == form) {
            order << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != p.drive1());
    QCOMPARE(order, (QStringList{"Drive1", "File1", "Dir1", "Command1", "Command2"}));
}

void TestPicker::startsAtCurrentDirectory() {
    Picker p;
    writePicture(p.f.cwd.file(QStringLiteral("here.gif")), Qt::white);
    p.openFromStart();
    // Both lists start at the current directory, with no file chosen and the counter at 1, the
    // first cell.
    QCOMPARE(p.dir1()->path(), p.base);
    QCOMPARE(p.file1()->path(), p.base);
    // The file list holds only pictures, in name order: here.gif before opening.bmp, and the pics
    // folder is not among them.
    QCOMPARE(listed(p.file1()), (QStringList{"here.gif", "opening.bmp"}));
    QCOMPARE(p.file1()->fileName(), QString());
    // The open folder is highlighted, its subfolder listed below it.
    QCOMPARE(FolderList::itemPath(p.dir1()->currentItem()), p.base);
    QVERIFY(p.dir1()->findFolder(p.pics()));
    QVERIFY(p.dir1()->findFolder(QStringLiteral("/")));
    // The drive list shows the volume the current directory lies on, whose path is a prefix of it.
    QVERIFY(p.base.startsWith(p.drive1()->currentData().toString()));
    QCOMPARE(p.counter(), QStringLiteral("1"));
    // Before any file is chosen, the preview shows the start picture.
    QCOMPARE(p.previewColour(), kOpening);
    QVERIFY(p.f.platform.messages.isEmpty());
}

void TestPicker::fullLoad() {
    Picker p;
    p.openFromStart();
    // A single click only marks a folder; a double-click opens it.
    QListWidgetItem* item = p.dir1()->findFolder(p.pics());
    // A single click on pics only makes it current, and the file list stays at the current
    // directory.
    QTest::mouseClick(p.dir1()->viewport(), Qt::LeftButton, {},
                      p.dir1()->visualItemRect(item).center());
    QCOMPARE(p.dir1()->currentItem(), item);
    QCOMPARE(p.file1()->path(), p.base);
    QVERIFY(p.openFolder(p.pics()));
    QCOMPARE(p.dir1()->path(), p.pics());
    QCOMPARE(p.file1()->path(), p.pics());
    QCOMPARE(listed(p.file1()), (QStringList{"c1.bmp", "c2.bmp", "c3.bmp", "c4.bmp", "c5.bmp"}));
    // Each pass chooses c(i+1), sees its colour in the preview with no hourglass left up, then
    // takes it into slot i.
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("c%1.bmp").arg(i + 1);
        QVERIFY(p.choose(name));
        QCOMPARE(p.previewColour(), kCells[i]);
        QVERIFY(!QGuiApplication::overrideCursor());
        p.take();
        QCOMPARE(p.d().frames.at(std::size_t(i)).cellPath, p.pics() + u'/' + name);
        QCOMPARE(p.d().frames.at(std::size_t(i)).cellName, name);
        QCOMPARE(p.d().frames.at(std::size_t(i)).source, p.pics() + u'/' + name);
        QCOMPARE(p.slotColour(i), kCells[i]);
        QCOMPARE(p.d().frames.at(std::size_t(i)).picture.size(),
                 p.f.state().pictureTarget().devicePixels);
        // After each of the first four takes the picker stays open. The position moves to i + 1,
        // the counter reads one more (i + 2), and loadedCount stays 0 until the load completes.
        if (i < 4) {
            QCOMPARE(p.d().pickPos, i + 1);
            QCOMPARE(p.counter(), QString::number(i + 2));
            QVERIFY(p.form()->isVisible());
            QCOMPARE(p.d().loadedCount, 0);
        }
    }
    // The fifth take fills the starting count of five. The picker hides, loadedCount becomes 5,
    // and the position, counter and preview return to their start.
    QVERIFY(!p.form()->isVisible());
    QCOMPARE(p.d().loadedCount, 5);
    QCOMPARE(p.d().pickPos, 0);
    QCOMPARE(p.counter(), QStringLiteral("1"));
    QCOMPARE(p.previewColour(), kOpening);
    QVERIFY(p.f.platform.messages.isEmpty());

    // Hiding keeps the lists: the next 「はじめから」 shows them at the folder last used.
    p.openFromStart();
    QVERIFY(p.form()->isVisible());
    QCOMPARE(p.dir1()->path(), p.pics());
    QCOMPARE(p.file1()->path(), p.pics());
}

void TestPicker::stepBack() {
    Picker p;
    p.openFromStart();
    // At the first cell a step back has nowhere to go, so the position stays 0.
    p.stepBack();
    QCOMPARE(p.d().pickPos, 0);
    QCOMPARE(p.counter(), QStringLiteral("1"));

    QVERIFY(p.openFolder(p.pics()));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(p.choose(QStringLiteral("c%1.bmp").arg(i + 1)));
        p.take();
    }
    // From position 3, two steps back leave position 1 and counter 2.
    p.stepBack();
    p.stepBack();
    QCOMPARE(p.d().pickPos, 1);
    QCOMPARE(p.counter(), QStringLiteral("2"));
    // Stepping back changes no cell and not the preview.
    QCOMPARE(p.d().frames.at(2).cellName, QStringLiteral("c3.bmp"));
    QCOMPARE(p.previewColour(), kCells[2]);

    // The next take lands in slot 1, the position after the steps back, and leaves slot 2's c3 as
    // it was.
    QVERIFY(p.choose(QStringLiteral("c4.bmp")));
    p.take();
    QCOMPARE(p.d().frames.at(1).cellName, QStringLiteral("c4.bmp"));
    QCOMPARE(p.slotColour(1), kCells[3]);
    QCOMPARE(p.d().frames.at(2).cellName, QStringLiteral("c3.bmp"));
    QCOMPARE(p.d().frames.at(2).cellPath, p.pics() + QStringLiteral("/c3.bmp"));
    QCOMPARE(p.slotColour(2), kCells[2]);
    QCOMPARE(p.d().pickPos, 2);
    QCOMPARE(p.counter(), QStringLiteral("3"));
}

void TestPicker::holdPictureForTwoCells() {
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c2.bmp")));
    // Counts the pictures decoded so far. Two takes of the one preview must add none.
    const int loads = p.f.platform.pictureLoads;
    p.take();
    p.take();
    // The previewed picture is handed over, not read again.
    QCOMPARE(p.f.platform.pictureLoads, loads);
    for (int i : {0, 1}) {
        QCOMPARE(p.d().frames.at(std::size_t(i)).cellName, QStringLiteral("c2.bmp"));
        QCOMPARE(p.d().frames.at(std::size_t(i)).cellPath, p.pics() + QStringLiteral("/c2.bmp"));
        // Equal cache keys mean both slots share the preview's image data rather than holding
        // fresh decodes.
        QCOMPARE(p.d().frames.at(std::size_t(i)).picture.cacheKey(),
                 p.image1()->picture().cacheKey());
    }
    QCOMPARE(p.d().pickPos, 2);
    QCOMPARE(p.counter(), QStringLiteral("3"));
}

void TestPicker::takeBeforeChoosing() {
    Picker p;
    p.openFromStart();
    // A take with no file chosen still fills slot 0 and moves on.
    p.take();
    QCOMPARE(p.d().frames.at(0).cellName, QString());
    // With no name, the cell path is the folder plus a trailing slash, the empty-name case of
    // joinFolderAndName.
    QCOMPARE(p.d().frames.at(0).cellPath, p.base + u'/');
    QCOMPARE(p.slotColour(0), kOpening);
    // The slot shows the start picture, and that file is where its picture came from.
    QCOMPARE(p.d().frames.at(0).source, p.base + QStringLiteral("/opening.bmp"));
    QCOMPARE(p.d().pickPos, 1);
    QCOMPARE(p.counter(), QStringLiteral("2"));
}

void TestPicker::takeAfterOpeningAnotherFolder() {
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c3.bmp")));
    // Back up to the current directory with the keyboard, the entry above the open folder:
    // no file is chosen, the preview keeps c3.
    p.dir1()->setFocus();
    // Up moves to the entry above pics, the current directory, and Return opens it.
    QTest::keyClick(p.dir1(), Qt::Key_Up);
    QTest::keyClick(p.dir1(), Qt::Key_Return);
    QCOMPARE(p.dir1()->path(), p.base);
    QCOMPARE(p.file1()->path(), p.base);
    // Opening a folder leaves no file chosen, yet the preview keeps c3. The take then puts c3 in
    // slot 0 with an empty name.
    QCOMPARE(p.file1()->fileName(), QString());
    QCOMPARE(p.previewColour(), kCells[2]);
    p.take();
    QCOMPARE(p.d().frames.at(0).cellName, QString());
    QCOMPARE(p.d().frames.at(0).cellPath, p.base + u'/');
    QCOMPARE(p.slotColour(0), kCells[2]);
}

void TestPicker::folderRule_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    // A separator is added only where the folder lacks one. "/" and "a.bmp" give "/a.bmp", "/pics"
    // and "a.bmp" give "/pics/a.bmp", and an empty name leaves the separator at the end. Results
    // use native separators.
    QTest::newRow("root") << "/"
                          << "a.bmp" << QDir::toNativeSeparators(QStringLiteral("/a.bmp"));
    QTest::newRow("folder") << "/pics"
                            << "a.bmp" << QDir::toNativeSeparators(QStringLiteral("/pics/a.bmp"));
    QTest::newRow("root no file") << "/"
                                  << "" << QDir::toNativeSeparators(QStringLiteral("/"));
    QTest::newRow("folder no file") << "/pics"
                                    << "" << QDir::toNativeSeparators(QStringLiteral("/pics/"));
    // A drive root already ends in a slash, so none is added.
    QTest::newRow("drive root") << "C:/"
                                << "a.bmp" << QDir::toNativeSeparators(QStringLiteral("C:/a.bmp"));
}

void TestPicker::folderRule() {
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(joinFolderAndName(folder, name), path);
}

void TestPicker::rootFolderNotDoubled() {
    Picker p;
    p.openFromStart();
    // With the root itself open, the file list's path is "/" with no second slash.
    QVERIFY(p.openFolder(QStringLiteral("/")));
    QCOMPARE(p.file1()->path(), QStringLiteral("/"));
    // The first folder of the current directory's path is listed under the root. For a base of
    // /tmp/x, section 1 is tmp, so /tmp must be found.
    QVERIFY(p.dir1()->findFolder(u'/' + p.base.section(u'/', 1, 1)));
    p.take();
    // A take with no file chosen at the root gives "/" as the cell path, not "//".
    QCOMPARE(p.d().frames.at(0).cellPath, QStringLiteral("/"));
    QCOMPARE(p.drive1()->currentData().toString(), QStringLiteral("/"));
}

void TestPicker::countLoweredMidLoad() {
    Picker p;
    // The count is raised to 10 before the picker opens, so seven takes of c1 fit.
    p.menu("m211(10)");
    QCOMPARE(p.d().cellCount, 10);
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    for (int i = 0; i < 7; ++i) {
        p.take();
    }
    QCOMPARE(p.d().pickPos, 7);
    // The count drops to 5 while the position stands at 7, past the new count.
    p.menu("m211(5)");
    QVERIFY(p.choose(QStringLiteral("c5.bmp")));
    // That take still fills slot 7, where the position stood. It then ends the load, with
    // loadedCount at the new count of 5 and the picker hidden.
    p.take();
    QCOMPARE(p.d().frames.at(7).cellName, QStringLiteral("c5.bmp"));
    QCOMPARE(p.slotColour(7), kCells[4]);
    QCOMPARE(p.d().loadedCount, 5);
    QCOMPARE(p.d().pickPos, 0);
    QCOMPARE(p.counter(), QStringLiteral("1"));
    QVERIFY(!p.form()->isVisible());
}

void TestPicker::continueAfterRaisingCount() {
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    // Five takes complete the load at the starting count of five.
    for (int i = 0; i < 5; ++i) {
        p.take();
    }
    QCOMPARE(p.d().loadedCount, 5);
    // Raising the count to 10 leaves room to continue.
    p.menu("m211(10)");

    auto* m1 = p.f.mainWindow().findChild<QMenu*>(QStringLiteral("m1"));
    QVERIFY(m1);
    // Emitting aboutToShow stands in for opening menu m1 before m1con's state is read.
    Q_EMIT m1->aboutToShow();
    auto* m1con = p.f.mainWindow().findChild<QAction*>(QStringLiteral("m1con"));
    QVERIFY(m1con->isEnabled());
    m1con->trigger();
    // Continuing opens the picker at the sixth cell: position 5, counter 6.
    QVERIFY(p.form()->isVisible());
    QCOMPARE(p.counter(), QStringLiteral("6"));
    QCOMPARE(p.d().pickPos, 5);

    QVERIFY(p.choose(QStringLiteral("c2.bmp")));
    p.take();
    QCOMPARE(p.d().frames.at(5).cellName, QStringLiteral("c2.bmp"));
    QCOMPARE(p.slotColour(5), kCells[1]);
    // Slot 4's c1 from the first load is kept.
    QCOMPARE(p.d().frames.at(4).cellName, QStringLiteral("c1.bmp"));
    QCOMPARE(p.counter(), QStringLiteral("7"));
    QCOMPARE(p.d().pickPos, 6);
}

void TestPicker::closeBoxResets() {
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    p.take();
    QVERIFY(p.choose(QStringLiteral("c2.bmp")));
    p.take();
    QCOMPARE(p.d().pickPos, 2);

    // close() leaves the form for deferred deletion. Sending those posted events deletes it now,
    // so form() reads null.
    QVERIFY(p.form()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!p.form());
    // Closing goes back to the first cell and marks no load as complete, but the cells and
    // pictures already taken stay.
    QCOMPARE(p.d().pickPos, 0);
    QCOMPARE(p.d().loadedCount, 0);
    QCOMPARE(p.d().frames.at(0).cellName, QStringLiteral("c1.bmp"));
    QCOMPARE(p.d().frames.at(1).cellName, QStringLiteral("c2.bmp"));
    QCOMPARE(p.slotColour(0), kCells[0]);
    QCOMPARE(p.slotColour(1), kCells[1]);
    QVERIFY(p.f.platform.messages.isEmpty());

    // A new picker starts over at the current directory with the start picture, and its first take
    // overwrites only slot 0.
    p.openFromStart();
    QVERIFY(p.form()->isVisible());
    QCOMPARE(p.counter(), QStringLiteral("1"));
    QCOMPARE(p.dir1()->path(), p.base);
    QCOMPARE(p.file1()->path(), p.base);
    QCOMPARE(p.file1()->fileName(), QString());
    QCOMPARE(p.previewColour(), kOpening);
    QVERIFY(p.choose(QStringLiteral("opening.bmp")));
    p.take();
    QCOMPARE(p.d().frames.at(0).cellName, QStringLiteral("opening.bmp"));
    QCOMPARE(p.d().frames.at(1).cellName, QStringLiteral("c2.bmp"));
}

void TestPicker::badFile_data() {
    QTest::addColumn<QString>("kind");
    // Four ways a listed file can fail to give a picture.
    QTest::newRow("not a picture") << "text";
    QTest::newRow("damaged") << "damaged";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("vanished") << "vanished";
}

void TestPicker::badFile() {
    QFETCH(QString, kind);
    Picker p;
    const QString bad = p.f.cwd.file(QStringLiteral("pics/bad.bmp"));
    // Plain text under a .bmp name.
    if (kind == u"text") {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("these are my notes, not a picture\n");
    } else {
        writePicture(bad, Qt::white);
        if (kind == u"damaged") {
            // A header with 7 bits per pixel, which no BMP has.
            QFile file(bad);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Offset 28 is where a BMP keeps its 16-bit bit count: the 14-byte file header plus 14
            // bytes into the info header. The 7 is written little-endian.
            QVERIFY(file.seek(28));
            QCOMPARE(file.write(QByteArray("\x07\x00", 2)), 2);
        } else if (kind == u"unreadable") {
            // The file stays a good picture on disk, but the test platform fails its decode by
            // name.
            p.f.platform.failOperation(TestPlatform::Op::LoadPicture, QStringLiteral("bad.bmp"));
        }
    }
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    p.take();
    // The file is removed after the folder was listed, so it is still in the list when clicked.
    if (kind == u"vanished") {
        QVERIFY(QFile::remove(bad));
    }
    // A copy, so it keeps the state from before the bad click.
    const AnimationData before = p.d();

    // Clicking the bad file gives exactly one error naming it and changes nothing in the
    // animation.
    QVERIFY(p.choose(QStringLiteral("bad.bmp")));
    QCOMPARE(p.f.platform.messages.size(), 1);
    QVERIFY2(p.f.platform.messages.front().text.contains(QStringLiteral("bad.bmp")),
             qPrintable(p.f.platform.messages.front().text));
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(p.previewColour(), kCells[0]);
    // The choice goes back to the file the preview shows.
    QCOMPARE(p.file1()->fileName(), QStringLiteral("c1.bmp"));
    QCOMPARE(p.d().pickPos, before.pickPos);
    QCOMPARE(p.d().cellPaths(), before.cellPaths());
    QCOMPARE(p.counter(), QStringLiteral("2"));

    // The next take uses the last good preview, c1, for slot 1 and shows no new message.
    p.take();
    QCOMPARE(p.d().frames.at(1).cellName, QStringLiteral("c1.bmp"));
    QCOMPARE(p.d().frames.at(1).source, p.pics() + QStringLiteral("/c1.bmp"));
    QCOMPARE(p.slotColour(1), kCells[0]);
    QCOMPARE(p.f.platform.messages.size(), 1);
}

void TestPicker::severalFiles_data() {
    // Steps: "c3" a click, "+c3" a Shift-click, "^c3" a Ctrl-click, "+down" Shift+Down,
    // "^a" Ctrl+A.
    QTest::addColumn<int>("takenBefore");  // single takes of c1 first
    // Each list of steps ends on the choice that the take uses.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("taken");
    // The preview is given as an index into kCells.
    QTest::addColumn<int>("preview");  // the cell picture the preview shows before the take
    auto row = [](const char* name, int before, const QStringList& steps, const QStringList& taken,
                  int preview) { QTest::newRow(name) << before << steps << taken << preview; };
    // Clicking c2, then Shift-clicking c4, takes c2 to c4 with c4 previewed (index 3). Going
    // upwards, from c4 to c2, takes the same files in list order while the preview shows c2.
    row("Shift-click range", 0, {"c2", "+c4"}, {"c2.bmp", "c3.bmp", "c4.bmp"}, 3);
    row("Shift-click range upwards", 1, {"c4", "+c2"}, {"c2.bmp", "c3.bmp", "c4.bmp"}, 1);
    // Ctrl-clicking c3 twice adds and then removes it, leaving c1 and c5, with c5 shown.
    row("Ctrl-click adds and removes", 0, {"c1", "^c5", "^c3", "^c3"}, {"c1.bmp", "c5.bmp"}, 4);
    // Ctrl-clicking c4 out again sends the preview back to c1, index 0.
    row("Ctrl-click removes the one shown", 0, {"c1", "^c4", "^c4"}, {"c1.bmp"}, 0);
    row("Shift+arrows", 0, {"c2", "+down", "+down"}, {"c2.bmp", "c3.bmp", "c4.bmp"}, 3);
    // After two takes, three slots are left, so of c1 to c5 only c1, c2 and c3 are taken. The
    // preview shows c5, the end of the range clicked.
    row("range crosses the count", 2, {"c1", "+c5"}, {"c1.bmp", "c2.bmp", "c3.bmp"}, 4);
    // Ctrl+A chooses all five, and the preview shows c1, index 0.
    row("Ctrl+A", 0, {"^a"}, {"c1.bmp", "c2.bmp", "c3.bmp", "c4.bmp", "c5.bmp"}, 0);
}

void TestPicker::severalFiles() {
    QFETCH(int, takenBefore);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, taken);
    QFETCH(int, preview);
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    // takenBefore takes of the c1 preview fill the first slots.
    for (int i = 0; i < takenBefore; ++i) {
        p.take();
    }
    // Focus must be on the file list for the key steps to reach it.
    p.file1()->setFocus();
    for (const QString& step : steps) {
        if (step == u"+down") {
            QTest::keyClick(p.file1(), Qt::Key_Down, Qt::ShiftModifier);
        } else if (step == u"^a") {
            QTest::keyClick(p.file1(), Qt::Key_A, Qt::ControlModifier);
        } else if (step.startsWith(u'+')) {
            QVERIFY(p.click(step.mid(1) + QStringLiteral(".bmp"), Qt::ShiftModifier));
        } else if (step.startsWith(u'^')) {
            QVERIFY(p.click(step.mid(1) + QStringLiteral(".bmp"), Qt::ControlModifier));
        } else {
            QVERIFY(p.choose(step + QStringLiteral(".bmp")));
        }
    }
    QCOMPARE(p.previewColour(), kCells[preview]);
    QVERIFY(p.f.platform.messages.isEmpty());

    p.take();
    // room is what is left of the count of five. The taken column already lists no more than fits,
    // which the comparison confirms.
    const int room = 5 - takenBefore;
    const int count = int(std::min<qsizetype>(taken.size(), room));
    QCOMPARE(count, taken.size());
    for (int i = 0; i < count; ++i) {
        // The files fill consecutive slots from the position reached, in list order.
        const std::size_t cell = std::size_t(takenBefore + i);
        const QString path = p.pics() + u'/' + taken[i];
        QCOMPARE(p.d().frames.at(cell).cellName, taken[i]);
        QCOMPARE(p.d().frames.at(cell).cellPath, path);
        QCOMPARE(p.d().frames.at(cell).source, path);
        // The digit in the name picks the colour: c3.bmp gives 3, so kCells[2].
        QCOMPARE(p.slotColour(int(cell)), kCells[taken[i].mid(1, 1).toInt() - 1]);
    }
    // The files beyond the count are not taken.
    QCOMPARE(p.d().frames.at(5).cellName, QString());
    QVERIFY(p.d().frames.at(5).picture.isNull());
    QVERIFY(p.f.platform.messages.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    // When the files fill the count, the load completes just as it does after single takes.
    if (takenBefore + count == 5) {
        QVERIFY(!p.form()->isVisible());
        QCOMPARE(p.d().loadedCount, 5);
        QCOMPARE(p.d().pickPos, 0);
        QCOMPARE(p.counter(), QStringLiteral("1"));
        QCOMPARE(p.previewColour(), kOpening);
        return;
    }
    QVERIFY(p.form()->isVisible());
    QCOMPARE(p.d().loadedCount, 0);
    QCOMPARE(p.d().pickPos, takenBefore + count);
    QCOMPARE(p.counter(), QString::number(takenBefore + count + 1));

    // A plain click chooses one file again, whose previewed picture is taken as before.
    QVERIFY(p.choose(QStringLiteral("c5.bmp")));
    QCOMPARE(p.file1()->fileName(), QStringLiteral("c5.bmp"));
    // The shown picture's cache key, to see the take hand that same image to the next slot.
    const qint64 shown = p.image1()->picture().cacheKey();
    p.take();
    QCOMPARE(p.d().frames.at(std::size_t(takenBefore + count)).picture.cacheKey(), shown);
    QCOMPARE(p.d().frames.at(std::size_t(takenBefore + count)).cellName, QStringLiteral("c5.bmp"));
    // If that take filled the last slot, the load is complete and there is no position to step
    // back from.
    if (takenBefore + count + 1 == 5) {
        QCOMPARE(p.d().loadedCount, 5);
        return;
    }
    QCOMPARE(p.d().pickPos, takenBefore + count + 1);

    // 「１つ戻る」 steps back one cell.
    p.stepBack();
    // After the range take, a step back moves one cell only, not back over the whole range.
    QCOMPARE(p.d().pickPos, takenBefore + count);
    QCOMPARE(p.counter(), QString::number(takenBefore + count + 1));
}

void TestPicker::severalFilesOneBad_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a picture") << "text";
    QTest::newRow("unreadable") << "unreadable";
    QTest::newRow("vanished") << "vanished";
}

void TestPicker::severalFilesOneBad() {
    QFETCH(QString, kind);
    Picker p;
    p.openFromStart();
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(p.choose(QStringLiteral("c1.bmp")));
    p.take();
    QVERIFY(p.choose(QStringLiteral("c2.bmp")));
    // Chooses c2, c3 and c4, rows 1 to 3 of the list.
    QVERIFY(p.click(QStringLiteral("c4.bmp"), Qt::ShiftModifier));
    // c3 goes bad after it was chosen: the take reads every file again.
    const QString bad = p.pics() + QStringLiteral("/c3.bmp");
    if (kind == u"text") {
        QFile file(bad);
        // Truncate replaces the picture's content, while the file stays listed.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("these are my notes, not a picture\n");
    } else if (kind == u"unreadable") {
        p.f.platform.failOperation(TestPlatform::Op::LoadPicture, QStringLiteral("c3.bmp"));
    } else {
        QVERIFY(QFile::remove(bad));
    }
    const AnimationData before = p.d();

    // The take reads c2, c3 and c4 again and fails on c3, so nothing is stored. There is one
    // message naming c3, the animation is unchanged, the counter is still 2 and the three rows
    // stay chosen.
    p.take();
    QCOMPARE(p.f.platform.messages.size(), 1);
    QVERIFY2(p.f.platform.messages.front().text.contains(QStringLiteral("c3.bmp")),
             qPrintable(p.f.platform.messages.front().text));
    QVERIFY(!QGuiApplication::overrideCursor());
    test::verifyAnimationUnchanged(before, p.d());
    QCOMPARE(p.counter(), QStringLiteral("2"));
    QVERIFY(p.form()->isVisible());
    QCOMPARE(p.file1()->chosenRows(), (QList<int>{1, 2, 3}));

    // Choosing the bad file again fails its preview: it leaves the choice, the others stay and
    // the file the preview shows is current.
    QVERIFY(p.click(QStringLiteral("c3.bmp"), Qt::ControlModifier));
    // The first Ctrl-click takes c3 out of the choice, leaving rows 1 and 3.
    QCOMPARE(p.file1()->chosenRows(), (QList<int>{1, 3}));
    // A second Ctrl-click tries to add c3 back, which decodes it again and fails.
    QVERIFY(p.click(QStringLiteral("c3.bmp"), Qt::ControlModifier));
    // That failure gives a second message. c3 stays out, c4 becomes current and its picture is
    // previewed.
    QCOMPARE(p.f.platform.messages.size(), 2);
    QVERIFY(p.f.platform.messages.back().text.contains(QStringLiteral("c3.bmp")));
    QCOMPARE(p.file1()->chosenRows(), (QList<int>{1, 3}));
    QCOMPARE(p.file1()->currentRow(), 3);
    QCOMPARE(p.previewColour(), kCells[3]);
    // The take now stores c2 and c4 in slots 1 and 2, and the counter moves to 4.
    p.take();
    QCOMPARE(p.d().frames.at(1).cellName, QStringLiteral("c2.bmp"));
    QCOMPARE(p.d().frames.at(2).cellName, QStringLiteral("c4.bmp"));
    QCOMPARE(p.slotColour(2), kCells[3]);
    QCOMPARE(p.counter(), QStringLiteral("4"));
}

void TestPicker::letterCaseOfPattern() {
    Picker p;
    const QString dir = p.f.cwd.file(QStringLiteral("camera"));
    // Extensions in any letter case must all be listed, while notes.txt and e.png.bak must not.
    writePicture(dir + QStringLiteral("/IMG_0001.JPG"), kCells[1]);
    writePicture(dir + QStringLiteral("/b.Gif"), kCells[2]);
    writePicture(dir + QStringLiteral("/c.jpeg"), kCells[3]);
    writePicture(dir + QStringLiteral("/d.BMP"), kCells[4]);
    // Opening for writing creates an empty file, and only its name matters here.
    QFile(dir + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);
    writePicture(dir + QStringLiteral("/e.png.bak"), kCells[0]);
    p.openFromStart();
    QVERIFY(p.openFolder(p.base + QStringLiteral("/camera")));
    // Sorting ignores letter case, so IMG_0001.JPG comes after d.BMP.
    QCOMPARE(listed(p.file1()), (QStringList{"b.Gif", "c.jpeg", "d.BMP", "IMG_0001.JPG"}));
    QVERIFY(p.choose(QStringLiteral("IMG_0001.JPG")));
    const QColor shown = p.previewColour();
    // A JPEG need not decode to its exact colour, so green is checked within 8 and red only for
    // being low.
    QVERIFY(qAbs(shown.green() - kCells[1].green()) < 8 && shown.red() < 0x40);
    p.take();
    QCOMPARE(p.d().frames.at(0).cellPath, p.base + QStringLiteral("/camera/IMG_0001.JPG"));
}

void TestPicker::naturalOrder() {
    Picker p;
    const QString dir = p.f.cwd.file(QStringLiteral("series"));
    // The files are written out of order and in mixed case. The list compares numbers by value and
    // ignores case, so Bird1 comes first and bird10 follows bird3.
    for (const char* name : {"bird10.png", "bird2.bmp", "Bird1.gif", "bird11.JPG", "bird3.PNG"}) {
        writePicture(dir + u'/' + QString::fromLatin1(name), kCells[0]);
    }
    for (const char* name : {"take10", "take9", "Take1"}) {
        QVERIFY(QDir().mkpath(dir + u'/' + QString::fromLatin1(name)));
    }
    p.openFromStart();
    QVERIFY(p.openFolder(p.base + QStringLiteral("/series")));
    QCOMPARE(listed(p.file1()),
             (QStringList{"Bird1.gif", "bird2.bmp", "bird3.PNG", "bird10.png", "bird11.JPG"}));
    // Subfolders are indented under the open folder.
    QStringList folders = listed(p.dir1()).mid(listed(p.dir1()).size() - 3);
    // Only the last three entries, the subfolders, are kept. Trimming removes their indentation,
    // leaving Take1, take9 and take10 in numeric order whatever their case.
    for (QString& folder : folders) {
        folder = folder.trimmed();
    }
    QCOMPARE(folders, (QStringList{"Take1", "take9", "take10"}));
}

void TestPicker::unreadableFolder() {
    Picker p;
    p.openFromStart();
    const QStringList files = listed(p.file1());
    // From here on, listing any folder named pics fails.
    p.f.platform.failOperation(TestPlatform::Op::ListFolder, QStringLiteral("pics"));
    QVERIFY(p.openFolder(p.pics()));
    // The failed open reports once and leaves both lists where they were, with the current
    // directory still highlighted.
    QCOMPARE(p.f.platform.messages.size(), 1);
    QVERIFY(p.f.platform.messages.front().text.contains(QStringLiteral("pics")));
    QCOMPARE(p.dir1()->path(), p.base);
    QCOMPARE(FolderList::itemPath(p.dir1()->currentItem()), p.base);
    QCOMPARE(p.file1()->path(), p.base);
    QCOMPARE(listed(p.file1()), files);

    // With the failures cleared, the same double-click works and adds no message.
    p.f.platform.clearFailures();
    QVERIFY(p.openFolder(p.pics()));
    QCOMPARE(p.file1()->path(), p.pics());
    QCOMPARE(p.f.platform.messages.size(), 1);

    // Opening the open folder again reads it again.
    writePicture(p.pics() + QStringLiteral("/late.bmp"), Qt::white);
    // The folder is already open, yet the double-click lists it again, now with late.bmp.
    QVERIFY(p.openFolder(p.pics()));
    QVERIFY(listed(p.file1()).contains(QStringLiteral("late.bmp")));
}

void TestPicker::drives_data() {
    QTest::addColumn<bool>("readable");
    QTest::newRow("readable volume") << true;
    QTest::newRow("volume that cannot be read") << false;
}

void TestPicker::drives() {
    QFETCH(bool, readable);
    Picker p;
    // A stick plugged in: a volume the list offers, here a folder of the test.
    const QString stick = p.base + QStringLiteral("/stick");
    // A folder of the test stands in for a plugged-in volume, holding one picture.
    writePicture(stick + QStringLiteral("/s.bmp"), Qt::white);
    // In the unreadable case, listing the stick fails.
    if (!readable) {
        p.f.platform.failOperation(TestPlatform::Op::ListFolder, QStringLiteral("stick"));
    }
    p.openFromStart();
    // The drive shown before the switch, for the failing case to compare with.
    const QString drive = p.drive1()->drive();
    // The folder is added as a volume whose item data is its path.
    p.drive1()->addItem(stick, stick);
    p.drive1()->setFocus();
    // End selects the last entry, the added stick, as a user would from the keyboard.
    QTest::keyClick(p.drive1(), Qt::Key_End);
    if (readable) {
        QVERIFY(p.f.platform.messages.isEmpty());
        QCOMPARE(p.drive1()->currentData().toString(), stick);
        QCOMPARE(p.dir1()->path(), stick);
        QCOMPARE(p.file1()->path(), stick);
        QCOMPARE(listed(p.file1()), QStringList{"s.bmp"});
    } else {
        QCOMPARE(p.f.platform.messages.size(), 1);
        QVERIFY(p.f.platform.messages.front().text.contains(QStringLiteral("stick")));
        // A volume that cannot be read reports once, and the drive list and both lists stay where
        // they were.
        QCOMPARE(p.drive1()->drive(), drive);
        QCOMPARE(p.dir1()->path(), p.base);
        QCOMPARE(p.file1()->path(), p.base);
    }
}

void TestPicker::openingMissing() {
    // No data folders: nothing but the current directory could hold opening.bmp.
    test::TempCurrentDir cwd;
    // Only a.bmp is written, so the start picture cannot be found.
    writePicture(cwd.file(QStringLiteral("a.bmp")), kCells[0]);
    TestPlatform platform;
    // The app is built by hand here, with its own platform, instead of through AppFixture.
    // Triggering m1st opens the picker as the menu does.
    ParaparaApp app(platform);
    app.start();
    app.mainWindow().findChild<QAction*>(QStringLiteral("m1st"))->trigger();
    CellPicker* form = app.windows().cellPicker.ifExists();
    QVERIFY(form && form->isVisible());
    auto* image1 = form->findChild<PictureBox*>(names::picker::preview);
    // A missing start picture leaves the preview empty and raises no error.
    QVERIFY(image1->picture().isNull());
    QVERIFY(platform.messages.isEmpty());

    // The picker works without it; completion and the close box leave the preview empty.
    auto* file1 = form->findChild<FileList*>(names::picker::fileList);
    QCOMPARE(file1->item(0)->text(), QStringLiteral("a.bmp"));
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, {},
                      file1->visualItemRect(file1->item(0)).center());
    QCOMPARE(centreColour(image1->picture()), kCells[0]);
    auto* take = form->findChild<QPushButton*>(names::picker::takeButton);
    // With a.bmp previewed, five takes fill the count of five.
    for (int i = 0; i < 5; ++i) {
        QTest::mouseClick(take, Qt::LeftButton);
    }
    QCOMPARE(app.document().state().data().loadedCount, 5);
    // On completion the preview goes back to the start picture, here none, so it is empty again.
    QVERIFY(image1->picture().isNull());
    QVERIFY(platform.messages.isEmpty());
}

void TestPicker::hourglassWhileDecoding() {
    test::TempCurrentDir cwd;
    writePicture(cwd.file(QStringLiteral("opening.bmp")), kOpening);
    writePicture(cwd.file(QStringLiteral("a.bmp")), kCells[0]);
    // Opening for writing creates an empty b.bmp, listed as a picture but failing to decode.
    QFile(cwd.file(QStringLiteral("b.bmp"))).open(QIODevice::WriteOnly);
    writePicture(cwd.file(QStringLiteral("c.bmp")), kCells[2]);
    TestPlatform platform;
    // "name:wait" or "name:normal", one per picture decoded; several are decoded at once on
    // worker threads.
    QStringList cursors;
    // The hook can run on several threads at once, so the list is touched only under the mutex.
    QMutex cursorsMutex;
    platform.onOperation = [&](TestPlatform::Op op, const QString& path) {
        if (op != TestPlatform::Op::LoadPicture) {
            return;
        }
        const QCursor* cursor = QGuiApplication::overrideCursor();
        const QMutexLocker lock(&cursorsMutex);
        // Each entry is the file's name plus whether the hourglass was up during its decode.
        cursors << QFileInfo(path).fileName() + u':' +
                       (cursor && cursor->shape() == Qt::WaitCursor ? QStringLiteral("wait")
                                                                    : QStringLiteral("normal"));
    };
    ParaparaApp app(platform);
    app.start();
    app.mainWindow().findChild<QAction*>(QStringLiteral("m1st"))->trigger();
    auto* file1 = app.windows().cellPicker.get().findChild<FileList*>(names::picker::fileList);
    for (const char* name : {"a.bmp", "b.bmp"}) {
        QListWidgetItem* item = file1->findItems(QString::fromLatin1(name), Qt::MatchExactly)[0];
        QTest::mouseClick(file1->viewport(), Qt::LeftButton, {},
                          file1->visualItemRect(item).center());
        // No hourglass may be left up after a click, whether the decode worked or failed.
        QVERIFY(!QGuiApplication::overrideCursor());
    }
    // The start picture is no preview of a chosen file; the empty b.bmp fails to decode.
    QCOMPARE(cursors, (QStringList{"opening.bmp:normal", "a.bmp:wait", "b.bmp:wait"}));
    // Only the empty b.bmp gave a message.
    QCOMPARE(platform.messages.size(), 1);

    // Taking several files decodes them all under the hourglass.
    QListWidgetItem* c = file1->findItems(QStringLiteral("c.bmp"), Qt::MatchExactly)[0];
    // After b.bmp failed, the choice went back to a.bmp, so this Ctrl-click chooses both a.bmp and
    // c.bmp.
    QTest::mouseClick(file1->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      file1->visualItemRect(c).center());
    // Cleared after the choice so that only the take's decodes are recorded.
    cursors.clear();
    QTest::mouseClick(
        app.windows().cellPicker.get().findChild<QPushButton*>(names::picker::takeButton),
        Qt::LeftButton);
    QVERIFY(!QGuiApplication::overrideCursor());
    // Sorted because worker threads can finish in any order.
    cursors.sort();
    QCOMPARE(cursors, (QStringList{"a.bmp:wait", "c.bmp:wait"}));
    // a.bmp went to slot 0 and c.bmp to slot 1, with no further message.
    QCOMPARE(app.document().state().data().frames.at(1).cellName, QStringLiteral("c.bmp"));
    QCOMPARE(platform.messages.size(), 1);
}

void TestPicker::drivesReadAgainWhenDroppedDown() {
    QStringList roots{QStringLiteral("/"), QStringLiteral("/home")};
    DriveList list;
    list.setDrives(roots);
    // The source lambda reads roots by reference, so a later insertion is what the list sees when
    // it reads again.
    list.setSource([&roots] { return roots; });
    // Of the two roots, the list shows /home for this path, not /.
    list.showDriveOf(QStringLiteral("/home/me/pics"));
    QCOMPARE(list.currentData().toString(), QStringLiteral("/home"));
    // Records every change of the current index from here on.
    QSignalSpy changes(&list, &QComboBox::currentIndexChanged);
    list.show();

    // A stick is plugged in while the list is shown.
    roots.insert(1, QStringLiteral("/media/stick"));
    // Dropping the list down reads the drives again. The stick appears as entry 1, and /home moves
    // from index 1 to 2 yet stays current, with no index change signalled.
    list.showPopup();
    list.hidePopup();
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.itemData(1).toString(), QStringLiteral("/media/stick"));
    QCOMPARE(list.currentData().toString(), QStringLiteral("/home"));
    QCOMPARE(changes.count(), 0);
}

QTEST_MAIN(TestPicker)
#include "test_picker.moc"
