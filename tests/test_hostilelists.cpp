// Hostile list files and pictures through the favourites window (「読み出し」) and the package
// load window: what the favourites and package tests do not already cover. A file that is
// accepted must show every picture correctly; one that is refused must change nothing and
// show one message that names the problem.
#include "form1.h"
#include "form6.h"
#include "form8.h"
#include "forms.h"
#include "picturefixtures.h"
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

void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray record(const QByteArray& text) {
    return '"' + text + "\"\r\n";
}

QString colourMismatch(const QImage& image, const QList<ExpectedColour>& expected, int tolerance) {
    for (const ExpectedColour& e : expected) {
        const QPoint at(int(e.at.x() * image.width()), int(e.at.y() * image.height()));
        const QColor got = image.pixelColor(at);
        const int diff = std::max({std::abs(got.red() - e.colour.red()),
                                   std::abs(got.green() - e.colour.green()),
                                   std::abs(got.blue() - e.colour.blue())});
        if (diff > tolerance) {
            return QStringLiteral("at %1,%2: got %3, want %4")
                .arg(at.x())
                .arg(at.y())
                .arg(got.name(), e.colour.name());
        }
    }
    return {};
}

QString problemMessage(Problem problem) {
    switch (problem) {
        case Problem::Empty:
            return QStringLiteral("画像ファイルが空です（0 バイト）。");
        case Problem::NotAPicture:
            return QStringLiteral("BMP・GIF・JPEG の画像として読み込めませんでした。");
        case Problem::Truncated:
            return QStringLiteral("画像ファイルが途中で切れているため読み込めませんでした。");
        case Problem::TooLarge:
            return QStringLiteral("画像が大きすぎるため読み込めませんでした。");
    }
    return {};
}

// What differs between two states of the animation, empty when nothing does.
QString animationDifference(const AnimationData& a, const AnimationData& b) {
    if (a.cellCount != b.cellCount || a.pickPos != b.pickPos || a.loadedCount != b.loadedCount ||
        a.frameRate != b.frameRate || a.countMark != b.countMark || a.rateMark != b.rateMark ||
        a.timerInterval != b.timerInterval || a.loadStarted != b.loadStarted) {
        return QStringLiteral("counts, rate or marks changed");
    }
    if (a.cellPath != b.cellPath || a.cellName != b.cellName) {
        return QStringLiteral("the cell table changed");
    }
    for (std::size_t i = 0; i < a.pictures.size(); ++i) {
        if (a.pictures[i].cacheKey() != b.pictures[i].cacheKey()) {
            return QStringLiteral("frame slot %1 changed").arg(i);
        }
    }
    return {};
}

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
            state().setPicture(i, platform.loadPicture(blue, state().pictureTarget()).take());
        }
        state().chooseCustomCount(10);
        state().setLoadedCount(10);
    }
    void readFavourites() {
        form1().findChild<QAction*>(QStringLiteral("m31"))->trigger();
        QTest::mouseClick(
            app->forms().form6.ifExists()->findChild<QPushButton*>(QStringLiteral("Command3")),
            Qt::LeftButton);
    }
    // Opens the package load window (which lists the folder then), selects the list and reads.
    Form8& openPackages() {
        form1().findChild<QAction*>(QStringLiteral("m33"))->trigger();
        return *app->forms().form8.ifExists();
    }
    void loadPackage(Form8& form, const QString& listFile) {
        auto* list = form.findChild<QListWidget*>(QStringLiteral("File1"));
        const auto items = list->findItems(listFile, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items[0]).center());
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    }
    QColor slot(int i) { return centreColour(state().data().pictures[std::size_t(i)]); }
};

// Checks one refusal: one error message naming the problem, nothing changed.
void checkRefused(Program& p, const AnimationData& before, const QString& named) {
    QCOMPARE(p.platform.messages.size(), 1);
    QCOMPARE(p.platform.messages[0].title, QStringLiteral("エラー"));
    QVERIFY2(p.platform.messages[0].text.contains(named), qPrintable(p.platform.messages[0].text));
    const QString changed = animationDifference(before, p.state().data());
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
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
        << record("red.bmp") + record("D:\\pics\\a.bmp") << QStringLiteral("D:");
    QTest::newRow("a name with \"/\" to a missing folder")
        << record("red.bmp") + record("gone/red.bmp") << QStringLiteral("gone");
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
    QVERIFY(p.app->forms().form6.ifExists()->isVisible());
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
    QTest::newRow("rate 32768") << QByteArray("32768\r\n" + record("red.bmp"))
                                << QStringLiteral("pkg.kfm");
    QTest::newRow("rate -5") << QByteArray("-5\r\n" + record("red.bmp")) << QStringLiteral("-5");
    QTest::newRow("rate with a blank line before the names")
        << QByteArray("5\r\n\r\n" + record("red.bmp")) << QStringLiteral("pkg.kfm");
    QTest::newRow("name of a folder")
        << QByteArray("5\r\n" + record("red.bmp") + record(".")) << QStringLiteral("pkg.kfm");
}

void TestHostileLists::packageRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, named);
    Program p;
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), list);
    const AnimationData before = p.state().snapshot();
    Form8& form = p.openPackages();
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
        writeBytes(p.cwd.file(QStringLiteral("my_anime")),
                   record("red.bmp") + record("pkg\\" + name.toUtf8()) + record("green.bmp"));
        p.readFavourites();
    } else {
        writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")),
                   "5\r\n" + record("red.bmp") + record(name.toUtf8()) + record("green.bmp"));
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
        list += record(f.name.toUtf8());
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
    writeBytes(p.cwd.file(QStringLiteral("pkg.kfm")), "5\r\n" + record("red.bmp"));
    Form8& form = p.openPackages();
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
