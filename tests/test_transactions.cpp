// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the windows ask for, without a window: each transaction takes its input and gives the
// whole new animation or one error, with nothing half done.
#include "animation/animationstate.h"
#include "platform/testing/testplatform.h"
#include "tests/support/testenv.h"
#include "transactions/cellsload.h"
#include "transactions/favourites.h"
#include "transactions/packageexport.h"
#include "transactions/packageload.h"
#include "transactions/pickload.h"
#include "transactions/samples.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

using namespace pp;
using namespace pp::test;

namespace {

// The state and the platform a transaction works on, in a fresh current directory.
struct Bench {
    // Declared first, so the temporary current directory is built before the platform and state
    // and destroyed after them.
    TempCurrentDir cwd;
    // The source tree's data folder is the platform's shared data folder, so dataFile finds the
    // sample pictures there when the current directory lacks them.
    TestPlatform platform{QStringList{QStringLiteral(PARAPARA_SOURCE_DATADIR)}};
    AnimationState state;

    // Cells as the picker leaves them, so a test can see the cell table left alone or replaced.
    void pickCells(int count) {
        // Every slot gets the same blue picture, loaded at the state's picture target, so any slot
        // a transaction leaves alone still shows blue. The count is set as a custom count, and all
        // of its cells count as loaded.
        const QString path = writePicture(cwd.file("picked.bmp"), Qt::blue);
        for (int i = 0; i < count; ++i) {
            state.setCell(i, path, QStringLiteral("picked.bmp"));
            state.setPicture(i, platform.loadPicture(path, state.pictureTarget()).take(), path);
        }
        state.chooseCustomCount(count);
        state.setLoadedCount(count);
    }
};

QColor centreOf(const QImage& image) {
    return centreColour(image);
}

}  // namespace

// Lets ErrorCode serve as a data column and be read back with QFETCH.
Q_DECLARE_METATYPE(pp::ErrorCode)

class TransactionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadCellsAsAFavouritesRead();
    void loadCellsRefused_data();
    void loadCellsRefused();
    void favouritesRoundTrip();
    void packageFolderBesideTheList_data();
    void packageFolderBesideTheList();
    void packageLeavesTheCellTable();
    void packageEntryThroughALink_data();
    void packageEntryThroughALink();
    void exportOutcomes_data();
    void exportOutcomes();
    void samples_data();
    void samples();
    void sampleThatCannotBeLoaded_data();
    void sampleThatCannotBeLoaded();
    void pickLoad_data();
    void pickLoad();
};

// Twelve picked cells, then five new paths with one of them listed twice. The load takes all five
// in order, the duplicate included, and sets the count, the count mark and the loaded count to 5.
void TransactionsTest::loadCellsAsAFavouritesRead() {
    Bench b;
    b.pickCells(12);
    const QStringList paths{writePicture(b.cwd.file("a/red.bmp"), Qt::red),
                            writePicture(b.cwd.file("b/green.jpg"), Qt::green),
                            writePicture(b.cwd.file("a/red.bmp"), Qt::red),
                            writePicture(b.cwd.file("white.gif"), Qt::white),
                            writePicture(b.cwd.file("ten.bmp"), Qt::yellow)};

    QVERIFY(loadCells(b.platform, b.state, paths).ok());

    const AnimationData& d = b.state.data();
    QCOMPARE(d.cellCount, 5);
    QCOMPARE(d.countMark, 5);
    QCOMPARE(d.loadedCount, 5);
    QVERIFY(d.loadStarted);
    // Colours within 8 per channel leave room for green.jpg's JPEG loss; the cell name is the file
    // name alone, while the cell path keeps its folder.
    const QColor colours[] = {Qt::red, Qt::green, Qt::red, Qt::white, Qt::yellow};
    const QString names[] = {"red.bmp", "green.jpg", "red.bmp", "white.gif", "ten.bmp"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(d.frames.at(std::size_t(i)).cellPath, paths[i]);
        QCOMPARE(d.frames.at(std::size_t(i)).cellName, names[i]);
        const QColor centre = centreOf(d.frames.at(std::size_t(i)).picture);
        QVERIFY2(qAbs(centre.red() - colours[i].red()) < 8 &&
                     qAbs(centre.green() - colours[i].green()) < 8 &&
                     qAbs(centre.blue() - colours[i].blue()) < 8,
                 qPrintable(centre.name()));
    }
    // Beyond the new count the slots and the cell table keep what the picker left.
    QCOMPARE(d.frames.at(5).cellName, QStringLiteral("picked.bmp"));
    QCOMPARE(centreOf(d.frames.at(11).picture), QColor(Qt::blue));
    QCOMPARE(d.frameRate, 1);
}

// "501 pictures" is one past the limit of 500, and the detail must give both numbers. In "missing
// picture" the second of three paths names a file that was never written.
void TransactionsTest::loadCellsRefused_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("missing");  // a path in the list that is not there
    QTest::addColumn<ErrorCode>("code");
    QTest::addColumn<QString>("named");  // what the error must name
    QTest::newRow("501 pictures") << 501 << QString() << ErrorCode::TooManyCells
                                  << QStringLiteral("501 枚 (500 枚まで)");
    QTest::newRow("missing picture")
        << 3 << QStringLiteral("gone.bmp") << ErrorCode::FileMissing << QStringLiteral("gone.bmp");
}

void TransactionsTest::loadCellsRefused() {
    QFETCH(int, count);
    QFETCH(QString, missing);
    QFETCH(ErrorCode, code);
    QFETCH(QString, named);
    Bench b;
    b.pickCells(10);
    // The missing file sits at index 1, so index 0 could have loaded before the failure; comparing
    // against this snapshot shows that nothing of it was kept.
    const AnimationData before = b.state.snapshot();
    const QString picture = writePicture(b.cwd.file("a.bmp"), Qt::red);
    // count copies of the one picture that exists.
    QStringList paths(count, picture);
    if (!missing.isEmpty()) {
        paths[1] = b.cwd.file(missing);
    }

    const Status loaded = loadCells(b.platform, b.state, paths);

    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.error().code, code);
    QVERIFY2(loaded.error().detail.contains(named), qPrintable(loaded.error().detail));
    compareAnimation(b.state.data(), before);
}

// Cell 1 is replaced by a picture whose name is not ASCII. registerFavourites writes my_anime in
// the current directory, one record per cell, with full paths in cell order.
void TransactionsTest::favouritesRoundTrip() {
    Bench b;
    b.pickCells(3);
    b.state.setCell(1, writePicture(b.cwd.file("顔.bmp"), Qt::red), QStringLiteral("顔.bmp"));
    QVERIFY(registerFavourites(b.platform, b.state.data()).ok());
    // The paths as they are, in code page 932 (顔 is 0x8A 0xE7).
    const QByteArray folder = QFile::encodeName(b.cwd.path());
    QCOMPARE(readBytes(b.cwd.file("my_anime")), listRecord(folder + "/picked.bmp") +
                                                    listRecord(folder + "/\x8a\xe7.bmp") +
                                                    listRecord(folder + "/picked.bmp"));

    // A second bench with its own current directory reads the copied list. The paths in it are
    // absolute, so the pictures are still found in the first bench's directory, which lives until
    // the test ends.
    Bench other;
    QVERIFY(QFile::copy(b.cwd.file("my_anime"), other.cwd.file("my_anime")));
    QVERIFY(readFavourites(other.platform, other.state).ok());
    const AnimationData& d = other.state.data();
    QCOMPARE(d.cellCount, 3);
    // The code page 932 name comes back as the same Unicode path and cell name.
    QCOMPARE(d.frames.at(1).cellPath, b.cwd.file("顔.bmp"));
    QCOMPARE(d.frames.at(1).cellName, QStringLiteral("顔.bmp"));
    QCOMPARE(centreOf(d.frames.at(1).picture), QColor(Qt::red));
}

// The folder is the list's path without its .kfm ending, and a relative result is taken against
// the platform's current directory. For ".kfm" nothing is left, so the expected value is the
// current directory followed by a single slash.
void TransactionsTest::packageFolderBesideTheList_data() {
    QTest::addColumn<QString>("listFile");
    QTest::addColumn<QString>("folder");  // relative to the current directory when not absolute
    QTest::newRow("bare name") << QStringLiteral("旅.kfm") << QStringLiteral("旅");
    QTest::newRow("absolute") << QStringLiteral("/srv/pkg/x.kfm") << QStringLiteral("/srv/pkg/x");
    QTest::newRow("nothing but the extension") << QStringLiteral(".kfm") << QString();
}

void TransactionsTest::packageFolderBesideTheList() {
    QFETCH(QString, listFile);
    QFETCH(QString, folder);
    Bench b;
    const QString expected =
        QDir::isAbsolutePath(folder) ? folder : b.platform.currentDirectory() + u'/' + folder;
    QCOMPARE(packageFolderOf(b.platform, listFile), expected);
}

void TransactionsTest::packageLeavesTheCellTable() {
    Bench b;
    b.pickCells(7);
    writePicture(b.cwd.file("pkg/a.bmp"), Qt::red);
    writePicture(b.cwd.file("pkg/b.bmp"), Qt::green);
    // The frame rate on the first line, then one record per entry; a.bmp appears twice.
    writeBytes(b.cwd.file("pkg.kfm"),
               "10\r\n" + listRecord("a.bmp") + listRecord("b.bmp") + listRecord("a.bmp"));
    const AnimationData before = b.state.snapshot();

    QVERIFY(
        loadPackage(b.platform, b.state, "pkg.kfm", packageFolderOf(b.platform, "pkg.kfm")).ok());

    // The three entries fill slots 0 to 2 at rate 10, with a timer interval of 1000 / 10 = 100 ms
    // and the custom count mark. Slot 3 keeps its picked blue picture, and the cell paths and
    // names stay the picker's, so a package changes only the slots.
    const AnimationData& d = b.state.data();
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(d.loadedCount, 3);
    QCOMPARE(d.frameRate, 10);
    QCOMPARE(d.rateMark, 10);
    QCOMPARE(d.timerInterval, 100);
    QCOMPARE(d.countMark, kCustomCountMark);
    QCOMPARE(centreOf(d.frames.at(0).picture), QColor(Qt::red));
    QCOMPARE(centreOf(d.frames.at(1).picture), QColor(Qt::green));
    QCOMPARE(centreOf(d.frames.at(2).picture), QColor(Qt::red));
    QCOMPARE(centreOf(d.frames.at(3).picture), QColor(Qt::blue));
    QCOMPARE(d.cellPaths(), before.cellPaths());
    QCOMPARE(cellNames(d), cellNames(before));
}

// Every entry that is a symbolic link is refused, even one pointing at a.bmp in the same folder or
// at nothing. A plain file is accepted even when the package folder itself is a link.
void TransactionsTest::packageEntryThroughALink_data() {
    QTest::addColumn<QString>("entry");    // the name in the list
    QTest::addColumn<QString>("linkTo");   // what the entry is a link to; empty: a plain file
    QTest::addColumn<bool>("folderLink");  // the package folder itself is a link elsewhere
    QTest::addColumn<bool>("refused");
    QTest::newRow("plain file") << "b.bmp" << QString() << false << false;
    QTest::newRow("link to a file outside") << "b.bmp"
                                            << "../secret.bmp" << false << true;
    QTest::newRow("link to a file inside") << "b.bmp"
                                           << "a.bmp" << false << true;
    QTest::newRow("link to nothing") << "b.bmp"
                                     << "gone.bmp" << false << true;
    QTest::newRow("link to a folder outside") << "b.bmp"
                                              << ".." << false << true;
    QTest::newRow("plain file in a linked folder") << "b.bmp" << QString() << true << false;
    QTest::newRow("link outside in a linked folder") << "b.bmp"
                                                     << "../secret.bmp" << true << true;
}

// A package cannot reach outside its folder through a symbolic link: such an entry is refused
// like a name that leads out, with one error naming the list file and the entry.
void TransactionsTest::packageEntryThroughALink() {
    QFETCH(QString, entry);
    QFETCH(QString, linkTo);
    QFETCH(bool, folderLink);
    QFETCH(bool, refused);
    Bench b;
    b.pickCells(4);
    // With a linked folder the pictures really live in "elsewhere/real".
    const QString real = folderLink ? b.cwd.file("elsewhere/real") : b.cwd.file("pkg");
    QVERIFY(QDir().mkpath(real));
    if (folderLink) {
        QVERIFY(QFile::link(real, b.cwd.file("pkg")));
        writePicture(b.cwd.file("elsewhere/secret.bmp"), Qt::white);
    }
    // A white picture sits beside whichever folder holds the pictures, so "../secret.bmp" names an
    // existing picture in either layout and a refusal can only come from the link.
    writePicture(b.cwd.file("secret.bmp"), Qt::white);
    writePicture(real + "/a.bmp", Qt::red);
    if (linkTo.isEmpty()) {
        writePicture(real + u'/' + entry, Qt::green);
    } else {
        // The link's target is relative, so it resolves from the folder that holds the link.
        QVERIFY(QFile::link(linkTo, real + u'/' + entry));
    }
    // Rate 5, then a.bmp, then the entry under test as the second record.
    writeBytes(b.cwd.file("pkg.kfm"), "5\r\n" + listRecord("a.bmp") + listRecord(entry.toUtf8()));
    const AnimationData before = b.state.snapshot();

    const Status loaded =
        loadPackage(b.platform, b.state, "pkg.kfm", packageFolderOf(b.platform, "pkg.kfm"));

    if (!refused) {
        QVERIFY2(loaded.ok(), qPrintable(loaded.ok() ? QString() : loaded.error().message));
        QCOMPARE(b.state.data().cellCount, 2);
        QCOMPARE(centreOf(b.state.data().frames.at(1).picture), QColor(Qt::green));
        return;
    }
    QVERIFY(!loaded.ok());
    QCOMPARE(loaded.error().code, ErrorCode::BadName);
    QCOMPARE(loaded.error().message,
             QStringLiteral("パッケージのフォルダの中の絵を指していない名前があります。"));
    // The detail is the list file's native path, a newline and the entry in corner brackets. The
    // state is unchanged, so even a.bmp, the valid first entry, is not kept.
    QCOMPARE(loaded.error().detail,
             QDir::toNativeSeparators(b.cwd.file("pkg.kfm")) + QStringLiteral("\n「b.bmp」"));
    compareAnimation(b.state.data(), before);
}

enum class ExportCase { Made, LastFolder, FolderExists, BadName, EmptyCell, CopyFails };

// Only LastFolder and FolderExists report alreadyMade; the three error rows give the start of the
// expected message.
void TransactionsTest::exportOutcomes_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("alreadyMade");
    QTest::addColumn<QString>("error");  // the start of the error's message; empty: none
    QTest::newRow("made") << int(ExportCase::Made) << "pkg" << false << QString();
    QTest::newRow("the last folder made")
        << int(ExportCase::LastFolder) << "pkg" << true << QString();
    QTest::newRow("folder exists") << int(ExportCase::FolderExists) << "pkg" << true << QString();
    QTest::newRow("name with a slash") << int(ExportCase::BadName) << "a/b" << false
                                       << QStringLiteral("フォルダの名前に使えない文字「/」");
    QTest::newRow("cell without a picture")
        << int(ExportCase::EmptyCell) << "pkg" << false
        << QStringLiteral("2番目のセルに絵が読み込まれていません。");
    QTest::newRow("second copy fails")
        << int(ExportCase::CopyFails) << "pkg" << false
        << QStringLiteral("コンバートできませんでした（2番目のセル）。");
}

// A conversion makes the whole package, says the folder was already made and touches nothing,
// or gives one error and leaves the current directory as it was.
void TransactionsTest::exportOutcomes() {
    QFETCH(int, which);
    QFETCH(QString, name);
    QFETCH(bool, alreadyMade);
    QFETCH(QString, error);
    const auto kind = ExportCase(which);
    Bench b;
    const QString a = writePicture(b.cwd.file("src/a.bmp"), Qt::red);
    const QString c = writePicture(b.cwd.file("src/c.bmp"), Qt::green);
    // Two cells from src, red and green, or no path for cell 1 in the EmptyCell case, at a custom
    // count of 2 and rate 5.
    b.state.setCell(0, a, QStringLiteral("a.bmp"));
    b.state.setCell(1, kind == ExportCase::EmptyCell ? QString() : c, QStringLiteral("c.bmp"));
    b.state.chooseCustomCount(2);
    b.state.chooseRate(5);
    const QString folder = QDir::toNativeSeparators(b.cwd.file(name));
    // The last folder made is normally an unrelated "before"; when it equals the new folder,
    // exportPackage reports alreadyMade.
    QString lastFolder = QDir::toNativeSeparators(b.cwd.file("before"));
    if (kind == ExportCase::LastFolder) {
        lastFolder = folder;
    }
    // An existing folder of that name is also reported as already made rather than as an error.
    if (kind == ExportCase::FolderExists) {
        QVERIFY(QDir().mkpath(b.cwd.file(name)));
    }
    if (kind == ExportCase::CopyFails) {
        // An empty name arms the failure for any CopyFile call: the first call passes and the
        // second copy fails, after the first picture has been copied.
        b.platform.failOperation(TestPlatform::Op::CopyFile, QString(), 1);
    }
    // Taken after setup, so an error must remove everything the export made, and an already made
    // folder must leave the directory as it was.
    const QStringList before =
        QDir(b.cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Result<PackageExport> made = exportPackage(b.platform, b.state.data(), name, lastFolder);

    if (!error.isEmpty()) {
        QVERIFY(!made.ok());
        QVERIFY2(made.error().message.startsWith(error), qPrintable(made.error().message));
        QCOMPARE(QDir(b.cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        return;
    }
    QVERIFY(made.ok());
    QCOMPARE(made.value().folder, folder);
    QCOMPARE(made.value().alreadyMade, alreadyMade);
    if (alreadyMade) {
        QCOMPARE(QDir(b.cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        return;
    }
    // The list lands beside the folder as pkg.kfm: the rate, then each cell name in double quotes,
    // every line ending in CRLF. The pictures are copied byte for byte.
    QCOMPARE(readBytes(b.cwd.file("pkg.kfm")), QByteArray("5\r\n\"a.bmp\"\r\n\"c.bmp\"\r\n"));
    QCOMPARE(readBytes(b.cwd.file("pkg/a.bmp")), readBytes(a));
    QCOMPARE(readBytes(b.cwd.file("pkg/c.bmp")), readBytes(c));
}

// The face shows five pictures at one a second (interval 1000 ms, rate mark 1). The bird fills 17
// slots from 13 pictures, the first four each held for two slots, at 100 ms, rate mark 10 and the
// custom count mark.
void TransactionsTest::samples_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<QStringList>("files");  // slot by slot
    QTest::addColumn<int>("countMark");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("rateMark");
    QStringList birds;
    for (int i : {1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        birds << QStringLiteral("sample2/bird%1.bmp").arg(i);
    }
    QTest::newRow("rolling face") << 1
                                  << QStringList{"sample1/kao1.bmp", "sample1/kao2.bmp",
                                                 "sample1/kao3.bmp", "sample1/kao4.bmp",
                                                 "sample1/kao5.bmp"}
                                  << 5 << 1000 << 1;
    QTest::newRow("bird") << 2 << birds << kCustomCountMark << 100 << 10;
}

// A sample fills the slots with its pictures and sets the count and marks; the bird also plays
// at 10 frames a second while the rate recorded in packages and the cell table stay.
void TransactionsTest::samples() {
    QFETCH(int, sample);
    QFETCH(QStringList, files);
    QFETCH(int, countMark);
    QFETCH(int, interval);
    QFETCH(int, rateMark);
    Bench b;
    // Twenty picked cells, more than either sample fills, so the slot just after the sample can be
    // checked untouched.
    b.pickCells(20);
    const AnimationData before = b.state.snapshot();
    QCOMPARE(sampleFiles(sample), files);

    QVERIFY(loadSample(b.platform, b.state, sample).ok());

    const AnimationData& d = b.state.data();
    QCOMPARE(d.cellCount, int(files.size()));
    QCOMPARE(d.countMark, countMark);
    QCOMPARE(d.timerInterval, interval);
    QCOMPARE(d.rateMark, rateMark);
    // The frame rate, cell paths and loaded count stay the picker's while the slots take the
    // sample pictures. Each slot's source is in the data folder, since the current directory holds
    // no sample.
    QCOMPARE(d.frameRate, before.frameRate);
    QCOMPARE(d.cellPaths(), before.cellPaths());
    QCOMPARE(d.loadedCount, before.loadedCount);
    for (int i = 0; i < files.size(); ++i) {
        const QString source = QStringLiteral(PARAPARA_SOURCE_DATADIR) + u'/' + files[i];
        QCOMPARE(d.frames.at(std::size_t(i)).source, source);
        QVERIFY(!d.frames.at(std::size_t(i)).picture.isNull());
    }
    QCOMPARE(d.frames.at(std::size_t(files.size())).picture,
             before.frames.at(std::size_t(files.size())).picture);
}

// No third sample exists. In the bird row bird9.bmp is made to fail; it fills slot 12 of 17, so
// earlier slots could have loaded, and the comparison shows none were kept.
void TransactionsTest::sampleThatCannotBeLoaded_data() {
    QTest::addColumn<int>("sample");
    QTest::addColumn<QString>("failing");  // a picture that fails to load
    QTest::newRow("no third sample") << 3 << QString();
    QTest::newRow("a bird missing") << 2 << QStringLiteral("bird9.bmp");
}

void TransactionsTest::sampleThatCannotBeLoaded() {
    QFETCH(int, sample);
    QFETCH(QString, failing);
    Bench b;
    b.pickCells(6);
    if (!failing.isEmpty()) {
        b.platform.failOperation(TestPlatform::Op::LoadPicture, failing);
    }
    const AnimationData before = b.state.snapshot();
    QVERIFY(!loadSample(b.platform, b.state, sample).ok());
    compareAnimation(b.state.data(), before);
}

// The cell picker's load rules, step by step, as its buttons and the main window's menus apply
// them. Steps: "take x" (the previewed picture x.bmp), "takeAll x,y" (several files at once),
// "back", "continue", "close", "count n" (from the count dialog), "remove x" (the file goes
// after its preview).
void TransactionsTest::pickLoad_data() {
    // In "take a; take b; take c; back; back; take d", three takes leave pos at 3 and two steps
    // back leave it at 1; d then replaces b, so pos ends at 2 with cells a,d,c. In "count 2; take
    // a; take b" the second take completes the count, pos returns to 0 and loaded becomes 2.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("cells");  // the first cells' names, "-" for none
    QTest::addColumn<QString>("last");   // what the last step did

    QTest::newRow("take") << "take a" << 1 << 0 << "a,-"
                          << "under way";
    QTest::newRow("take the same picture twice: a hold") << "take a; take a" << 2 << 0 << "a,a,-"
                                                         << "under way";
    QTest::newRow("take up to the count") << "count 2; take a; take b" << 0 << 2 << "a,b,-"
                                          << "completed";
    QTest::newRow("take several") << "takeAll a,b,c" << 3 << 0 << "a,b,c,-"
                                  << "under way";
    QTest::newRow("take several past the count")
        << "count 3; take a; takeAll b,c,d" << 0 << 3 << "a,b,c,-"
        << "completed";
    // With the count lowered from 5 to 2 while pos is 3, takeAll puts d in slot 3 and completes
    // with loaded 2; e is not taken.
    QTest::newRow("take several at a count lowered meanwhile")
        << "count 5; take a; take b; take c; count 2; takeAll d,e" << 0 << 2 << "a,b,c,d,-"
        << "completed";
    QTest::newRow("step back at the first cell") << "back" << 0 << 0 << "-"
                                                 << "under way";
    QTest::newRow("step back and take again")
        << "take a; take b; take c; back; back; take d" << 2 << 0 << "a,d,c,-"
        << "under way";
    QTest::newRow("step back at a count lowered meanwhile")
        << "count 5; take a; take b; take c; count 2; back" << 2 << 0 << "a,b,c,-"
        << "under way";
    // Raising the count after completion and continuing resumes at pos 2, so c lands in slot 2
    // while loaded stays 2.
    QTest::newRow("continue after raising the count")
        << "count 2; take a; take b; count 5; continue; take c" << 3 << 2 << "a,b,c,-"
        << "under way";
    // A removed file is refused even though its preview is in hand, and pos stays where the last
    // accepted take left it.
    QTest::newRow("a file removed between preview and take")
        << "take a; remove b; take b" << 1 << 0 << "a,-"
        << "refused";
    QTest::newRow("one file of several unreadable")
        << "take a; remove c; takeAll b,c,d" << 1 << 0 << "a,-"
        << "refused";
    // Closing puts pos back to 0 without clearing the cells already taken.
    QTest::newRow("closed with cells taken") << "take a; take b; close" << 0 << 0 << "a,b,-"
                                             << "under way";
}

void TransactionsTest::pickLoad() {
    QFETCH(QString, steps);
    QFETCH(int, pos);
    QFETCH(int, loaded);
    QFETCH(QString, cells);
    QFETCH(QString, last);
    Bench b;
    // Every picture previewed before anything is removed, as the picker shows it.
    QMap<QString, QImage> previews;
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
    for (int i = 0; i < colours.size(); ++i) {
        // Names a to e carry red, green, blue, yellow and cyan.
        const QString name = QString(QChar(u'a' + i));
        const QString path = writePicture(b.cwd.file(name + QStringLiteral(".bmp")), colours[i]);
        previews[name] = b.platform.loadPicture(path, b.state.pictureTarget()).take();
    }
    // Maps a step's result to the words of the last column: a failed Result is "refused",
    // Completed is "completed" and anything else is "under way".
    const auto outcome = [](const Result<PickStep>& step) {
        if (!step.ok()) {
            return QStringLiteral("refused");
        }
        return step.value() == PickStep::Completed ? QStringLiteral("completed")
                                                   : QStringLiteral("under way");
    };

    // Only take steps change done, so the last column is the outcome of the latest take, or "under
    // way" when no take ran.
    QString done = QStringLiteral("under way");
    for (const QString& step : steps.split(QStringLiteral("; "))) {
        const QString verb = step.section(u' ', 0, 0);
        const QString what = step.section(u' ', 1);
        // A snapshot before every step, so a refused take can be checked to have changed nothing.
        const AnimationData before = b.state.snapshot();
        if (verb == u"take") {
            // The previewed image comes from the map filled before any removal, so a take of a
            // removed file still carries a picture.
            const QString path = b.cwd.file(what + QStringLiteral(".bmp"));
            done = outcome(takePreviewedCell(
                b.platform, b.state,
                PreviewedCell{path, what + QStringLiteral(".bmp"), previews[what], path}));
        } else if (verb == u"takeAll") {
            QStringList paths;
            QStringList names;
            for (const QString& name : what.split(u',')) {
                paths << b.cwd.file(name + QStringLiteral(".bmp"));
                names << name + QStringLiteral(".bmp");
            }
            done = outcome(takeFiles(b.platform, b.state, paths, names));
        } else if (verb == u"back") {
            stepBackPick(b.state);
        } else if (verb == u"continue") {
            continuePickLoad(b.state);
        } else if (verb == u"close") {
            restartPickLoad(b.state);
        } else if (verb == u"count") {
            b.state.chooseCustomCount(what.toInt());
        } else if (verb == u"remove") {
            QVERIFY(QFile::remove(b.cwd.file(what + QStringLiteral(".bmp"))));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
        if (done == u"refused") {
            verifyAnimationUnchanged(before, b.state.data());
        }
    }

    const AnimationData& d = b.state.data();
    QCOMPARE(d.pickPos, pos);
    QCOMPARE(d.loadedCount, loaded);
    QCOMPARE(done, last);
    QStringList names;
    // As many slots as the cells column has names: "a,d,c,-" checks four slots, and the last must
    // be empty.
    const qsizetype shown = cells.split(u',').size();
    for (int i = 0; i < shown; ++i) {
        const Frame& frame = d.frames.at(i);
        // chopped(4) drops ".bmp".
        names << (frame.cellName.isEmpty() ? QStringLiteral("-") : frame.cellName.chopped(4));
        // The slot holds the picture of the file the cell table names.
        if (!frame.cellName.isEmpty()) {
            QCOMPARE(frame.picture, previews[frame.cellName.chopped(4)]);
            QCOMPARE(frame.source, frame.cellPath);
        }
    }
    QCOMPARE(names.join(u','), cells);
}

QTEST_GUILESS_MAIN(TransactionsTest)
#include "test_transactions.moc"
