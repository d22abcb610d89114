// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile files through the real windows: every picture variant shown correctly in the cell
// picker's preview and taken into a frame slot; every broken or oversized file refused with
// one message that names the problem, nothing changed.
#include "tests/support/objectnames.h"
#include "tests/support/picturechecks.h"
#include "tests/support/testenv.h"
#include "tools/fixtures/picturefixtures.h"
#include "windows/cellpicker.h"
#include "windows/folderlists.h"
#include "windows/mainwindow.h"
#include "windows/picturebox.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace pp;
namespace names = pp::test::names;
using namespace pp::fixtures;
using pp::test::AppFixture;
using pp::test::colourMismatch;
using pp::test::problemMessage;
using pp::test::writeBytes;
using pp::test::writePicture;

namespace {

// The colour first.bmp is painted in. After a refused file the preview's centre must still show
// it, which shows the earlier picture stayed on screen.
const QColor kFirst(0x30, 0x90, 0x50);

// The program with the cell picker open at the folder "pics", which holds first.bmp and the
// file under test, and first.bmp taken as cell 0.
struct PickerAt {
    // Taking first.bmp fills frame 0 and moves the picker on. That is why a later take lands in
    // frame 1 and why a refusal must leave the counter at "2".
    explicit PickerAt(const QString& name, const QByteArray& bytes) {
        writePicture(f.cwd.file(QStringLiteral("pics/first.bmp")), kFirst);
        writeBytes(f.cwd.file(QStringLiteral("pics/") + name), bytes);
        form = &test::openThroughMenu(f, QStringLiteral("m1st"), &SecondaryWindows::cellPicker);
        openFolder(f.platform.currentDirectory() + QStringLiteral("/pics"));
        choose(QStringLiteral("first.bmp"));
        test::clickButton(form, names::picker::takeButton);
    }
    // These three look their control up by the object name shared with the window, on every call,
    // so they always reach the live control.
    FileList* file1() { return form->findChild<FileList*>(names::picker::fileList); }
    PictureBox* image1() { return form->findChild<PictureBox*>(names::picker::preview); }
    QString counter() { return form->findChild<QLabel*>(names::picker::counterLabel)->text(); }
    // Double-clicks the folder's entry in the folder list, as a user enters a folder. Choosing a
    // file by name afterwards relies on the file list showing that folder.
    void openFolder(const QString& path) {
        auto* dir1 = form->findChild<FolderList*>(names::picker::folderList);
        QListWidgetItem* item = dir1->findFolder(path);
        QVERIFY(item);
        test::doubleClickEntry(dir1, item);
    }
    // A single click selects the file. In the tests this alone must fill the preview or raise the
    // refusal message, before any take.
    void choose(const QString& name) { QVERIFY(test::clickEntry(file1(), name)); }
    void take() { test::clickButton(form, names::picker::takeButton); }

    AppFixture f;
    CellPicker* form = nullptr;
};

}  // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pickerShowsEveryVariant_data();
    void pickerShowsEveryVariant();
    void pickerRefusesBadPictures_data();
    void pickerRefusesBadPictures();
};

// The huge JPEG row always gets a tolerance of 2, whatever its fixture holds.
void TestHostileFiles::pickerShowsEveryVariant_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<ExpectedColour>>("expected");
    QTest::addColumn<int>("tolerance");
    for (const PictureFixture& f : goodPictures()) {
        QTest::newRow(qPrintable(f.name)) << f.name << f.bytes << f.expected << f.tolerance;
    }
    const PictureFixture huge = hugeJpeg();
    QTest::newRow("20000 x 20000 JPEG") << huge.name << huge.bytes << huge.expected << 2;
}

// Each good variant goes through two steps. Choosing it must fill the preview with no message.
// Taking it must store it in frame 1 at the device size of the picture target, with the file's
// name as the cell name.
void TestHostileFiles::pickerShowsEveryVariant() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<ExpectedColour>, expected);
    QFETCH(int, tolerance);
    PickerAt p(name, bytes);

    p.choose(name);
    QVERIFY2(p.f.platform.messages.isEmpty(), qPrintable(p.f.platform.messages.value(0).text));
    const QString previewWrong = colourMismatch(p.image1()->picture(), expected, tolerance);
    QVERIFY2(previewWrong.isEmpty(), qPrintable(previewWrong));

    p.take();
    // Frame 1, because the constructor's take already filled frame 0 with first.bmp.
    const QImage& slot = p.f.state().data().frames.at(1).picture;
    QCOMPARE(slot.size(), p.f.state().pictureTarget().devicePixels);
    const QString slotWrong = colourMismatch(slot, expected, tolerance);
    QVERIFY2(slotWrong.isEmpty(), qPrintable(slotWrong));
    QCOMPARE(p.f.state().data().frames.at(1).cellName, name);
}

// Each row is named by why the file is bad. Its expected text is the problem message for that
// fixture's problem.
void TestHostileFiles::pickerRefusesBadPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    for (const BadPictureFixture& f : badPictures()) {
        QTest::newRow(qPrintable(f.why)) << f.name << f.bytes << problemMessage(f.problem);
    }
}

// One message must start with the problem text and name the file. After it, the picker must look
// as it did with first.bmp chosen.
void TestHostileFiles::pickerRefusesBadPictures() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    PickerAt p(name, bytes);
    // The snapshot is taken before the bad file is chosen, so everything the refusal might touch
    // is compared against it.
    const AnimationData before = p.f.state().snapshot();

    p.choose(name);

    QCOMPARE(p.f.platform.messages.size(), 1);
    const QString text = p.f.platform.messages.front().text;
    QVERIFY2(text.startsWith(message), qPrintable(text));
    QVERIFY2(text.contains(name), qPrintable(text));
    // An override cursor left set would mean the refusal path did not restore the cursor.
    QVERIFY(!QGuiApplication::overrideCursor());
    QCOMPARE(test::centreColour(p.image1()->picture()), kFirst);
    QCOMPARE(p.file1()->fileName(), QStringLiteral("first.bmp"));
    QCOMPARE(p.counter(), QStringLiteral("2"));
    const AnimationData& after = p.f.state().data();
    QCOMPARE(after.pickPos, before.pickPos);
    QCOMPARE(after.cellPaths(), before.cellPaths());
    // Equal cache keys mean the slot still holds the same image data. Equal pixels from a reloaded
    // copy would not pass.
    QCOMPARE(after.frames.at(1).picture.cacheKey(), before.frames.at(1).picture.cacheKey());
}

QTEST_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
