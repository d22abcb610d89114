// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Failing disks and vanishing files, through the real windows: a read-only current directory,
// a disk that fills during a conversion, a picture removed between choosing and taking it.
// Each must end in one clear message with the earlier files and the animation intact.
//
// Read-only and full disks are small file systems the test makes (scratchvolume.h): the tests
// run as root, which ignores permissions, so a read-only folder has to be a read-only mount.
#include "cellpicker.h"
#include "folderlists.h"
#include "mainwindow.h"
#include "scratchvolume.h"
#include "secondarywindows.h"
#include "testenv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStorageInfo>
#include <QTest>

#include <unistd.h>

using namespace pp;
using namespace pp::test;

namespace {

QString whyNoVolumes;

// Every file and folder under a folder with its bytes ("<folder>" for folders).
QMap<QString, QByteArray> tree(const QString& root) {
    QMap<QString, QByteArray> found;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString rel = QDir(root).relativeFilePath(info.absoluteFilePath());
        if (info.isDir()) {
            found.insert(rel, "<folder>");
        } else {
            QFile file(info.absoluteFilePath());
            file.open(QIODevice::ReadOnly);
            found.insert(rel, file.readAll());
        }
    }
    return found;
}

// The program with its cells taken from pictures kept outside the current directory (in
// "cells" beside it), as a user's drawings are.
struct Program : AppFixture {
    Program() {}
    void setCells(int count, QSize size = QSize(250, 160)) {
        state().chooseCustomCount(count);
        for (int i = 0; i < count; ++i) {
            const QString path = writePicture(cwd.file(QStringLiteral("cells/c%1.bmp").arg(i)),
                                              QColor::fromHsv((i * 47) % 360, 200, 220), size);
            state().setCell(i, QDir::toNativeSeparators(path), QFileInfo(path).fileName());
            state().setPicture(i, platform.loadPicture(path, state().pictureTarget()).take(), path);
        }
        state().setLoadedCount(count);
    }
    // Converts from the convert window, as the user does.
    void convert(const QString& name) {
        PackageExportWindow& window =
            openThroughMenu(*this, QStringLiteral("m32"), &SecondaryWindows::packageExport);
        auto* text1 = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
        text1->clear();
        QTest::keyClicks(text1, name);
        clickButton(&window, QStringLiteral("Command1"));
    }
    // 「登録する」 in the favourites window.
    void registerCells() {
        clickButton(&openThroughMenu(*this, QStringLiteral("m31"), &SecondaryWindows::favourites),
                    QStringLiteral("Command1"));
    }
    bool convertWindowVisible() {
        return app->windows().packageExport.exists() &&
               app->windows().packageExport.ifExists()->isVisible();
    }
};

// A folder holding an earlier package and favourites list, then made read-only: a read-only
// mount where the machine allows one, else plain permissions when they bind (not for root).
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        volume_ = ScratchVolume::mount(path, 4 * 1024 * 1024, why);
        QDir().mkpath(path);
        writeBytes(path + QStringLiteral("/old.kfm"), "5\r\n\"a.bmp\"\r\n");
        writePicture(path + QStringLiteral("/old/a.bmp"), Qt::blue);
        writeBytes(path + QStringLiteral("/my_anime"), "\"C:\\a.bmp\"\r\n");
        if (volume_) {
            ready = volume_->makeReadOnly(why);
        } else if (::geteuid() != 0) {
            ready = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        }
    }
    ~ReadOnlyFolder() {
        if (!volume_) {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool ready = false;
    QString why;

private:
    QString path_;
    std::unique_ptr<ScratchVolume> volume_;
};

}  // namespace

class TestFailedDisks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertIntoReadOnlyDirectory();
    void convertOnFullDisk();
    void registerIntoReadOnlyDirectory();
    void registerOnFullDisk();
    void pictureRemovedBetweenChoosingAndTaking();
};

void TestFailedDisks::convertIntoReadOnlyDirectory() {
    Program p;
    p.setCells(3);
    const QString here = p.cwd.file(QStringLiteral("here"));
    ReadOnlyFolder folder(here);
    if (!folder.ready) {
        QSKIP(qPrintable(QStringLiteral("no read-only folder can be made here (%1); test_convert "
                                        "covers the same path with injected failures")
                             .arg(folder.why)));
    }
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    const AnimationData animation = p.state().snapshot();

    p.convert(QStringLiteral("pkg"));

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    QVERIFY2(text.contains(QStringLiteral("フォルダを作れませんでした")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("pkg")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("読み取り専用")) || text.contains(QStringLiteral("権限")),
             qPrintable(text));
    QCOMPARE(tree(here), before);
    verifyAnimationUnchanged(animation, p.state().data());
    QVERIFY(p.convertWindowVisible());
    QVERIFY(p.app->context().vars.lastPackageFolder.isEmpty());
}

void TestFailedDisks::convertOnFullDisk() {
    Program p;
    // Five pictures of 270 KB each do not fit on 1 MB.
    p.setCells(5, QSize(300, 300));
    const QString here = p.cwd.file(QStringLiteral("here"));
    QString why;
    const auto volume = ScratchVolume::mount(here, 1024 * 1024, why);
    if (!volume) {
        QSKIP(qPrintable(QStringLiteral("no small file system can be made here (%1)").arg(why)));
    }
    writeBytes(here + QStringLiteral("/old.kfm"), "5\r\n\"a.bmp\"\r\n");
    writePicture(here + QStringLiteral("/old/a.bmp"), Qt::blue);
    writeBytes(here + QStringLiteral("/my_anime"), "\"C:\\a.bmp\"\r\n");
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    const AnimationData animation = p.state().snapshot();

    p.convert(QStringLiteral("pkg"));

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    QVERIFY2(text.contains(QStringLiteral("コンバートできませんでした")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ディスクの空き容量が足りません")), qPrintable(text));
    // The partial package is gone: the disk holds what it held before, with room again.
    QCOMPARE(tree(here), before);
    verifyAnimationUnchanged(animation, p.state().data());
    QVERIFY(p.convertWindowVisible());

    // With fewer, smaller cells the same name converts on the same disk.
    p.platform.messages.clear();
    p.setCells(2);
    p.convert(QStringLiteral("pkg"));
    QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messages.value(0).text));
    QVERIFY(QFileInfo(here + QStringLiteral("/pkg/c1.bmp")).isFile());
    QVERIFY(QFileInfo(here + QStringLiteral("/pkg.kfm")).isFile());
}

void TestFailedDisks::registerIntoReadOnlyDirectory() {
    Program p;
    p.setCells(3);
    const QString here = p.cwd.file(QStringLiteral("here"));
    ReadOnlyFolder folder(here);
    if (!folder.ready) {
        QSKIP(qPrintable(QStringLiteral("no read-only folder can be made here (%1); "
                                        "test_favourites covers the same path with injected "
                                        "failures")
                             .arg(folder.why)));
    }
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    const AnimationData animation = p.state().snapshot();

    p.registerCells();

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    QVERIFY2(text.contains(QStringLiteral("ファイルを書き込めませんでした")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("my_anime")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("読み取り専用")) || text.contains(QStringLiteral("権限")),
             qPrintable(text));
    QCOMPARE(tree(here), before);
    verifyAnimationUnchanged(animation, p.state().data());
    QVERIFY(p.app->windows().favourites.ifExists()->isVisible());
}

void TestFailedDisks::registerOnFullDisk() {
    Program p;
    p.setCells(50);
    const QString here = p.cwd.file(QStringLiteral("here"));
    QString why;
    const auto volume = ScratchVolume::mount(here, 256 * 1024, why);
    if (!volume) {
        QSKIP(qPrintable(QStringLiteral("no small file system can be made here (%1)").arg(why)));
    }
    const QByteArray earlier = "\"C:\\earlier.bmp\"\r\n";
    writeBytes(here + QStringLiteral("/my_anime"), earlier);
    // Everything else is taken.
    {
        QFile filler(here + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QCOMPARE(QStorageInfo(here).bytesAvailable(), 0);
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    const AnimationData animation = p.state().snapshot();

    p.registerCells();

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    QVERIFY2(text.contains(QStringLiteral("ファイルを書き込めませんでした")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("ディスクの空き容量が足りません")), qPrintable(text));
    QCOMPARE(tree(here), before);
    QCOMPARE(before.value(QStringLiteral("my_anime")), earlier);
    verifyAnimationUnchanged(animation, p.state().data());
}

void TestFailedDisks::pictureRemovedBetweenChoosingAndTaking() {
    Program p;
    const QString first = writePicture(p.cwd.file(QStringLiteral("pics/first.bmp")), Qt::red);
    const QString second = writePicture(p.cwd.file(QStringLiteral("pics/second.bmp")), Qt::green);
    chooseMenu(p, QStringLiteral("m1st"));
    CellPicker* picker = p.app->windows().cellPicker.ifExists();
    QVERIFY(picker);
    auto* dir1 = picker->findChild<FolderList*>(QStringLiteral("Dir1"));
    auto* file1 = picker->findChild<FileList*>(QStringLiteral("File1"));
    auto* take = picker->findChild<QPushButton*>(QStringLiteral("Command1"));
    QListWidgetItem* pics =
        dir1->findFolder(p.platform.currentDirectory() + QStringLiteral("/pics"));
    QVERIFY(pics);
    doubleClickEntry(dir1, pics);
    QVERIFY(clickEntry(file1, QStringLiteral("first.bmp")));
    QTest::mouseClick(take, Qt::LeftButton);
    QVERIFY(clickEntry(file1, QStringLiteral("second.bmp")));
    QVERIFY(p.platform.messages.isEmpty());
    QVERIFY(QFile::remove(second));
    const AnimationData animation = p.state().snapshot();

    QTest::mouseClick(take, Qt::LeftButton);

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    QVERIFY2(text.contains(QStringLiteral("見つかりません")), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(second)), qPrintable(text));
    verifyAnimationUnchanged(animation, p.state().data());
    QCOMPARE(p.state().data().cellPath[0], QDir::toNativeSeparators(first));
    QVERIFY(picker->isVisible());
}

int main(int argc, char** argv) {
    // Before the application starts any thread.
    whyNoVolumes = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    TestFailedDisks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_faileddisks.moc"
