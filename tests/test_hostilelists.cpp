// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile list files and pictures through the favourites window (「読み出し」) and the package
// load window: what the favourites and package tests do not already cover. A file that is
// accepted must show every picture correctly; one that is refused must change nothing and
// show one message that names the problem.
#include "favouriteswindow.h"
#include "mainwindow.h"
#include "packageloadwindow.h"
#include "picturechecks.h"
#include "picturefixtures.h"
#include "secondarywindows.h"
#include "testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace pp;
using namespace pp::fixtures;
using namespace pp::test;

namespace {

const QColor kRed(0xE0, 0x20, 0x20);
const QColor kGreen(0x20, 0xC0, 0x20);

// The program with an animation of 10 blue cells on screen and the pictures red.bmp and
// green.bmp in its current directory and in the package folder "pkg".
struct Program : AppFixture {
    Program() {
        for (const QString& dir : {QString(), QStringLiteral("pkg/")}) {
            writePicture(cwd.file(dir + QStringLiteral("red.bmp")), kRed);
            writePicture(cwd.file(dir + QStringLiteral("green.bmp")), kGreen);
        }
        const QString blue = writePicture(cwd.file(QStringLiteral("blue.bmp")), Qt::blue);
        for (int i = 0; i < 10; ++i) {
            state().setCell(i, blue, QStringLiteral("blue.bmp"));
            state().setPicture(i, platform.loadPicture(blue, state().pictureTarget()).take(), blue);
        }
        state().chooseCustomCount(10);
        state().setLoadedCount(10);
    }
    void readFavourites() {
        clickButton(&openThroughMenu(*this, QStringLiteral("m31"), &SecondaryWindows::favourites),
                    QStringLiteral("Command3"));
    }
    // Opens the package load window (which lists the folder then), selects the list and reads.
    PackageLoadWindow& openPackages() {
        return openThroughMenu(*this, QStringLiteral("m33"), &SecondaryWindows::packageLoad);
    }
    void loadPackage(PackageLoadWindow& form, const QString& listFile) {
        auto* list = form.findChild<QListWidget*>(QStringLiteral("File1"));
        QVERIFY(clickEntry(list, listFile));
        clickButton(&form, QStringLiteral("Command1"));
    }
    QColor slot(int i) { return centreColour(state().data().pictures[std::size_t(i)]); }
};

// Checks one refusal: one error message naming the problem, nothing changed.
void checkRefused(Program& p, const AnimationData& before, const QString& named) {
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY2(p.platform.messages[0].text.contains(named), qPrintable(p.platform.messages[0].text));
    verifyAnimationUnchanged(before, p.state().data());
    QVERIFY(!QGuiApplication::overrideCursor());
}

}  // namespace

class TestHostileLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void favouritesAccepted_data();
    void favouritesAccepted();
    void favouritesRefused_data();
    void favouritesRefused();
    void packageAccepted_data();
    void packageAccepted();
    void packageRefused_data();
    void packageRefused();
    void badPictures_data();
    void badPictures();
    void everyVariantInOnePackage();
    void packageFolderRemovedAfterListShown();
};

void TestHostileLists::favouritesAccepted_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("LF-only line ends") << QByteArray("\"red.bmp\"\n\"green.bmp\"\n");
    QTest::newRow("no final line end") << QByteArray("\"red.bmp\"\r\n\"green.bmp\"");
    QTest::newRow("a path through \"..\"")
        << QByteArray("\"pkg\\..\\red.bmp\"\r\n\"pkg/../green.bmp\"\r\n");
}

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

void TestHostileLists::favouritesRefused_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("named");
    QTest::newRow("a rate only") << QByteArray("5\r\n") << QStringLiteral("my_anime");
    QTest::newRow("a drive of another machine")
        << listRecord("red.bmp") + listRecord("D:\\pics\\a.bmp") << QStringLiteral("D:");
    QTest::newRow("a name with \"/\" to a missing folder")
        << listRecord("red.bmp") + listRecord("gone/red.bmp") << QStringLiteral("gone");
    QTest::newRow("CR inside a record")
        << QByteArray("\"red\r.bmp\"\r\n") << QStringLiteral("my_anime");
    QTest::newRow("not code page 932")
        << QByteArray("\"\x82\xff.bmp\"\r\n") << QStringLiteral("my_anime");
}

void TestHostileLists::favouritesRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, named);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("my_anime")), list);
    const AnimationData before = p.state().snapshot();
    p.readFavourites();
    checkRefused(p, before, named);
    QVERIFY(p.app->windows().favourites.ifExists()->isVisible());
}

void TestHostileLists::packageAccepted_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("LF-only line ends") << QByteArray("24\n\"red.bmp\"\n\"green.bmp\"\n");
    QTest::newRow("no final line end") << QByteArray("24\r\n\"red.bmp\"\r\n\"green.bmp\"");
}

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

void TestHostileLists::packageRefused_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("named");
    QTest::newRow("rate 32768") << QByteArray("32768\r\n" + listRecord("red.bmp"))
                                << QStringLiteral("pkg.kfm");
    QTest::newRow("rate -5") << QByteArray("-5\r\n" + listRecord("red.bmp"))
                             << QStringLiteral("-5");
    QTest::newRow("rate with a blank line before the names")
        << QByteArray("5\r\n\r\n" + listRecord("red.bmp")) << QStringLiteral("pkg.kfm");
    QTest::newRow("name of a folder")
        << QByteArray("5\r\n" + listRecord("red.bmp") + listRecord("."))
        << QStringLiteral("pkg.kfm");
}

void TestHostileLists::packageRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, named);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), list);
    const AnimationData before = p.state().snapshot();
    PackageLoadWindow& form = p.openPackages();
    p.loadPackage(form, QStringLiteral("pkg.kfm"));
    checkRefused(p, before, named);
    QVERIFY(form.isVisible());
}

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
        const QString wrong = colourMismatch(p.state().data().pictures[std::size_t(i)],
                                             pictures[i].expected, pictures[i].tolerance);
        QVERIFY2(wrong.isEmpty(), qPrintable(pictures[i].name + QStringLiteral(": ") + wrong));
    }
}

void TestHostileLists::packageFolderRemovedAfterListShown() {
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), "5\r\n" + listRecord("red.bmp"));
    PackageLoadWindow& form = p.openPackages();
    QVERIFY(QDir(p.cwd.file(QStringLiteral("pkg"))).removeRecursively());
    const AnimationData before = p.state().snapshot();
    p.loadPackage(form, QStringLiteral("pkg.kfm"));
    checkRefused(p, before, QStringLiteral("red.bmp"));
    QVERIFY2(p.platform.messages[0].text.contains(QStringLiteral("見つかりません")),
             qPrintable(p.platform.messages[0].text));
    QVERIFY(form.isVisible());
}

QTEST_MAIN(TestHostileLists)
#include "test_hostilelists.moc"
