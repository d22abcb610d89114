// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Files and folders dropped on the main window or named on the command line become the
// animation.
#include "formats/commandline.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace pp;
using pp::test::AppFixture;
using pp::test::centreColour;
using pp::test::listRecord;
using pp::test::nearColour;
using pp::test::writeBytes;
using pp::test::writePicture;

namespace {

// Steps the hue 37 degrees for each picture number: 1, 2, 3 and 10 give hues 37, 74, 111 and 10,
// so each frame of the series can be told apart by its centre colour.
QColor shade(int i) {
    return QColor::fromHsv((i * 37) % 360, 200, 220);
}

// A real drag and drop of these paths onto the main window: the enter event, then the drop.
bool drop(AppFixture& f, const QStringList& paths) {
    // The mime data stays on the stack for the whole function. Both events only point to it, and
    // sendEvent delivers each one before returning.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths) {
        // Each path becomes a file URL, which is the form a file manager's drag carries.
        urls << QUrl::fromLocalFile(path);
    }
    data.setUrls(urls);
    MainWindow& window = f.mainWindow();
    // Both events land at the window's centre, given in the window's own coordinates.
    const QPoint at = window.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    // A real drag delivers no drop to a window that refuses the enter event. So none is sent here,
    // and the caller's QVERIFY fails.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &dropped);
    // Success means only that the window accepted the drop. What it then loaded is checked by the
    // tests through state and messages.
    return dropped.isAccepted();
}

// The program's own command line, then what it does with the names.
void runCommandLine(AppFixture& f, const QStringList& arguments) {
    // The program name goes first, where argv[0] stands on a real command line.
    const formats::CommandLine parsed =
        formats::parseCommandLine(QStringList{"parapara"} + arguments);
    // On failure QCOMPARE returns from this void helper, so a bad parse never reaches openFiles.
    // Its result is dropped because the tests judge the outcome by state and messages.
    QCOMPARE(parsed.action, formats::CommandLine::Action::Run);
    (void)f.mainWindow().openFiles(parsed.inputs);
}

void open(AppFixture& f, const QString& way, const QStringList& paths) {
    // Any way other than "drop" runs the command line. So the row names "drop" and "command line"
    // choose between the two paths.
    if (way == u"drop") {
        QVERIFY(drop(f, paths));
    } else {
        runCommandLine(f, paths);
    }
}

}  // namespace

class TestOpenFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesAndFolder_data();
    void picturesAndFolder();
    void package_data();
    void package();
    void refused_data();
    void refused();
    void dragWithoutFiles();
};

// Each test that takes a way runs once per way, so every outcome is checked for a drop and for the
// command line.
void TestOpenFiles::picturesAndFolder_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("drop") << QStringLiteral("drop");
    QTest::newRow("command line") << QStringLiteral("command line");
}

void TestOpenFiles::picturesAndFolder() {
    QFETCH(QString, way);
    AppFixture f;
    // A numbered series without leading zeros, a subfolder and a note that are not taken.
    const QString series = f.cwd.file(QStringLiteral("series"));
    // The pictures are written out of numeric order. Then neither creation order nor plain text
    // order (1, 10, 2, 3) gives the expected 1, 2, 3, 10.
    for (int i : {10, 2, 1, 3}) {
        writePicture(series + QStringLiteral("/bird%1.png").arg(i), shade(i));
    }
    writePicture(series + QStringLiteral("/sub/inner.bmp"), Qt::black);
    writeBytes(series + QStringLiteral("/notes.txt"), "notes");
    // z.bmp is given first and a.gif last, the reverse of name order, so the test sees the given
    // order kept rather than sorted.
    const QString first = writePicture(f.cwd.file(QStringLiteral("z.bmp")), Qt::red);
    const QString last = writePicture(f.cwd.file(QStringLiteral("a.gif")), Qt::blue);
    // A count and a rate are chosen and playback started beforehand. The test can then see opening
    // files replace the count and stop playback while the rate of 10 stays.
    test::chooseMenu(f, QStringLiteral("m211(30)"));
    test::chooseMenu(f, QStringLiteral("m221(10)"));
    test::clickButton(&f.mainWindow(), QStringLiteral("Command1"));
    QVERIFY(f.document().playback().isPlaying());

    // Relative names on the command line are taken from the current directory.
    const QString folderArg = way == u"drop" ? series : QStringLiteral("series");
    // A drop carries whole paths. The command line gets the bare folder name, which is resolved
    // against the current directory.
    open(f, way, {first, folderArg, last});
    // QList::value(0) yields an empty message when none was shown, so the failure text can be
    // built either way.
    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messages.value(0).text));
    QVERIFY(!f.document().playback().isPlaying());

    const AnimationData& d = f.state().data();
    const QString here = f.platform.currentDirectory();
    // The folder expands in place between the two single files, in numeric order: 1 + 4 + 1 gives
    // the six cells checked below.
    const QStringList paths{first,
                            here + QStringLiteral("/series/bird1.png"),
                            here + QStringLiteral("/series/bird2.png"),
                            here + QStringLiteral("/series/bird3.png"),
                            here + QStringLiteral("/series/bird10.png"),
                            last};
    const QList<QColor> colours{Qt::red, shade(1), shade(2), shade(3), shade(10), Qt::blue};
    QCOMPARE(d.cellCount, 6);
    // The count comes from the files, so it is marked custom and the custom count entry is
    // checked.
    QCOMPARE(d.countMark, kCustomCountMark);
    QVERIFY(test::menuChecked(f, QStringLiteral("m212")));
    QCOMPARE(d.loadedCount, 6);
    QVERIFY(d.loadStarted);
    // Each slot is compared with its own file's colour, so a frame out of order fails with that
    // file's path printed.
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(nearColour(centreColour(d.frames.at(std::size_t(i)).picture), colours[i]),
                 qPrintable(paths[i]));
        // Separators are normalised on both sides, since the cell path may come back in native
        // form while the expected paths use slashes.
        QCOMPARE(QDir::fromNativeSeparators(d.frames.at(std::size_t(i)).cellPath),
                 QDir::fromNativeSeparators(paths[i]));
        // The cell name is the last path segment, for example bird10.png.
        QCOMPARE(d.frames.at(std::size_t(i)).cellName, paths[i].section(u'/', -1));
        QCOMPARE(d.frames.at(std::size_t(i)).source, paths[i]);
    }
    // The rate is not the pictures' business; 「つづきから」 is offered only for a larger count.
    QCOMPARE(d.frameRate, 10);
    QVERIFY(!f.state().canContinueLoad());
    QCOMPARE(f.mainWindow().findChild<QLabel*>(pp::test::names::mainWindow::countLabel)->text(),
             QStringLiteral("6"));
}

void TestOpenFiles::package_data() {
    // Reuses the drop and command-line rows.
    picturesAndFolder_data();
}

void TestOpenFiles::package() {
    QFETCH(QString, way);
    AppFixture f;
    // A cell already in slot 0 lets the test see that the package load leaves the cell table
    // alone.
    const QString kept = writePicture(f.cwd.file(QStringLiteral("kept.bmp")), Qt::gray);
    f.state().setCell(0, kept, QStringLiteral("kept.bmp"));
    writePicture(f.cwd.file(QStringLiteral("trip/a.png")), Qt::red);
    writePicture(f.cwd.file(QStringLiteral("trip/b.bmp")), Qt::green);
    // The first line, 24, is the rate. Three records follow, with a.png twice, so slots 0 and 2
    // come from one file.
    writeBytes(f.cwd.file(QStringLiteral("trip.KFM")),
               "24\r\n" + listRecord("a.png") + listRecord("b.bmp") + listRecord("a.png"));
    // The command line names the package relative to the current directory. Its upper-case
    // extension is still taken as a package.
    open(f, way,
         {way == u"drop" ? f.cwd.file(QStringLiteral("trip.KFM")) : QStringLiteral("trip.KFM")});
    QVERIFY2(f.platform.messages.isEmpty(), qPrintable(f.platform.messages.value(0).text));
    const AnimationData& d = f.state().data();
    // Three cells come from three records, the repeat included, and this time the rate comes from
    // the package too.
    QCOMPARE(d.cellCount, 3);
    QCOMPARE(d.frameRate, 24);
    QVERIFY(test::menuChecked(f, QStringLiteral("m221(24)")));
    QVERIFY(nearColour(centreColour(d.frames.at(0).picture), Qt::red));
    QVERIFY(nearColour(centreColour(d.frames.at(1).picture), Qt::green));
    QVERIFY(nearColour(centreColour(d.frames.at(2).picture), Qt::red));
    // Pictures are found in the folder named after the package, beside it: trip.KFM reads
    // trip/b.bmp.
    QCOMPARE(d.frames.at(1).source, f.platform.currentDirectory() + QStringLiteral("/trip/b.bmp"));
    // As the package window loads it: the cell table stays.
    QCOMPARE(d.frames.at(0).cellPath, kept);
}

void TestOpenFiles::refused_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("named");
    // Each case is made once per way, giving sixteen rows with names such as "drop: one picture".
    // The last column is a fragment that the one error message must contain.
    for (const char* way : {"drop", "command line"}) {
        const QString w = QString::fromLatin1(way);
        // newRow returns a reference. The lambda hands back its address so each row line can
        // dereference it and stream its columns.
        auto row = [&](const char* name) {
            return &QTest::newRow(qPrintable(w + QStringLiteral(": ") + QString::fromLatin1(name)));
        };
        *row("one picture") << w << QStringList{"p/1.bmp"} << QStringLiteral("２枚以上");
        *row("a folder of one picture") << w << QStringList{"one"} << QStringLiteral("1 枚");
        *row("501 pictures") << w << QStringList{"many"} << QStringLiteral("501 枚");
        *row("an unreadable picture among them")
            << w << QStringList{"p/1.bmp", "p/bad.png", "p/2.bmp"} << QStringLiteral("bad.png");
        *row("a missing picture") << w << QStringList{"p/1.bmp", "p/gone.bmp"}
                                  << QStringLiteral("gone.bmp");
        *row("a package and pictures")
            << w << QStringList{"pkg.kfm", "p/1.bmp", "p/2.bmp"} << QStringLiteral("pkg.kfm");
        *row("two packages") << w << QStringList{"pkg.kfm", "other.kfm"}
                             << QStringLiteral("other.kfm");
        *row("a broken package") << w << QStringList{"broken.kfm"} << QStringLiteral("broken.kfm");
    }
}

void TestOpenFiles::refused() {
    QFETCH(QString, way);
    QFETCH(QStringList, names);
    QFETCH(QString, named);
    AppFixture f;
    writePicture(f.cwd.file(QStringLiteral("p/1.bmp")), Qt::red);
    writePicture(f.cwd.file(QStringLiteral("p/2.bmp")), Qt::green);
    // The file starts with the PNG signature but the rest is no picture, so it fails only when
    // decoded.
    writeBytes(f.cwd.file(QStringLiteral("p/bad.png")), "\x89PNG\r\n\x1a\n not really");
    writePicture(f.cwd.file(QStringLiteral("one/only.bmp")), Qt::red);
    // The 501 files are written only for the row that names them. 0.bmp plus the copies 1 to 500
    // make 501.
    if (names.contains(QStringLiteral("many"))) {
        const QString tiny =
            writePicture(f.cwd.file(QStringLiteral("many/0.bmp")), Qt::red, {4, 4});
        for (int i = 1; i < 501; ++i) {
            QVERIFY(QFile::copy(tiny, f.cwd.file(QStringLiteral("many/%1.bmp").arg(i))));
        }
    }
    writePicture(f.cwd.file(QStringLiteral("pkg/a.bmp")), Qt::red);
    // pkg.kfm and other.kfm are alike. broken.kfm differs from them only in its first line.
    writeBytes(f.cwd.file(QStringLiteral("pkg.kfm")), "5\r\n" + listRecord("a.bmp"));
    writeBytes(f.cwd.file(QStringLiteral("other.kfm")), "5\r\n" + listRecord("a.bmp"));
    writeBytes(f.cwd.file(QStringLiteral("broken.kfm")), "7\r\n" + listRecord("a.bmp"));
    // A chosen count and running playback give the refusal something to leave alone.
    test::chooseMenu(f, QStringLiteral("m211(10)"));
    test::clickButton(&f.mainWindow(), QStringLiteral("Command1"));
    // The snapshot is a copy, so after the attempt it still holds the state from before it.
    const AnimationData before = f.state().snapshot();

    // Dropped files come with whole paths, as a file manager sends them.
    QStringList paths = names;
    // Only drops get whole paths. The command line keeps names relative to the current directory.
    if (way == u"drop") {
        for (QString& path : paths) {
            path = f.cwd.file(path);
        }
    }
    open(f, way, paths);
    // One error is shown for the whole refusal, however many inputs are bad.
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY2(f.platform.messages[0].text.contains(named), qPrintable(f.platform.messages[0].text));
    // A refused open changes neither the animation nor the checked count, and it leaves no
    // hourglass up.
    test::compareAnimation(f.state().data(), before);
    QVERIFY(test::menuChecked(f, QStringLiteral("m211(10)")));
    QVERIFY(!QGuiApplication::overrideCursor());
    // The program runs on: playback stopped, and starts again.
    QVERIFY(!f.document().playback().isPlaying());
}

void TestOpenFiles::dragWithoutFiles() {
    AppFixture f;
    // Text alone carries no file URLs.
    QMimeData data;
    data.setText(QStringLiteral("just words"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.mainWindow(), &enter);
    // The enter event is refused, so a real drag would never reach the drop.
    QVERIFY(!enter.isAccepted());
}

QTEST_MAIN(TestOpenFiles)
#include "test_openfiles.moc"
