// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The animation kept as it is made: the file's format, the write after a change, the restore in
// the next run, files gone since, a data folder that cannot be written, and kept files that are
// broken or hostile.
#include "formats/keptanimation.h"
#include "tests/support/testenv.h"
#include "transactions/keeper.h"
#include "transactions/keptfile.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace pp;
using pp::test::AppFixture;
using pp::test::chooseMenu;
using pp::test::readBytes;
using pp::test::writeBytes;
using pp::test::writePicture;

namespace {

using formats::KeptAnimation;
using formats::KeptRun;

// Little-endian 32-bit field, e.g. 5 becomes the bytes 05 00 00 00; le16 below does the same in
// two bytes.
QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A kept file around `payload` with a right checksum: what a hostile file looks like.
QByteArray wrap(const QByteArray& payload, quint32 version = formats::kKeptVersion,
                std::optional<quint32> declared = std::nullopt) {
    // Header of 8 magic bytes, then version, payload size and CRC-32 of the payload, 4 bytes each:
    // 20 bytes before the payload. The size can be declared falsely while the checksum stays
    // right, so only the field under test is wrong.
    return QByteArray("PPKEPT\r\n") + le32(version) +
           le32(declared.value_or(quint32(payload.size()))) + le32(formats::crc32(payload)) +
           payload;
}

// The payload's numbers: count, count mark, rate, rate mark, loop, frame shown, runs.
QByteArray numbers(quint32 count, quint32 runs) {
    // 17 bytes in the order count (4), count mark (2), rate 1 (2), rate mark 1 (2), loop off (1),
    // frame shown 0 (2), run count (4). The count mark is 5 only when count is 5; any other count
    // gets 0xFFFF.
    return le32(count) + le16(quint16(count <= 500 && count == 5 ? 5 : 0xFFFF)) + le16(1) +
           le16(1) + QByteArray(1, '\0') + le16(0) + le32(runs);
}

// Length-prefixed UTF-8: a 4-byte size, then the bytes; text({}) is just four zero bytes.
QByteArray text(const QByteArray& utf8) {
    return le32(quint32(utf8.size())) + utf8;
}

// The counts sum to 10 over the runs (3 + 2 + 1 + 4), matching cellCount, and frameShown 7 lies
// inside that range.
KeptAnimation sampleAnimation() {
    KeptAnimation a;
    a.cellCount = 10;
    a.countMark = 10;
    a.frameRate = 24;
    a.rateMark = 24;
    a.loop = true;
    a.frameShown = 7;
    // A name code page 932 cannot hold, a hold of 3, a picture without a file, an empty cell.
    a.runs = {
        {KeptRun::Kind::File, 3, QStringLiteral("/home/u/鷗外 🐦/ク－１.png"),
         QStringLiteral("C:\\絵\\a.bmp"), QStringLiteral("a.bmp")},
        {KeptRun::Kind::Picture, 2, QStringLiteral("0123456789abcdef.png"), {}, {}},
        {KeptRun::Kind::Empty, 1, {}, {}, {}},
        {KeptRun::Kind::File, 4, QStringLiteral("/tmp/ü/b c.gif"), {}, {}},
    };
    return a;
}

// The bytes the program kept of a real animation of 12 pictures with long names.
QByteArray realKeptFile() {
    // Built once per process and cached in this static, so both data functions reuse the same
    // bytes; an empty result would trigger another build.
    static QByteArray bytes;
    if (!bytes.isEmpty()) {
        return bytes;
    }
    QTemporaryDir pictures;
    AppFixture fx;
    QStringList files;
    for (int i = 0; i < 12; ++i) {
        files << writePicture(
            pictures.filePath(QStringLiteral("とても長い名前の絵の%1番目.bmp").arg(i)),
            QColor::fromHsv(i * 30, 200, 200));
    }
    // Duplicating the third picture at index 3 gives 13 cells, one of them a hold of two, so the
    // kept file has runs longer than one alongside the long names.
    files.insert(3, files.at(2));
    if (!fx.mainWindow().openFiles(files).ok()) {
        qFatal("cannot open the pictures");
    }
    // writeNow followed by waitForWrites makes the file complete on disk before it is read,
    // without waiting for the keeper's own delay.
    fx.app->document().keeper().writeNow();
    fx.app->document().keeper().waitForWrites();
    bytes = readBytes(fx.app->document().keeper().keptFile());
    return bytes;
}

// Only the first cellCount frames count; frames past the count are left out of the comparison.
QStringList sourcesOf(const AnimationData& d) {
    QStringList sources;
    for (int i = 0; i < d.cellCount; ++i) {
        sources << d.frames.at(i).source;
    }
    return sources;
}

// What the user sees of the animation and playback, to compare one run with the next.
struct Seen {
    QStringList sources;
    int count = 0;
    int rate = 0;
    int rateMark = 0;
    bool loop = false;
    int counter = 0;
    // The defaulted comparison checks every field, so a restore must bring back playback position
    // and loop as well as the pictures.
    bool operator==(const Seen&) const = default;
};

Seen seen(AppFixture& fx) {
    const AnimationData& d = fx.state().data();
    return {sourcesOf(d),
            d.cellCount,
            d.frameRate,
            d.rateMark,
            fx.document().playback().loopOn(),
            fx.document().playback().counter()};
}

// Looked up by object name, the same name chooseMenu uses to trigger it.
QAction* restoreItem(AppFixture& fx) {
    return fx.mainWindow().findChild<QAction*>(QStringLiteral("actionRestoreLast"));
}

}  // namespace

class KeepingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writtenFileReadsBack();
    void hostileBytesRefused_data();
    void hostileBytesRefused();
    void keptSoonAfterAChange();
    void restoredInTheNextRun();
    void picturesWithoutFileKeptBeside();
    void goneFilesListedTheRestOpens();
    void unwritableFolderToldOnce();
    void failingWritesToldOnce();
    void brokenKeptFileSetAside_data();
    void brokenKeptFileSetAside();
    void recentListAcrossRuns();
    void recentFavouritesAndPackages();
};

void KeepingTest::writtenFileReadsBack() {
    const KeptAnimation a = sampleAnimation();
    const Result<KeptAnimation> back = formats::readKeptAnimation(formats::writeKeptAnimation(a));
    // The error detail is read only when the result failed, since a successful Result has no error
    // to give.
    QVERIFY2(back.ok(), qPrintable(back.ok() ? QString() : back.error().detail));
    // Round trip through write then read must give back every field and run unchanged, including
    // the non-ASCII and Windows-style names.
    QVERIFY(back.value() == a);
    // The fuzzers' seed (scripts/fuzz, test_fuzzregressions) reads as a payload: a hold of 3
    // of one file and two empty cells.
    const Result<KeptAnimation> seed = formats::readKeptAnimation(
        wrap(QByteArray::fromHex("05000000050001000100000000020000000103000000060000002f612e62"
                                 "6d7000000000000000000002000000000000000000000000000000")));
    QVERIFY(seed.ok());
    QCOMPARE(seed.value().runs.size(), 2);
}

namespace {

// Shared by the reader test and the start-up test, so each broken input is checked both by the
// parser alone and by the whole program at start.
void addBrokenRows() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray real = realKeptFile();
    // A tiny file would give too few cut and flip rows to cover the header, numbers and names, so
    // the test stops here instead.
    if (real.size() < 1000) {
        qFatal("the real kept file is too small: %d bytes", int(real.size()));
    }
    // Cuts every 100 bytes starting at 0, so the first row is empty and one row cuts inside the
    // 20-byte header.
    for (qsizetype cut = 0; cut < real.size(); cut += 100) {
        QTest::addRow("cut at %d", int(cut)) << real.first(cut);
    }
    for (qsizetype at = 0; at < real.size(); at += 97) {
        QByteArray flipped = real;
        // The bit chosen cycles with the position, e.g. at 97 bit 1 is flipped and at 194 bit 2,
        // so every bit position is hit across the file. The checksum is left unchanged, so most
        // flips should fail on it.
        flipped[at] = char(flipped[at] ^ (1 << (at % 8)));
        QTest::addRow("bit flip at %d", int(at)) << flipped;
    }
    KeptAnimation control = sampleAnimation();
    // Written with the program's own writer, so the checksum is right and only the newline in the
    // path should make the reader refuse it.
    control.runs[0].source = QStringLiteral("/tmp/a\nb.bmp");
    QTest::newRow("control character in a path") << formats::writeKeptAnimation(control);
    KeptAnimation escape = sampleAnimation();
    // A picture kept beside the file must be a plain name; a path climbing out of the folder is
    // refused even with a valid checksum.
    escape.runs[1].source = QStringLiteral("../../.bashrc.png");
    QTest::newRow("kept picture outside its folder") << formats::writeKeptAnimation(escape);
    // The count field itself claims 10 million frames; the single run matches it, so only the size
    // is at fault.
    QTest::newRow("10 million frames")
        << wrap(numbers(10'000'000, 1) + QByteArray(1, '\1') + le32(10'000'000) + text("/a.bmp") +
                text({}) + text({}));
    // The count is a plausible 5, but the one run claims 10 million frames, more than the count
    // allows.
    QTest::newRow("a run of 10 million frames")
        << wrap(numbers(5, 1) + QByteArray(1, '\1') + le32(10'000'000) + text("/a.bmp") + text({}) +
                text({}));
    // Version 1, but the header claims 0xFFFFFFFF payload bytes while only the 17 number bytes
    // follow.
    QTest::newRow("4 GB declared size") << wrap(numbers(5, 1), 1, 0xFFFFFFFFu);
    // A name length of 0xFFFFFFFF followed by only two bytes; the reader must refuse without
    // trying to allocate that much.
    QTest::newRow("a 4 GB name") << wrap(numbers(5, 1) + QByteArray(1, '\1') + le32(5) +
                                         le32(0xFFFFFFFFu) + "/a");
    // sliced(20) drops the real 20-byte header so the payload can be wrapped again under version
    // 2.
    QTest::newRow("newer version")
        << wrap(formats::writeKeptAnimation(sampleAnimation()).sliced(20), 2);
    // The bytes 0xFF 0xFE can never appear in valid UTF-8.
    QTest::newRow("not UTF-8") << wrap(numbers(5, 1) + QByteArray(1, '\1') + le32(5) +
                                       text("/\xff\xfe.bmp") + text({}) + text({}));
    QTest::newRow("empty") << QByteArray();
}

}  // namespace

void KeepingTest::hostileBytesRefused_data() {
    addBrokenRows();
}

void KeepingTest::hostileBytesRefused() {
    QFETCH(QByteArray, bytes);
    // Every row, whatever the fault, must come back as a failed Result rather than a partial
    // animation.
    QVERIFY(!formats::readKeptAnimation(bytes).ok());
}

void KeepingTest::keptSoonAfterAChange() {
    QTemporaryDir pictures;
    AppFixture fx;
    const QString a = writePicture(pictures.filePath(QStringLiteral("a.bmp")), Qt::red);
    const QString b = writePicture(pictures.filePath(QStringLiteral("b.bmp")), Qt::green);
    // The spy is set up before the files open, so the first write after the change is caught; its
    // argument tells whether the write succeeded.
    QSignalSpy written(&fx.app->document().keeper(), &AnimationKeeper::written);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(fx.mainWindow().openFiles({a, b, b}).ok());
    QVERIFY(written.wait(2000));
    // The write must come within two seconds of the change, timed from before the open.
    QVERIFY(clock.elapsed() <= 2000);
    QCOMPARE(written.at(0).at(0).toBool(), true);
    const Result<KeptAnimation> kept =
        formats::readKeptAnimation(readBytes(fx.app->document().keeper().keptFile()));
    QVERIFY(kept.ok());
    QCOMPARE(kept.value().cellCount, 3);
    // Three cells a, b, b are kept as two runs: a once, then b held for 2.
    QCOMPARE(kept.value().runs.size(), 2);
    QCOMPARE(kept.value().runs.at(0).source, a);
    QCOMPARE(kept.value().runs.at(1).source, b);
    QCOMPARE(kept.value().runs.at(1).length, 2);
    // Changes in a row are written together.
    chooseMenu(fx, QStringLiteral("m221(24)"));
    chooseMenu(fx, QStringLiteral("m23"));
    QVERIFY(written.wait(2000));
    // Waiting twice the keeper's delay lets any late write arrive, so a count of 2 shows the two
    // menu changes were joined into one write.
    QTest::qWait(AnimationKeeper::kDelayMs * 2);
    QCOMPARE(written.size(), 2);
    const Result<KeptAnimation> again =
        formats::readKeptAnimation(readBytes(fx.app->document().keeper().keptFile()));
    QVERIFY(again.ok());
    QCOMPARE(again.value().frameRate, 24);
    QCOMPARE(again.value().loop, true);
}

void KeepingTest::restoredInTheNextRun() {
    QTemporaryDir pictures;
    QTemporaryDir data;
    const QString a = writePicture(pictures.filePath(QStringLiteral("鷗外 🐦.bmp")), Qt::red);
    const QString b = writePicture(pictures.filePath(QStringLiteral("b.gif")), Qt::green);
    const QString c = writePicture(pictures.filePath(QStringLiteral("c.jpg")), Qt::blue);
    Seen before;
    {
        // The second argument is the data folder; both runs share it, so the second run finds what
        // the first kept.
        AppFixture first(0, data.path());
        QVERIFY(first.platform.messages.isEmpty());
        // The first run of a fresh folder has nothing kept, so the restore item starts disabled.
        QVERIFY(!restoreItem(first)->isEnabled());
        QVERIFY(first.mainWindow().openFiles({a, a, b, c, c, c}).ok());
        chooseMenu(first, QStringLiteral("m221(10)"));
        chooseMenu(first, QStringLiteral("m23"));
        first.mainWindow().activateWindow();
        // The key presses reach the window only once it is active.
        QVERIFY(QTest::qWaitForWindowActive(&first.mainWindow()));
        QTest::keyClick(&first.mainWindow(), Qt::Key_End);
        QTest::keyClick(&first.mainWindow(), Qt::Key_Left);
        before = seen(first);
        // End then Left leaves the playback counter at 5, a position the restore must bring back.
        QCOMPARE(before.counter, 5);
        // The close box ends the run.
        first.mainWindow().close();
    }
    // A new fixture on the same folder stands for the next run of the program.
    AppFixture second(0, data.path());
    QTest::qWait(50);
    // A normal end: no message, and the first screen as always.
    QCOMPARE(second.platform.messages.size(), 0);
    // The restore is not automatic: the second run opens with its usual 5 empty cells at rate 1,
    // with only the menu item enabled.
    QCOMPARE(second.state().cellCount(), 5);
    QCOMPARE(second.state().data().frameRate, 1);
    QVERIFY(second.state().frame(0).picture.isNull());
    QVERIFY(restoreItem(second)->isEnabled());

    chooseMenu(second, QStringLiteral("actionRestoreLast"));
    QCOMPARE(second.platform.messages.size(), 0);
    QCOMPARE(seen(second), before);
    for (int i = 0; i < 6; ++i) {
        // Each of the six cells has its picture loaded again, not just its source path.
        QVERIFY(!second.state().frame(i).picture.isNull());
    }
    // One step of the history.
    QCOMPARE(second.app->document().history().undoName(), QStringLiteral("前回のアニメを開く"));
    // The restore is a single undoable step; undoing it returns to the 5 starting cells with
    // nothing left before it.
    second.app->document().history().undo();
    QCOMPARE(second.state().cellCount(), 5);
    QVERIFY(!second.app->document().history().canUndo());
}

void KeepingTest::picturesWithoutFileKeptBeside() {
    QTemporaryDir data;
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
    {
        AppFixture first(0, data.path());
        // Pictures only in memory, as a drawing is: no file behind them.
        for (int i = 0; i < 3; ++i) {
            QImage picture(first.state().pictureTarget().devicePixels, QImage::Format_RGB32);
            picture.fill(colours[i]);
            // An empty source string marks the picture as having no file, so the keeper must store
            // its pixels beside the kept file.
            first.state().setPicture(i, picture, QString());
        }
        // Cell 3 reuses cell 2's picture, so the restored cell 3 is expected in blue, as
        // colours[std::min(i, 2)] below shows.
        first.state().setPicture(3, first.state().frame(2).picture, QString());
        first.state().chooseCustomCount(4);
    }
    AppFixture second(0, data.path());
    chooseMenu(second, QStringLiteral("actionRestoreLast"));
    QCOMPARE(second.platform.messages.size(), 0);
    QCOMPARE(second.state().cellCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Frame& frame = second.state().frame(i);
        // The pictures come back with no source, just as they were kept.
        QVERIFY(frame.source.isEmpty());
        QVERIFY(
            pp::test::nearColour(pp::test::centreColour(frame.picture), colours[std::min(i, 2)]));
    }
}

void KeepingTest::goneFilesListedTheRestOpens() {
    QTemporaryDir pictures;
    QTemporaryDir data;
    QStringList files;
    for (int i = 0; i < 14; ++i) {
        files << writePicture(pictures.filePath(QStringLiteral("p%1.bmp").arg(i)),
                              QColor::fromHsv(i * 25, 200, 200));
    }
    {
        AppFixture first(0, data.path());
        QVERIFY(first.mainWindow().openFiles(files).ok());
    }
    // Twelve of the fourteen are gone.
    for (int i = 1; i < 13; ++i) {
        QVERIFY(QFile::remove(files.at(i)));
    }
    AppFixture second(0, data.path());
    chooseMenu(second, QStringLiteral("actionRestoreLast"));
    // All gone files are reported together in a single message, not one per file.
    QCOMPARE(second.platform.messages.size(), 1);
    const QString text = second.platform.messages.at(0).text;
    // The message names at most ten gone files, here 1 to 10; file 11 is left out, and the
    // remaining two (11 and 12) are given only as a count.
    for (int i = 1; i < 11; ++i) {
        QVERIFY2(text.contains(QDir::toNativeSeparators(files.at(i))), qPrintable(text));
    }
    QVERIFY(!text.contains(QDir::toNativeSeparators(files.at(11))));
    QVERIFY(text.contains(QStringLiteral("ほか 2 個")));
    // The rest opens, each gone one an empty cell in its place.
    QCOMPARE(second.state().cellCount(), 14);
    QVERIFY(!second.state().frame(0).picture.isNull());
    // Each gone file leaves an empty cell, so the count stays 14 and the surviving pictures keep
    // their places.
    QVERIFY(second.state().frame(5).picture.isNull());
    QVERIFY(!second.state().frame(13).picture.isNull());
}

void KeepingTest::unwritableFolderToldOnce() {
    QTemporaryDir pictures;
    // A file where the folder should be: no folder can be made there.
    const QString blocked = pictures.filePath(QStringLiteral("blocked"));
    writeBytes(blocked, "x");
    // The data folder would be a child of a plain file, so creating it must fail.
    AppFixture fx(0, blocked + QStringLiteral("/parapara"));
    // The message is given at start, before any write is attempted.
    QTRY_COMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.at(0).title, QStringLiteral("お知らせ"));
    const QString a = writePicture(pictures.filePath(QStringLiteral("a.bmp")), Qt::red);
    QVERIFY(fx.mainWindow().openFiles({a, a}).ok());
    QSignalSpy written(&fx.app->document().keeper(), &AnimationKeeper::written);
    QVERIFY(written.wait(2000));
    // The write still runs and reports failure through the signal instead of stopping the program.
    QCOMPARE(written.at(0).at(0).toBool(), false);
    // The program keeps working, and says it once.
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.state().cellCount(), 2);
}

void KeepingTest::failingWritesToldOnce() {
    QTemporaryDir pictures;
    AppFixture fx;
    // Only file writes matching .kept are made to fail, so opening the pictures still works.
    fx.platform.failOperation(TestPlatform::Op::WriteFile, QStringLiteral(".kept"));
    const QString a = writePicture(pictures.filePath(QStringLiteral("a.bmp")), Qt::red);
    QSignalSpy written(&fx.app->document().keeper(), &AnimationKeeper::written);
    QVERIFY(fx.mainWindow().openFiles({a, a}).ok());
    QVERIFY(written.wait(2000));
    QCOMPARE(fx.platform.messages.size(), 1);
    chooseMenu(fx, QStringLiteral("m221(5)"));
    QVERIFY(written.wait(2000));
    // Two failed writes, yet the message count stays at one: a repeated failure is told only once.
    QCOMPARE(written.size(), 2);
    QCOMPARE(fx.platform.messages.size(), 1);
    fx.platform.clearFailures();
    chooseMenu(fx, QStringLiteral("m221(10)"));
    QVERIFY(written.wait(2000));
    // Once writes succeed again, the third written signal carries true.
    QCOMPARE(written.at(2).at(0).toBool(), true);
}

void KeepingTest::brokenKeptFileSetAside_data() {
    addBrokenRows();
}

void KeepingTest::brokenKeptFileSetAside() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir data;
    // A kept file placed under runs/ before the program starts, as an earlier run would have left
    // it.
    const QString kept = data.filePath(QStringLiteral("runs/20200101-000000-000-1-0.kept"));
    writeBytes(kept, bytes);
    AppFixture fx(0, data.path());
    QTRY_COMPARE(fx.platform.messages.size(), 1);
    QVERIFY(fx.platform.messages.at(0).text.contains(QStringLiteral("別の名前で残しました")));
    // Set aside, never deleted, and the program starts as usual.
    QVERIFY(!QFile::exists(kept));
    QCOMPARE(readBytes(data.filePath(QStringLiteral("runs/20200101-000000-000-1-0.refused"))),
             bytes);
    QVERIFY(!restoreItem(fx)->isEnabled());
    // Start-up goes on as usual: restore stays disabled and the usual 5 cells are shown.
    QCOMPARE(fx.state().cellCount(), 5);
}

namespace {

// The items of 「最近のアニメ」 as the user sees them when it opens.
QList<QAction*> recentItems(AppFixture& fx) {
    // Emitting aboutToShow fills the menu the way opening it does, so the actions read afterwards
    // are what the user would see.
    auto* menu = fx.mainWindow().findChild<QMenu*>(QStringLiteral("menuRecent"));
    Q_EMIT menu->aboutToShow();
    return menu->actions();
}

QStringList captions(const QList<QAction*>& items) {
    QStringList texts;
    for (const QAction* item : items) {
        // Separators have no text, so they are shown as "-" to make the expected lists readable.
        texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    return texts;
}

}  // namespace

void KeepingTest::recentListAcrossRuns() {
    QTemporaryDir pictures;
    const QString folder = pictures.filePath(QStringLiteral("bird"));
    QStringList birds;
    for (int i = 1; i <= 3; ++i) {
        birds << writePicture(folder + QStringLiteral("/bird%1.bmp").arg(i),
                              QColor::fromHsv(i * 40, 200, 200));
    }
    QMap<QString, QVariant> remembered;
    {
        AppFixture first;
        // An empty history still shows the separator and the clear item.
        QCOMPARE(captions(recentItems(first)),
                 (QStringList{QStringLiteral("-"), QStringLiteral("履歴を消す")}));
        QVERIFY(first.mainWindow().openFiles({folder}).ok());
        QVERIFY(first.mainWindow().openFiles({birds.at(0), birds.at(2)}).ok());
        // Opened again, it moves up rather than twice.
        QVERIFY(first.mainWindow().openFiles({folder}).ok());
        // The preferences hold the recent list; copying them over carries it into the next run.
        remembered = first.platform.preferences;
    }
    AppFixture second;
    second.platform.preferences = remembered;
    // The app is rebuilt after the preferences are set, so it starts by reading the copied list.
    second.app.reset();
    second.app = std::make_unique<ParaparaApp>(second.platform);
    second.app->start();
    QList<QAction*> items = recentItems(second);
    // The folder, opened last, comes first and appears only once; the two-picture opening follows,
    // named after its folder with its picture count.
    QCOMPARE(captions(items), (QStringList{QStringLiteral("bird"), QStringLiteral("bird (2枚)"),
                                           QStringLiteral("-"), QStringLiteral("履歴を消す")}));
    // Triggering the second item reopens those two pictures, which also moves that entry to the
    // top.
    items.at(1)->trigger();
    QCOMPARE(second.state().cellCount(), 2);
    QCOMPARE(second.state().frame(1).source, birds.at(2));
    QCOMPARE(second.app->document().history().undoName(), QStringLiteral("最近のアニメ"));

    // A gone one is refused with a message naming it, and leaves the list.
    QVERIFY(QFile::remove(birds.at(2)));
    items = recentItems(second);
    // The entry just opened is now first.
    QCOMPARE(items.at(0)->text(), QStringLiteral("bird (2枚)"));
    items.at(0)->trigger();
    QCOMPARE(second.platform.messages.size(), 1);
    QVERIFY(second.platform.messages.at(0).text.contains(QStringLiteral("「bird (2枚)」")));
    // A refused entry changes nothing in the animation: it keeps its 2 cells.
    QCOMPARE(second.state().cellCount(), 2);
    QCOMPARE(
        captions(recentItems(second)),
        (QStringList{QStringLiteral("bird"), QStringLiteral("-"), QStringLiteral("履歴を消す")}));

    // With one entry left, index 2 is the clear item after the separator.
    recentItems(second).at(2)->trigger();
    QCOMPARE(captions(recentItems(second)),
             (QStringList{QStringLiteral("-"), QStringLiteral("履歴を消す")}));
    // With the history empty, the clear item at index 1 is disabled.
    QVERIFY(!recentItems(second).at(1)->isEnabled());
}

void KeepingTest::recentFavouritesAndPackages() {
    AppFixture fx;
    const QString a = writePicture(fx.cwd.file(QStringLiteral("src/a.bmp")), Qt::red);
    const QString b = writePicture(fx.cwd.file(QStringLiteral("src/b.bmp")), Qt::green);
    // The list file holds three records, a, b and b, so opening it gives three cells.
    writeBytes(fx.cwd.file(QStringLiteral("my_anime")), pp::test::listRecord(a.toLatin1()) +
                                                            pp::test::listRecord(b.toLatin1()) +
                                                            pp::test::listRecord(b.toLatin1()));
    auto& favourites =
        pp::test::openThroughMenu(fx, QStringLiteral("m31"), &SecondaryWindows::favourites);
    pp::test::clickButton(&favourites, QStringLiteral("Command3"));
    QCOMPARE(fx.state().cellCount(), 3);
    auto& convert =
        pp::test::openThroughMenu(fx, QStringLiteral("m32"), &SecondaryWindows::packageExport);
    convert.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("mypack"));
    pp::test::clickButton(&convert, QStringLiteral("Command1"));
    // The export writes mypack.kfm in the working folder and also adds mypack to the recent list.
    QVERIFY(QFile::exists(fx.cwd.file(QStringLiteral("mypack.kfm"))));
    const QString folder = QDir(fx.cwd.path()).dirName();
    // The newest opening, the package, comes first; the list opened earlier appears under the
    // working folder's name.
    QCOMPARE(captions(recentItems(fx)),
             (QStringList{QStringLiteral("mypack"), folder, QStringLiteral("-"),
                          QStringLiteral("履歴を消す")}));
    // Each opens again as it was opened.
    recentItems(fx).at(1)->trigger();
    QCOMPARE(fx.state().cellCount(), 3);
    QCOMPARE(fx.state().frame(2).cellPath, b);
    // After that move, index 1 is now the package, whose pictures are read from its mypack folder.
    recentItems(fx).at(1)->trigger();
    QCOMPARE(fx.state().frame(0).source,
             QDir(fx.cwd.file(QStringLiteral("mypack"))).filePath(QStringLiteral("a.bmp")));
    QCOMPARE(fx.app->document().history().undoName(), QStringLiteral("最近のアニメ"));
}

QTEST_MAIN(KeepingTest)
#include "test_keeping.moc"
