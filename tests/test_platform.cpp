// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/testing/testplatform.h"
#include "tests/support/testenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace pp;
using pp::test::TempCurrentDir;
using pp::test::writePicture;

// Drives TestPlatform against real files in a temporary current directory. TestPlatform derives
// from LocalPlatform, whose own programsFor the last test reaches through a qualified name.
class TestPlatformServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesDecodeAndScale_data();
    void picturesDecodeAndScale();
    void relativePathsResolveAgainstCurrentDirectory_data();
    void relativePathsResolveAgainstCurrentDirectory();
    void badPicturesAreErrors_data();
    void badPicturesAreErrors();
    void emptyPathIsEmptyPicture();
    void dataFileLooksInCurrentDirectoryFirst();
    void folderListingIgnoresLetterCase();
    void fileOperations();
    void doubleRecordsAndFails();
    void desktopListsProgramsForPng();
};

// A load scales to the target exactly, up as well as down and without keeping the aspect: 250 by
// 160 becomes 263 by 167. An empty QSize target keeps the file's own size.
void TestPlatformServices::picturesDecodeAndScale_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("kept");
    QTest::newRow("bmp to slot size")
        << "a.bmp" << QSize(250, 160) << QSize(263, 167) << QSize(263, 167);
    QTest::newRow("gif to slot size")
        << "a.gif" << QSize(250, 160) << QSize(263, 167) << QSize(263, 167);
    QTest::newRow("large jpeg scaled down once")
        << "a.jpg" << QSize(1920, 1080) << QSize(263, 167) << QSize(263, 167);
    QTest::newRow("hidpi target") << "a.jpg" << QSize(1920, 1080) << QSize(526, 334)
                                  << QSize(526, 334);
    QTest::newRow("no target keeps size") << "a.bmp" << QSize(40, 30) << QSize() << QSize(40, 30);
    QTest::newRow("wrong suffix, real jpeg")
        << "a.bmp.jpg" << QSize(64, 64) << QSize(32, 32) << QSize(32, 32);
}

// Writes a blue picture under the relative name and loads it by that same name, so the lookup goes
// through the current directory. The colour check is loose enough to allow for JPEG loss.
void TestPlatformServices::picturesDecodeAndScale() {
    QFETCH(QString, name);
    QFETCH(QSize, fileSize);
    QFETCH(QSize, target);
    QFETCH(QSize, kept);
    TempCurrentDir cwd;
    writePicture(cwd.file(name), QColor(0, 0, 255), fileSize);
    TestPlatform platform;
    Result<QImage> r = platform.loadPicture(name, PictureTarget{target, 1.0});
    QVERIFY2(r.ok(), qPrintable(r.ok() ? QString() : r.error().message + r.error().detail));
    QCOMPARE(r.value().size(), kept);
    const QColor c = pp::test::centreColour(r.value());
    QVERIFY2(c.blue() > 200 && c.red() < 40 && c.green() < 40, qPrintable(c.name()));
}

// Three spellings of one relative path, one of them with a backslash separator, that must all
// resolve to the same absolute file.
void TestPlatformServices::relativePathsResolveAgainstCurrentDirectory_data() {
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "pics/a.bmp";
    QTest::newRow("backslash") << "pics\\a.bmp";
    QTest::newRow("dot slash") << "./pics/a.bmp";
}

void TestPlatformServices::relativePathsResolveAgainstCurrentDirectory() {
    QFETCH(QString, written);
    TempCurrentDir cwd;
    writePicture(cwd.file(QStringLiteral("pics/a.bmp")), Qt::red);
    TestPlatform platform;
    // resolvePath gives exactly cwd.file("pics/a.bmp"), and loadPicture with an empty target
    // accepts every spelling.
    QCOMPARE(platform.resolvePath(written), cwd.file(QStringLiteral("pics/a.bmp")));
    QVERIFY(platform.loadPicture(written, {}).ok());
}

// Both "missing" and "zero bytes" have empty bytes; badPicturesAreErrors tells them apart by the
// expected code, not by the bytes.
void TestPlatformServices::badPicturesAreErrors_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<int>("code");
    QTest::newRow("missing") << QByteArray() << int(ErrorCode::FileMissing);
    QTest::newRow("text file") << QByteArray("hello, not a picture") << int(ErrorCode::NotAPicture);
    QTest::newRow("zero bytes") << QByteArray("", 0) << int(ErrorCode::NotAPicture);
    // A PNG start under a .bmp name is refused as NotAPicture, as is a BMP header cut short at ten
    // bytes.
    QTest::newRow("png is not offered")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << int(ErrorCode::NotAPicture);
    QTest::newRow("truncated bmp header")
        << QByteArray("BM\x10\0\0\0\0\0\0\0", 10) << int(ErrorCode::NotAPicture);
}

void TestPlatformServices::badPicturesAreErrors() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    TempCurrentDir cwd;
    // Writes x.bmp unless the row expects FileMissing, so an empty byte array can still mean a
    // zero-byte file.
    if (code != int(ErrorCode::FileMissing)) {
        QFile f(cwd.file(QStringLiteral("x.bmp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    TestPlatform platform;
    Result<QImage> r = platform.loadPicture(QStringLiteral("x.bmp"), {});
    QVERIFY(!r.ok());
    QCOMPARE(int(r.error().code), code);
    // The message names the file.
    QVERIFY(r.error().detail.contains(QStringLiteral("x.bmp")));
}

void TestPlatformServices::emptyPathIsEmptyPicture() {
    TestPlatform platform;
    Result<QImage> r = platform.loadPicture(QString(), {});
    QVERIFY(r.ok());
    QVERIFY(r.value().isNull());
}

// dataFile looks in the current directory first, then in the folders given to TestPlatform's
// constructor. opening.bmp exists in both places and the current directory's red one wins, while
// sample1/kao1.bmp exists only in the shared folder.
void TestPlatformServices::dataFileLooksInCurrentDirectoryFirst() {
    TempCurrentDir cwd;
    QTemporaryDir shared;
    writePicture(shared.filePath(QStringLiteral("sample1/kao1.bmp")), Qt::green);
    writePicture(shared.filePath(QStringLiteral("opening.bmp")), Qt::green);
    writePicture(cwd.file(QStringLiteral("opening.bmp")), Qt::red);
    TestPlatform platform({shared.path()});
    QCOMPARE(platform.dataFile(QStringLiteral("opening.bmp")),
             cwd.file(QStringLiteral("opening.bmp")));
    QCOMPARE(platform.dataFile(QStringLiteral("sample1/kao1.bmp")),
             shared.filePath(QStringLiteral("sample1/kao1.bmp")));
    // Nowhere: the path in the current directory, so a message names where it was expected.
    QCOMPARE(platform.dataFile(QStringLiteral("sample2/bird1.bmp")),
             cwd.file(QStringLiteral("sample2/bird1.bmp")));
}

void TestPlatformServices::folderListingIgnoresLetterCase() {
    TempCurrentDir cwd;
    // Empty files are enough, since the listing goes by name; e.png and f.txt match none of the
    // patterns.
    for (const char* name : {"IMG_0001.JPG", "b.Bmp", "c.gif", "d.jpeg", "e.png", "f.txt"}) {
        QFile f(cwd.file(QString::fromLatin1(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QDir().mkdir(cwd.file(QStringLiteral("sub")));
    TestPlatform platform;
    const Result<FolderListing> r =
        platform.listFolder(cwd.path(), {QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                                         QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")});
    QVERIFY(r.ok());
    // Lower-case patterns match .Bmp and .JPG, and the files come sorted without regard to letter
    // case, so IMG_0001.JPG follows d.jpeg. Folders are listed apart from files.
    QCOMPARE(r.value().files, (QStringList{"b.Bmp", "c.gif", "d.jpeg", "IMG_0001.JPG"}));
    QCOMPARE(r.value().folders, QStringList{"sub"});
    // A folder that does not exist is an error, not an empty listing.
    QVERIFY(!platform.listFolder(cwd.file(QStringLiteral("nowhere")), {}).ok());
}

// writeFile replaces the whole content. makeFolder fails with FolderExists on a second call, and
// with FolderFailed when the parent "a" does not exist, so it makes only one level.
void TestPlatformServices::fileOperations() {
    TempCurrentDir cwd;
    TestPlatform platform;
    QVERIFY(platform.writeFile(QStringLiteral("list"), "one").ok());
    QCOMPARE(platform.readFile(QStringLiteral("list")).value(), QByteArray("one"));
    QVERIFY(platform.writeFile(QStringLiteral("list"), "two").ok());
    QCOMPARE(platform.readFile(QStringLiteral("list")).value(), QByteArray("two"));
    QCOMPARE(platform.readFile(QStringLiteral("none")).error().code, ErrorCode::FileMissing);

    QVERIFY(platform.makeFolder(QStringLiteral("pkg")).ok());
    QCOMPARE(platform.makeFolder(QStringLiteral("pkg")).error().code, ErrorCode::FolderExists);
    QCOMPARE(platform.makeFolder(QStringLiteral("a/b")).error().code, ErrorCode::FolderFailed);

    QVERIFY(platform.copyFile(QStringLiteral("list"), QStringLiteral("pkg/x")).ok());
    QVERIFY(platform.writeFile(QStringLiteral("list"), "three").ok());
    QVERIFY(platform.copyFile(QStringLiteral("list"), QStringLiteral("pkg/x")).ok());  // replaces
    QCOMPARE(platform.readFile(QStringLiteral("pkg/x")).value(), QByteArray("three"));
    QCOMPARE(platform.copyFile(QStringLiteral("gone"), QStringLiteral("pkg/y")).error().code,
             ErrorCode::FileMissing);
    // pkg still holds x at this point, so removeFolder removes a folder together with its
    // contents.
    QVERIFY(platform.removeFolder(QStringLiteral("pkg")).ok());
    QVERIFY(!platform.exists(QStringLiteral("pkg")));
}

// Messages and launches are recorded, not shown or run, and launchProgram fails for any program
// missing from the programs set.
void TestPlatformServices::doubleRecordsAndFails() {
    TempCurrentDir cwd;
    TestPlatform platform;
    platform.showMessage(QStringLiteral("本文"), QStringLiteral("題"));
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages[0].title, QStringLiteral("題"));
    QVERIFY(!platform.launchProgram(QStringLiteral("nothing"), {}).ok());
    platform.programs.insert(QStringLiteral("mtpaint"));
    QVERIFY(platform.launchProgram(QStringLiteral("mtpaint"), {}).ok());
    QCOMPARE(platform.launches, QStringList{"mtpaint"});
    // The failure is tied to WriteFile and to the name my_anime: the failed second write leaves
    // the first content in place, and writes to other files are unaffected.
    platform.failOperation(TestPlatform::Op::WriteFile, QStringLiteral("my_anime"), 1);
    QVERIFY(platform.writeFile(QStringLiteral("my_anime"), "a").ok());  // first call passes
    QVERIFY(!platform.writeFile(QStringLiteral("my_anime"), "b").ok());
    QVERIFY(platform.writeFile(QStringLiteral("other"), "c").ok());
    QCOMPARE(platform.readFile(QStringLiteral("my_anime")).value(), QByteArray("a"));
}

// The desktop's programs for PNG pictures, read by GIO from made-up .desktop files in a data
// folder of the test's own: both for PNG are found with their entries' categories, the user's
// default first although the index lists it last; the one for JPEG is not.
void TestPlatformServices::desktopListsProgramsForPng() {
    TempCurrentDir cwd;
    // A do-nothing executable script, so the Exec lines name a program that exists and can run.
    const QString script = cwd.file(QStringLiteral("paint.sh"));
    {
        QFile f(script);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
    }
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // GIO looks for .desktop files in the applications folder under XDG_DATA_HOME; the empty
    // "nothing" folder is given for every other XDG folder.
    QVERIFY(QDir().mkpath(cwd.file(QStringLiteral("data/applications"))));
    QVERIFY(QDir().mkpath(cwd.file(QStringLiteral("nothing"))));
    // Writes one entry named after its id, with the script as Exec (%f takes one file), a single
    // MIME type and semicolon-separated categories.
    const auto desktopFile = [&](const QString& id, const QString& mime,
                                 const QString& categories) {
        QFile f(cwd.file(QStringLiteral("data/applications/") + id + QStringLiteral(".desktop")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2 %f\n"
                               "MimeType=%3;\nCategories=%4;\n")
                    .arg(id, script, mime, categories)
                    .toUtf8());
    };
    desktopFile(QStringLiteral("parapara-test-paint"), QStringLiteral("image/png"),
                QStringLiteral("Graphics;2DGraphics;RasterGraphics"));
    desktopFile(QStringLiteral("parapara-test-viewer"), QStringLiteral("image/png"),
                QStringLiteral("Utility"));
    desktopFile(QStringLiteral("parapara-test-photos"), QStringLiteral("image/jpeg"),
                QStringLiteral("Graphics"));
    // The index of the folder that update-desktop-database writes when programs are installed,
    // which GIO reads.
    {
        QFile f(cwd.file(QStringLiteral("data/applications/mimeinfo.cache")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "[MIME Cache]\nimage/png=parapara-test-viewer.desktop;parapara-test-paint.desktop;\n"
            "image/jpeg=parapara-test-photos.desktop;\n");
    }
    {
        QFile f(cwd.file(QStringLiteral("data/applications/mimeapps.list")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Default Applications]\nimage/png=parapara-test-paint.desktop;\n");
    }
    // Only the test's folders: the machine's own programs stay out of the answer.
    qputenv("XDG_DATA_HOME", cwd.file(QStringLiteral("data")).toUtf8());
    qputenv("XDG_DATA_DIRS", cwd.file(QStringLiteral("nothing")).toUtf8());
    qputenv("XDG_CONFIG_HOME", cwd.file(QStringLiteral("nothing")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", cwd.file(QStringLiteral("nothing")).toUtf8());

    // The qualified call bypasses TestPlatform's own answer and runs LocalPlatform's real desktop
    // lookup.
    TestPlatform platform;
    const QList<DesktopProgram> found =
        platform.LocalPlatform::programsFor(QStringLiteral("image/png"));
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].name, QStringLiteral("parapara-test-paint"));
    QCOMPARE(found[0].executable, script);
    // The entry's "Graphics;2DGraphics;RasterGraphics;" comes back as three categories; the
    // trailing semicolon adds no empty one.
    QCOMPARE(found[0].categories, QStringLiteral("Graphics 2DGraphics RasterGraphics").split(u' '));
    QCOMPARE(found[1].name, QStringLiteral("parapara-test-viewer"));
    QCOMPARE(found[1].categories, QStringList{QStringLiteral("Utility")});
    // Only the photos entry claims image/jpeg, and no entry claims text/plain.
    QCOMPARE(platform.LocalPlatform::programsFor(QStringLiteral("image/jpeg")).size(), 1);
    QVERIFY(platform.LocalPlatform::programsFor(QStringLiteral("text/plain")).isEmpty());
    // The test double answers what the test gives it, or asks the desktop when told to.
    QVERIFY(platform.programsFor(QStringLiteral("image/png")).isEmpty());
    // Before desktopPrograms is set, the script is not a program TestPlatform knows, so launching
    // it is refused.
    QVERIFY(!platform.launchProgram(script, {}).ok());
    platform.desktopPrograms = found;
    QCOMPARE(platform.programsFor(QStringLiteral("image/png")).size(), 2);
    // A launch is recorded as the program followed by its arguments, separated by spaces.
    QVERIFY(platform.launchProgram(script, {QStringLiteral("a.png")}).ok());
    platform.desktopPrograms.clear();
    // With readsDesktop set and desktopPrograms empty, TestPlatform answers from the desktop
    // lookup, and the programs found there can be launched too.
    platform.readsDesktop = true;
    QCOMPARE(platform.programsFor(QStringLiteral("image/png")).size(), 2);
    QVERIFY(platform.launchProgram(script, {QStringLiteral("b.png")}).ok());
    QCOMPARE(platform.launches,
             (QStringList{script + QStringLiteral(" a.png"), script + QStringLiteral(" b.png")}));
}

QTEST_GUILESS_MAIN(TestPlatformServices)
#include "test_platform.moc"
