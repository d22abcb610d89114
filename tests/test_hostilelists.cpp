// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile list files and pictures through the favourites window (「読み出し」) and the package
// load window, and every list either of them refuses. A file that is
// accepted must show every picture correctly; one that is refused must change nothing and
// show one message that names the problem.
#include "tests/support/objectnames.h"
#include "tests/support/picturechecks.h"
#include "tests/support/testenv.h"
#include "tools/fixtures/picturefixtures.h"
#include "windows/favouriteswindow.h"
#include "windows/mainwindow.h"
#include "windows/packageloadwindow.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace pp;
using namespace pp::fixtures;
using namespace pp::test;

namespace {

// The colours red.bmp and green.bmp are painted in. Both differ from the blue cells on screen, so
// slot() tells which picture reached a frame.
const QColor kRed(0xE0, 0x20, 0x20);
const QColor kGreen(0x20, 0xC0, 0x20);

// The program with an animation of 10 blue cells on screen and the pictures red.bmp and
// green.bmp in its current directory and in the package folder "pkg".
struct Program : AppFixture {
    // Both pictures are written to the current directory and to pkg/. A favourites list names them
    // relative to the current directory, a package names them relative to its folder, and both
    // readers then find the same files.
    Program() {
        for (const QString& dir : {QString(), QStringLiteral("pkg/")}) {
            writePicture(cwd.file(dir + QStringLiteral("red.bmp")), kRed);
            writePicture(cwd.file(dir + QStringLiteral("green.bmp")), kGreen);
        }
        const QString blue = writePicture(cwd.file(QStringLiteral("blue.bmp")), Qt::blue);
        for (int i = 0; i < 10; ++i) {
            state().setCell(i, blue, QStringLiteral("blue.bmp"));
            // Each cell is loaded with the state's picture target, so the blue frames match what
            // the windows themselves would load.
            state().setPicture(i, platform.loadPicture(blue, state().pictureTarget()).take(), blue);
        }
        // Ten cells, custom count and loaded count: the count label must still read "10" after a
        // refusal.
        state().chooseCustomCount(10);
        state().setLoadedCount(10);
    }
    // Reads the list file "my_anime" from the current directory, the file the favourites tests
    // write.
    void readFavourites() {
        clickButton(&openThroughMenu(*this, QStringLiteral("m31"), &SecondaryWindows::favourites),
                    names::favourites::readButton);
    }
    // Opens the package load window (which lists the folder then), selects the list and reads.
    PackageLoadWindow& openPackages() {
        return openThroughMenu(*this, QStringLiteral("m33"), &SecondaryWindows::packageLoad);
    }
    // Selects the list by its file name in the package list, then clicks load.
    void loadPackage(PackageLoadWindow& form, const QString& listFile) {
        auto* list = form.findChild<QListWidget*>(names::packageLoad::packageList);
        QVERIFY(clickEntry(list, listFile));
        clickButton(&form, names::packageLoad::loadButton);
    }
    QColor slot(int i) { return centreColour(state().data().frames.at(std::size_t(i)).picture); }
};

// Checks one refusal: one error message naming the problem, nothing changed.
void checkRefused(Program& p, const AnimationData& before, const QString& named) {
    // Every refusal must produce exactly one message titled エラー that contains the named text. The
    // animation must be unchanged and no override cursor left set.
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY2(p.platform.messages[0].text.contains(named), qPrintable(p.platform.messages[0].text));
    verifyAnimationUnchanged(before, p.state().data());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// Which window reads the list in a listRefused row.
enum class Reader { Favourites, Package };

}  // namespace

// Registered so Reader can be stored in a QTest data column.
Q_DECLARE_METATYPE(Reader)

class TestHostileLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void favouritesAccepted_data();
    void favouritesAccepted();
    void packageAccepted_data();
    void packageAccepted();
    void listRefused_data();
    void listRefused();
    void badPictures_data();
    void badPictures();
    void everyVariantInOnePackage();
    void packageFolderRemovedAfterListShown();
};

// Each row lists red.bmp then green.bmp. The ".." row uses a backslash in one record and a slash
// in the other, and both lead back to the current directory.
void TestHostileLists::favouritesAccepted_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("LF-only line ends") << QByteArray("\"red.bmp\"\n\"green.bmp\"\n");
    QTest::newRow("no final line end") << QByteArray("\"red.bmp\"\r\n\"green.bmp\"");
    QTest::newRow("a path through \"..\"")
        << QByteArray("\"pkg\\..\\red.bmp\"\r\n\"pkg/../green.bmp\"\r\n");
}

// A favourites read that succeeds shows one message, "読み出しました". It replaces the ten blue cells
// with two cells, red then green.
void TestHostileLists::favouritesAccepted() {
    QFETCH(QByteArray, list);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("my_anime")), list);
    p.readFavourites();
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages[0].text, QStringLiteral("読み出しました"));
    QCOMPARE(p.state().cellCount(), 2);
    QCOMPARE(p.slot(0), kRed);
    QCOMPARE(p.slot(1), kGreen);
}

// A package list begins with its rate line, here 24, before the quoted names.
void TestHostileLists::packageAccepted_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("LF-only line ends") << QByteArray("24\n\"red.bmp\"\n\"green.bmp\"\n");
    QTest::newRow("no final line end") << QByteArray("24\r\n\"red.bmp\"\r\n\"green.bmp\"");
}

// Unlike the favourites read, a package that loads shows no message at all. It also sets the frame
// rate from its first line.
void TestHostileLists::packageAccepted() {
    QFETCH(QByteArray, list);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), list);
    p.loadPackage(p.openPackages(), QStringLiteral("pkg.kfm"));
    QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messages.value(0).text));
    QCOMPARE(p.state().cellCount(), 2);
    QCOMPARE(p.state().data().frameRate, 24);
    QCOMPARE(p.slot(0), kRed);
    QCOMPARE(p.slot(1), kGreen);
}

// For favourites an empty list means no file is written at all. For a package an empty pkg.kfm is
// written.
void TestHostileLists::listRefused_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("list");  // empty: no list file at all
    QTest::addColumn<QString>("named");    // what the one message must name

    const auto favourites = [](const char* row, const QByteArray& list, const QString& named) {
        QTest::newRow(qPrintable(QStringLiteral("favourites: ") + QString::fromUtf8(row)))
            << Reader::Favourites << list << named;
    };
    const auto package = [](const char* row, const QByteArray& list, const QString& named) {
        QTest::newRow(qPrintable(QStringLiteral("package: ") + QString::fromUtf8(row)))
            << Reader::Package << list << named;
    };
    // 501 identical records; both readers must refuse this many.
    QByteArray tooMany;
    for (int i = 0; i < 501; ++i) {
        tooMany += listRecord("red.bmp");
    }

    // Format problems name the list file, while problems with one entry name that entry or its
    // value. For example, "rate 0" names pkg.kfm, while "rate 16" names 16.
    favourites("no list file", QByteArray(), QStringLiteral("my_anime"));
    favourites("missing picture in the middle",
               listRecord("red.bmp") + listRecord("gone.bmp") + listRecord("green.bmp"),
               QStringLiteral("gone.bmp"));
    // Decoded in parallel, yet the first failure in list order is the one reported.
    favourites("two missing pictures",
               listRecord("red.bmp") + listRecord("gone.bmp") + listRecord("green.bmp") +
                   listRecord("gone2.bmp"),
               QStringLiteral("gone.bmp"));
    favourites("not a picture", listRecord("red.bmp") + listRecord("notes.txt"),
               QStringLiteral("notes.txt"));
    favourites("501 records", tooMany, QStringLiteral("my_anime"));
    favourites("unclosed quote", listRecord("red.bmp") + "\"green.bmp\r\n",
               QStringLiteral("my_anime"));
    // Favourites lists hold only quoted names, so a bare rate line alone is refused.
    favourites("a rate only", "5\r\n", QStringLiteral("my_anime"));
    favourites("a drive of another machine", listRecord("red.bmp") + listRecord("D:\\pics\\a.bmp"),
               QStringLiteral("D:"));
    favourites("a name with \"/\" to a missing folder",
               listRecord("red.bmp") + listRecord("gone/red.bmp"), QStringLiteral("gone"));
    favourites("CR inside a record", "\"red\r.bmp\"\r\n", QStringLiteral("my_anime"));
    favourites("not code page 932", "\"\x82\xff.bmp\"\r\n", QStringLiteral("my_anime"));

    package("empty file", QByteArray(), QStringLiteral("pkg.kfm"));
    package("rate 0", "0\r\n" + listRecord("red.bmp"), QStringLiteral("pkg.kfm"));
    package("rate 16", "16\r\n" + listRecord("red.bmp"), QStringLiteral("16"));
    package("rate abc", "abc\r\n" + listRecord("red.bmp"), QStringLiteral("pkg.kfm"));
    package("rate in quotes", "\"5\"\r\n" + listRecord("red.bmp"), QStringLiteral("pkg.kfm"));
    package("rate 32768", "32768\r\n" + listRecord("red.bmp"), QStringLiteral("pkg.kfm"));
    package("rate -5", "-5\r\n" + listRecord("red.bmp"), QStringLiteral("-5"));
    package("rate with a blank line before the names", "5\r\n\r\n" + listRecord("red.bmp"),
            QStringLiteral("pkg.kfm"));
    package("parent folder", "5\r\n" + listRecord("red.bmp") + listRecord(".."),
            QStringLiteral("pkg.kfm"));
    package("name of a folder", "5\r\n" + listRecord("red.bmp") + listRecord("."),
            QStringLiteral("pkg.kfm"));
    package("up and out", "5\r\n" + listRecord("../secret.bmp"), QStringLiteral("../secret.bmp"));
    package("slash", "5\r\n" + listRecord("sub/red.bmp"), QStringLiteral("sub/red.bmp"));
    package("backslash", "5\r\n" + listRecord("sub\\red.bmp"), QStringLiteral("sub\\red.bmp"));
    package("drive", "5\r\n" + listRecord("C:red.bmp"), QStringLiteral("C:red.bmp"));
    package("empty name", "5\r\n" + listRecord(""), QStringLiteral("「」"));
    package("missing picture",
            "5\r\n" + listRecord("red.bmp") + listRecord("gone.bmp") + listRecord("red.bmp"),
            QStringLiteral("gone.bmp"));
    package("not a picture", "5\r\n" + listRecord("notes.txt"), QStringLiteral("notes.txt"));
    package("501 names", "5\r\n" + tooMany, QStringLiteral("pkg.kfm"));
}

// A favourites list or a package that cannot be read whole changes nothing: not the animation,
// not the main window's displays and marks, not the playback speed; one message names the
// problem and the window stays open and usable for another try.
void TestHostileLists::listRefused() {
    QFETCH(Reader, reader);
    QFETCH(QByteArray, list);
    QFETCH(QString, named);
    Program p;
    // What the lists may point at besides red.bmp and green.bmp: a file beside the package
    // folder, one in a folder inside it, and files that are no pictures.
    writePicture(p.cwd.file(QStringLiteral("secret.bmp")), kRed);
    writePicture(p.cwd.file(QStringLiteral("pkg/sub/red.bmp")), kRed);
    for (const QString& dir : {QString(), QStringLiteral("pkg/")}) {
        writeBytes(p.cwd.file(dir + QStringLiteral("notes.txt")), "not a picture\r\n");
    }
    const QString listFile =
        reader == Reader::Favourites ? QStringLiteral("my_anime") : QStringLiteral("pkg.kfm");
    // This writes the list except for the favourites row without a list file, so for a package an
    // empty list gives an empty file.
    if (!list.isEmpty() || reader == Reader::Package) {
        writeBytes(p.cwd.file(listFile), list);
    }
    const AnimationData before = p.state().snapshot();
    QVERIFY(!before.loadStarted);

    QWidget* window = nullptr;
    QPushButton* button = nullptr;
    if (reader == Reader::Favourites) {
        p.readFavourites();
        // readFavourites returns nothing, so the window it opened is fetched here to check it
        // stays open.
        window = p.app->windows().favourites.ifExists();
        button = window->findChild<QPushButton*>(names::favourites::readButton);
    } else {
        PackageLoadWindow& form = p.openPackages();
        p.loadPackage(form, listFile);
        window = &form;
        button = window->findChild<QPushButton*>(names::packageLoad::loadButton);
    }

    // Beyond checkRefused, the main window's menu marks, its count label and the playback timer's
    // interval of 1000 must all be as the constructor left them.
    checkRefused(p, before, named);
    compareAnimation(p.state().data(), before);
    QVERIFY(menuChecked(p, QStringLiteral("m212")));
    QVERIFY(menuChecked(p, QStringLiteral("m221(1)")));
    QCOMPARE(p.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text(),
             QStringLiteral("10"));
    QCOMPARE(p.document().playback().findChild<QTimer*>(QStringLiteral("Timer1"))->interval(),
             1000);
    // In the two-missing row both gone.bmp and gone2.bmp are absent. Only the first in list order
    // may be reported.
    QVERIFY(!p.platform.messages[0].text.contains(QStringLiteral("gone2")));
    QVERIFY(window->isVisible());
    QVERIFY(window->isEnabled());
    QVERIFY(button->isEnabled());
}

// Every bad picture fixture is tried through both windows, giving two rows per fixture.
void TestHostileLists::badPictures_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    for (const BadPictureFixture& f : fixtures::badPictures()) {
        for (const QString& window : {QStringLiteral("favourites"), QStringLiteral("package")}) {
            QTest::newRow(qPrintable(window + QStringLiteral(": ") + f.why))
                << window << f.name << f.bytes << problemMessage(f.problem);
        }
    }
}

void TestHostileLists::badPictures() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg/") + name), bytes);
    const AnimationData before = p.state().snapshot();
    if (window == u"favourites") {
        writeBytes(
            p.cwd.file(QStringLiteral("my_anime")),
            listRecord("red.bmp") + listRecord("pkg\\" + name.toUtf8()) + listRecord("green.bmp"));
        p.readFavourites();
    } else {
        writeBytes(
            p.cwd.file(QStringLiteral("pkg.kfm")),
            "5\r\n" + listRecord("red.bmp") + listRecord(name.toUtf8()) + listRecord("green.bmp"));
        p.loadPackage(p.openPackages(), QStringLiteral("pkg.kfm"));
    }
    checkRefused(p, before, name);
    QVERIFY2(p.platform.messages[0].text.contains(message),
             qPrintable(p.platform.messages[0].text));
}

// All good variants are loaded as one package at rate 10. Frame i must match fixture i, so the
// frames keep list order.
void TestHostileLists::everyVariantInOnePackage() {
    Program p;
    const QList<PictureFixture> pictures = fixtures::goodPictures();
    QByteArray list = "10\r\n";
    for (const PictureFixture& f : pictures) {
        writeBytes(p.cwd.file(QStringLiteral("pkg/") + f.name), f.bytes);
        list += listRecord(f.name.toUtf8());
    }
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), list);
    p.loadPackage(p.openPackages(), QStringLiteral("pkg.kfm"));
    QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messages.value(0).text));
    QCOMPARE(p.state().cellCount(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        const QString wrong = colourMismatch(p.state().data().frames.at(std::size_t(i)).picture,
                                             pictures[i].expected, pictures[i].tolerance);
        QVERIFY2(wrong.isEmpty(), qPrintable(pictures[i].name + QStringLiteral(": ") + wrong));
    }
}

// The package window lists pkg.kfm, and then its folder disappears. Loading must then refuse with
// a not-found message that names red.bmp, and the window must stay open.
void TestHostileLists::packageFolderRemovedAfterListShown() {
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), "5\r\n" + listRecord("red.bmp"));
    PackageLoadWindow& form = p.openPackages();
    QVERIFY(QDir(p.cwd.file(QStringLiteral("pkg"))).removeRecursively());
    // The snapshot is taken after the window has opened, so only the load itself is judged.
    const AnimationData before = p.state().snapshot();
    p.loadPackage(form, QStringLiteral("pkg.kfm"));
    checkRefused(p, before, QStringLiteral("red.bmp"));
    QVERIFY2(p.platform.messages[0].text.contains(QStringLiteral("見つかりません")),
             qPrintable(p.platform.messages[0].text));
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TestHostileLists)
#include "test_hostilelists.moc"
