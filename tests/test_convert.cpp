// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/mainwindow.h"
#include "windows/packageexportwindow.h"
#include "windows/secondarywindows.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace pp;
using namespace pp::test;

namespace {

// The refusal text for a folder name that is already taken; sameNameAgain and existingFolder
// compare messages against it in full, so the program's wording and this string must change
// together.
const QString kAlreadyMade =
    QStringLiteral("このフォルダはすでに作成されています。\nフォルダ名を変えてください");

// Everything in the current directory, folders with a trailing "/", sorted.
QStringList contents(const QString& dir) {
    QStringList found;
    QDir base(dir);
    // Hidden entries are listed so that a stray dot-file left by a conversion still changes the
    // before/after comparison; "." and ".." are left out so the recursion ends.
    const auto entries =
        base.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            found << entry.fileName() + u'/';
            // A folder's own entries follow its line directly, prefixed with its name: a folder
            // "pkg" holding "a.bmp" gives "pkg/" then "pkg/a.bmp". Order is by name within each
            // level, not over the whole list.
            for (const QString& inner : contents(entry.absoluteFilePath())) {
                found << entry.fileName() + u'/' + inner;
            }
        } else {
            found << entry.fileName();
        }
    }
    return found;
}

// Types as the user does: plain keys for ASCII, the input method's commit for the rest (the
// way Japanese reaches a text box).
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // Characters below 0x80 are plain key clicks; everything else goes through the input
        // method branch.
        if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
        } else {
            // Each non-ASCII character is its own committed string, sent straight to the widget,
            // so the text box receives it as finished input.
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(widget, &commit);
        }
    }
}

// The program with pictures under "src/" in its current directory, and the convert window open
// through the main window's menu.
struct ConvertFixture : AppFixture {
    ConvertFixture() {
        // Opening through menu "m32" runs the same path a user takes, so every test starts with
        // the window shown and its name box empty.
        window = &openThroughMenu(*this, QStringLiteral("m32"), &SecondaryWindows::packageExport);
    }

    QString picture(const QString& name, QColor colour = Qt::red) {
        // Writes a solid picture of one colour under "src/" in the current directory and returns
        // its path. Callers pass different colours so that copies of different cells differ in
        // their bytes.
        return writePicture(cwd.file(QStringLiteral("src/") + name), colour);
    }
    // Fills the cell table as the picker would: full path and bare name.
    void setCells(const QStringList& paths) {
        // The count is set first so that every index set below has a cell. Each cell gets the path
        // with native separators and the bare file name.
        state().chooseCustomCount(int(paths.size()));
        for (int i = 0; i < paths.size(); ++i) {
            const QString native = QDir::toNativeSeparators(paths.at(i));
            state().setCell(i, native, QFileInfo(paths.at(i)).fileName());
        }
    }
    // Types the name into Text1 and presses 「コンバート開始」, as the user does.
    void convert(const QString& name) {
        auto* text1 = window->findChild<QLineEdit*>(names::packageExport::nameEdit);
        auto* command1 = window->findChild<QPushButton*>(names::packageExport::startButton);
        // A failed QVERIFY here returns only from this helper; the test still records the failure.
        QVERIFY(text1 && command1);
        // Cleared first so that a name typed by an earlier call on the same window is not
        // extended.
        text1->clear();
        typeText(text1, name);
        // Confirms that the whole name arrived, so a later refusal is about the name itself and
        // not about lost input.
        QCOMPARE(text1->text(), name);
        QTest::mouseClick(command1, Qt::LeftButton);
    }
    QString folderPath(const QString& name) const {
        // The native current directory, the platform separator and the name: the value
        // lastPackageFolder must hold after a successful conversion.
        return QDir::toNativeSeparators(cwd.path()) + QDir::separator() + name;
    }
    QString lastPackageFolder() { return app->context().vars.lastPackageFolder; }

    // Set by the constructor. sameNameAgain points it at the new window after the old one is
    // destroyed and the window is opened again.
    PackageExportWindow* window = nullptr;
};

}  // namespace

class TestConvert : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void design();
    void converts_data();
    void converts();
    void sameNameAgain();
    void existingFolder();
    void missingPicture();
    void failuresUndoTheFolder_data();
    void failuresUndoTheFolder();
    void badNames_data();
    void badNames();
    void cellsRefused_data();
    void cellsRefused();
};

void TestConvert::design() {
    ConvertFixture fx;
    PackageExportWindow* w = fx.window;
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), QStringLiteral("コンバート"));
    // Fixed size 309 x 168, a close box and no minimise or maximise buttons.
    QCOMPARE(w->size(), QSize(309, 168));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    const QStringList lines =
        w->findChild<QLabel*>(names::packageExport::explanation)->text().split(u'\n');
    // The explanation is seven lines. The second is empty, and the fifth starts with an
    // ideographic space (U+3000).
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.at(0), QStringLiteral("自作アニメのコンバート"));
    QVERIFY(lines.at(1).isEmpty());
    QCOMPARE(lines.at(4).at(0), QChar(0x3000));
    QCOMPARE(lines.at(6), QStringLiteral("ニメセルの絵をまとめたフォルダが作られます。"));
    QCOMPARE(w->findChild<QLabel*>(names::packageExport::nameCaption)->text(),
             QStringLiteral("フォルダの名前"));
    QCOMPARE(w->findChild<QPushButton*>(names::packageExport::startButton)->text(),
             QStringLiteral("コンバート開始"));
    QVERIFY(w->findChild<QLineEdit*>(names::packageExport::nameEdit)->text().isEmpty());
}

void TestConvert::converts_data() {
    QTest::addColumn<QStringList>("cells");  // pictures under src/, one per cell
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("earlierList");  // a list file of that name beforehand
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("list");     // the list file written
    QTest::addColumn<QStringList>("folder");  // what the package folder holds

    // The list bytes are compared whole, so the rate line, line endings and quoting are checked
    // exactly, not just the names.
    QTest::newRow("new name") << QStringList{"a.bmp", "b.bmp"} << 5 << QByteArray()
                              << QStringLiteral("pkg")
                              << QByteArray::fromHex("350D0A22612E626D70220D0A22622E626D70220D0A")
                              << QStringList{"a.bmp", "b.bmp"};
    // Names with 0x5C second bytes reach the list in code page 932 and the disk as themselves.
    QTest::newRow("japanese names")
        << QStringList{QStringLiteral("ソ.bmp"), QStringLiteral("表 能,構.jpg")} << 24
        << QByteArray() << QStringLiteral("ソ表")
        << QByteArray::fromHex("32340D0A22835C2E626D70220D0A22955C20945C2C8D5C2E6A7067220D0A")
        << QStringList{QStringLiteral("ソ.bmp"), QStringLiteral("表 能,構.jpg")};
    // An earlier list with no folder beside it does not block the name; the new list replaces it.
    QTest::newRow("list without its folder")
        << QStringList{"a.bmp"} << 10 << QByteArray("1\r\n\"gone.bmp\"\r\n")
        << QStringLiteral("pkg") << QByteArray("10\r\n\"a.bmp\"\r\n") << QStringList{"a.bmp"};
    // With no cells the list holds only the rate line, and the folder is made empty.
    QTest::newRow("no cells") << QStringList() << 24 << QByteArray() << QStringLiteral("empty")
                              << QByteArray("24\r\n") << QStringList();
    // Cells 0 and 2 name the same file. The folder gets a single a.bmp, while the list still names
    // it once per cell, in cell order.
    QTest::newRow("same picture twice")
        << QStringList{"a.bmp", "b.bmp", "a.bmp"} << 1 << QByteArray() << QStringLiteral("pkg")
        << QByteArray("1\r\n\"a.bmp\"\r\n\"b.bmp\"\r\n\"a.bmp\"\r\n")
        << QStringList{"a.bmp", "b.bmp"};
}

// A name nothing refuses: the folder with a copy of every picture and the list beside it, no
// message, and the window hides.
void TestConvert::converts() {
    QFETCH(QStringList, cells);
    QFETCH(int, rate);
    QFETCH(QByteArray, earlierList);
    QFETCH(QString, name);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, folder);
    ConvertFixture fx;
    QStringList paths;
    for (int i = 0; i < cells.size(); ++i) {
        // Colours cycle red, blue, green by index. In "same picture twice", index 2 rewrites
        // src/a.bmp in green, so both a.bmp cells refer to that latest file.
        const QColor colours[] = {Qt::red, Qt::blue, Qt::green};
        paths << fx.picture(cells[i], colours[i % 3]);
    }
    // With no pictures the count is set to zero directly instead of through setCells.
    if (paths.isEmpty()) {
        fx.state().setCountWithMarks(0);
    } else {
        fx.setCells(paths);
    }
    fx.state().chooseRate(rate);
    // The list file sits beside the folder in the current directory, with the folder's name plus
    // ".kfm".
    const QString listFile = fx.cwd.file(name + QStringLiteral(".kfm"));
    if (!earlierList.isEmpty()) {
        writeBytes(listFile, earlierList);
    }

    fx.convert(name);

    // Success shows no message box and hides the window.
    QCOMPARE(fx.platform.messages.size(), 0);
    QVERIFY(!fx.window->isVisible());
    QCOMPARE(readBytes(listFile), list);
    QVERIFY(QFileInfo(fx.cwd.file(name)).isDir());
    QCOMPARE(contents(fx.cwd.file(name)), folder);
    // Each copy must equal its source byte for byte; a repeated cell checks the same pair twice.
    for (const QString& cell : cells) {
        QCOMPARE(readBytes(fx.cwd.file(name + u'/' + cell)),
                 readBytes(fx.cwd.file(QStringLiteral("src/") + cell)));
    }
    // Only a finished conversion records the folder, as a native absolute path.
    QCOMPARE(fx.lastPackageFolder(), fx.folderPath(name));
}

void TestConvert::sameNameAgain() {
    ConvertFixture fx;
    fx.setCells({fx.picture(QStringLiteral("a.bmp"))});
    fx.convert(QStringLiteral("pkg"));
    QCOMPARE(fx.platform.messages.size(), 0);
    // Take the package away: a refused conversion must not make it again.
    QVERIFY(QDir(fx.cwd.file(QStringLiteral("pkg"))).removeRecursively());
    QVERIFY(QFile::remove(fx.cwd.file(QStringLiteral("pkg.kfm"))));
    // Taken after the package is removed, so the refused second attempt must leave the tree
    // exactly like this.
    const QStringList before = contents(fx.cwd.path());

    // Closed with its close box and opened again: an empty text box, the same lastPackageFolder.
    fx.window->close();
    // Delivering the deferred deletes destroys the closed window now, so the menu below builds a
    // new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    chooseMenu(fx, QStringLiteral("m32"));
    fx.window = fx.app->windows().packageExport.ifExists();
    QVERIFY(fx.window->findChild<QLineEdit*>(names::packageExport::nameEdit)->text().isEmpty());
    fx.convert(QStringLiteral("pkg"));

    // The refusal comes even though neither the folder nor the list exists on disk any more, so
    // the check is not against the disk alone.
    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.at(0).text, kAlreadyMade);
    QCOMPARE(fx.platform.messages.at(0).title, QStringLiteral("エラーメッセージ"));
    QCOMPARE(contents(fx.cwd.path()), before);
    // A refused name leaves the window open for another try.
    QVERIFY(fx.window->isVisible());
}

void TestConvert::existingFolder() {
    ConvertFixture fx;
    fx.setCells({fx.picture(QStringLiteral("a.bmp"))});
    // A folder and a list made outside the program, with contents the test can recognise
    // afterwards.
    writeBytes(fx.cwd.file(QStringLiteral("old/x.bmp")), "mine");
    writeBytes(fx.cwd.file(QStringLiteral("old.kfm")), "1\r\n\"x.bmp\"\r\n");
    const QStringList before = contents(fx.cwd.path());

    fx.convert(QStringLiteral("old"));

    QCOMPARE(fx.platform.messages.size(), 1);
    QCOMPARE(fx.platform.messages.at(0).text, kAlreadyMade);
    QCOMPARE(fx.platform.messages.at(0).title, QStringLiteral("エラーメッセージ"));
    QCOMPARE(contents(fx.cwd.path()), before);
    // Neither the existing list nor the file inside the folder is overwritten.
    QCOMPARE(readBytes(fx.cwd.file(QStringLiteral("old.kfm"))), QByteArray("1\r\n\"x.bmp\"\r\n"));
    QCOMPARE(readBytes(fx.cwd.file(QStringLiteral("old/x.bmp"))), QByteArray("mine"));
    QVERIFY(fx.window->isVisible());
    // Nothing was made, so no package folder is recorded.
    QVERIFY(fx.lastPackageFolder().isEmpty());
}

// A picture gone missing is found only while copying, after the folder is made: the folder
// goes again, the earlier list stays, the message names the file, and the name stays usable.
void TestConvert::missingPicture() {
    ConvertFixture fx;
    // The picture is made and then deleted, so the cell holds a real path whose file is gone by
    // the time of conversion.
    const QString missing = fx.picture(QStringLiteral("missing.bmp"));
    fx.setCells(
        {fx.picture(QStringLiteral("a.bmp")), fx.picture(QStringLiteral("b.bmp")), missing});
    QVERIFY(QFile::remove(missing));
    writeBytes(fx.cwd.file(QStringLiteral("pkg.kfm")), "earlier");
    // Preset so that the test can show a failed conversion leaves the recorded folder alone.
    fx.app->context().vars.lastPackageFolder = fx.folderPath(QStringLiteral("before"));

    fx.convert(QStringLiteral("pkg"));

    QCOMPARE(fx.platform.messages.size(), 1);
    const auto& message = fx.platform.messages.at(0);
    QCOMPARE(message.title, QStringLiteral("エラー"));
    // The message names the missing file by its native path and the cell's position, third here.
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(missing)), qPrintable(message.text));
    QVERIFY2(message.text.contains(QStringLiteral("3番目")), qPrintable(message.text));
    // The message is not the "already made" refusal, so the failed attempt did not use up the
    // name.
    QVERIFY(!message.text.contains(QStringLiteral("すでに作成")));
    QVERIFY(!QFileInfo::exists(fx.cwd.file(QStringLiteral("pkg"))));
    QCOMPARE(readBytes(fx.cwd.file(QStringLiteral("pkg.kfm"))), QByteArray("earlier"));
    QCOMPARE(fx.lastPackageFolder(), fx.folderPath(QStringLiteral("before")));
    QVERIFY(fx.window->isVisible());

    // With the picture back the same name converts.
    fx.picture(QStringLiteral("missing.bmp"));
    fx.convert(QStringLiteral("pkg"));
    // Still one message: the retry showed none.
    QCOMPARE(fx.platform.messages.size(), 1);
    // Three cells, three distinct files copied.
    QCOMPARE(contents(fx.cwd.file(QStringLiteral("pkg"))).size(), 3);
    QCOMPARE(fx.lastPackageFolder(), fx.folderPath(QStringLiteral("pkg")));
}

void TestConvert::failuresUndoTheFolder_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("pathPart");
    QTest::addColumn<int>("afterCalls");
    // Each row feeds TestPlatform::failOperation an operation, a path fragment and a call count.
    // The row names state which step each row is meant to fail: making the folder, the second
    // copy, or writing the list.
    QTest::newRow("folder cannot be made") << int(TestPlatform::Op::MakeFolder) << QString() << 0;
    QTest::newRow("second copy fails") << int(TestPlatform::Op::CopyFile) << QString() << 1;
    QTest::newRow("list cannot be written (disk full)")
        << int(TestPlatform::Op::WriteFile) << QStringLiteral("pkg.kfm") << 0;
}

void TestConvert::failuresUndoTheFolder() {
    QFETCH(int, op);
    QFETCH(QString, pathPart);
    QFETCH(int, afterCalls);
    ConvertFixture fx;
    fx.setCells({fx.picture(QStringLiteral("a.bmp")), fx.picture(QStringLiteral("b.bmp"))});
    writeBytes(fx.cwd.file(QStringLiteral("pkg.kfm")), "earlier");
    const QStringList before = contents(fx.cwd.path());
    // Armed after the snapshot, so that only the conversion meets the failure.
    fx.platform.failOperation(TestPlatform::Op(op), pathPart, afterCalls);

    fx.convert(QStringLiteral("pkg"));

    QCOMPARE(fx.platform.messages.size(), 1);
    // The message passes on the platform's own error text, which the test platform sets.
    QVERIFY2(fx.platform.messages.at(0).text.contains(QStringLiteral("テストで起こした失敗です。")),
             qPrintable(fx.platform.messages.at(0).text));
    // Whichever step failed, the tree is as before; a folder already made is removed again.
    QCOMPARE(contents(fx.cwd.path()), before);
    QCOMPARE(readBytes(fx.cwd.file(QStringLiteral("pkg.kfm"))), QByteArray("earlier"));
    QVERIFY(fx.lastPackageFolder().isEmpty());
    QVERIFY(fx.window->isVisible());
}

void TestConvert::badNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    // The "says" column is a fragment the message must contain: usually the offending character in
    // 「」, or a word for the case.
    QTest::newRow("empty") << QString() << QStringLiteral("フォルダの名前を入力してください");
    QTest::newRow("dot") << QStringLiteral(".") << QStringLiteral("「.」");
    QTest::newRow("dot dot") << QStringLiteral("..") << QStringLiteral("「..」");
    QTest::newRow("slash") << QStringLiteral("a/b") << QStringLiteral("「/」");
    // A backslash path that would climb out of the current directory.
    QTest::newRow("backslash") << QStringLiteral("..\\b") << QStringLiteral("「\\」");
    QTest::newRow("drive") << QStringLiteral("C:x") << QStringLiteral("「:」");
    QTest::newRow("question mark") << QStringLiteral("a?b") << QStringLiteral("「?」");
    // A name ending in a dot is refused; the message mentions 最後.
    QTest::newRow("trailing dot") << QStringLiteral("pkg.") << QStringLiteral("最後");
    // Characters outside code page 932 are refused and quoted in the message.
    QTest::newRow("not code page 932") << QStringLiteral("café") << QStringLiteral("「é」");
    QTest::newRow("hangul") << QStringLiteral("그림") << QStringLiteral("「그」");
}

void TestConvert::badNames() {
    QFETCH(QString, name);
    QFETCH(QString, says);
    ConvertFixture fx;
    fx.setCells({fx.picture(QStringLiteral("a.bmp"))});
    // Work one level down, so that the whole tree checked includes the parent folder.
    QVERIFY(QDir(fx.cwd.path()).mkdir(QStringLiteral("inner")));
    QVERIFY(QDir::setCurrent(fx.cwd.file(QStringLiteral("inner"))));
    // cwd.path() is still the outer folder, so this snapshot covers "inner" and its parent
    // together.
    const QStringList before = contents(fx.cwd.path());

    fx.convert(name);

    QCOMPARE(fx.platform.messages.size(), 1);
    QVERIFY2(fx.platform.messages.at(0).text.contains(says),
             qPrintable(fx.platform.messages.at(0).text));
    QCOMPARE(fx.platform.messages.at(0).title, QStringLiteral("エラー"));
    // Nothing appears anywhere in the tree, including outside "inner".
    QCOMPARE(contents(fx.cwd.path()), before);
    QVERIFY(fx.lastPackageFolder().isEmpty());
    QVERIFY(fx.window->isVisible());
}

// Cells that cannot go into a package are refused before anything is made.
void TestConvert::cellsRefused_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("says");
    // Each row replaces cell 1, which the message calls 2番目. "never filled" leaves both its path
    // and its name empty.
    QTest::newRow("never filled") << QString() << QString() << QStringLiteral("2番目");
    QTest::newRow("name not code page 932")
        << QStringLiteral("src/그림.bmp") << QStringLiteral("그림.bmp") << QStringLiteral("「그」");
    QTest::newRow("name with a quote")
        << QStringLiteral("src/a\"b.bmp") << QStringLiteral("a\"b.bmp") << QStringLiteral("引用符");
    // A backslash path to a folder with no file name.
    QTest::newRow("name of a folder")
        << QStringLiteral("src\\") << QString() << QStringLiteral("ファイル名");
}

void TestConvert::cellsRefused() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(QString, says);
    ConvertFixture fx;
    fx.setCells({fx.picture(QStringLiteral("a.bmp")), fx.picture(QStringLiteral("b.bmp"))});
    if (!name.isEmpty()) {
        // The picture is really written, so that only the name is at fault.
        fx.picture(name);
    }
    // An empty path stays empty; any other path is made absolute under the current directory.
    fx.state().setCell(1, path.isEmpty() ? QString() : fx.cwd.file(path), name);
    const QStringList before = contents(fx.cwd.path());

    fx.convert(QStringLiteral("pkg"));

    QCOMPARE(fx.platform.messages.size(), 1);
    const QString text = fx.platform.messages.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("2番目")) && text.contains(says), qPrintable(text));
    // Refused before anything is made: the tree is unchanged, including the picture written above.
    QCOMPARE(contents(fx.cwd.path()), before);
    QVERIFY(fx.lastPackageFolder().isEmpty());
}

QTEST_MAIN(TestConvert)
#include "test_convert.moc"
