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

#include <algorithm>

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
            state().setPicture(i, platform.loadPicture(path, state().pictureTarget()).take());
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

// What stands in the folder before the program writes there: an earlier package and an earlier
// favourites list, which a failed write must leave as they were.
const QByteArray kEarlierList = "\"C:\\earlier.bmp\"\r\n";
void writeEarlierFiles(const QString& path) {
    writeBytes(path + QStringLiteral("/old.kfm"), "5\r\n\"a.bmp\"\r\n");
    writePicture(path + QStringLiteral("/old/a.bmp"), Qt::blue);
    writeBytes(path + QStringLiteral("/my_anime"), kEarlierList);
}

enum class Disk { ReadOnly, Full, Filled };

// A folder holding the earlier files on a disk that fails writes. Read-only: a read-only mount
// where the machine allows one, else plain permissions when they bind (not for root). Full: a
// small file system of `bytes` bytes; filled: one with no byte left besides the earlier files.
struct FailingFolder {
    FailingFolder(const QString& path, Disk disk, qint64 bytes) : path_(path) {
        volume_ = ScratchVolume::mount(path, bytes, why);
        QDir().mkpath(path);
        writeEarlierFiles(path);
        if (disk == Disk::ReadOnly) {
            if (volume_) {
                ready = volume_->makeReadOnly(why);
            } else if (::geteuid() != 0) {
                ready = readOnlyByPermissions_ =
                    QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
            }
            return;
        }
        ready = bool(volume_);
        if (ready && disk == Disk::Filled) {
            QFile filler(path + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
    }
    ~FailingFolder() {
        if (readOnlyByPermissions_) {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool ready = false;
    QString why;

private:
    QString path_;
    std::unique_ptr<ScratchVolume> volume_;
    bool readOnlyByPermissions_ = false;
};

enum class Action { Convert, Register };

}  // namespace

Q_DECLARE_METATYPE(Disk)
Q_DECLARE_METATYPE(Action)

class TestFailedDisks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writeOnFailingDisk_data();
    void writeOnFailingDisk();
    void pictureRemovedBetweenChoosingAndTaking();
};

void TestFailedDisks::writeOnFailingDisk_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<qint64>("diskBytes");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QSize>("cellSize");
    // Every entry is a set of alternatives, one of which the message must hold.
    QTest::addColumn<QList<QStringList>>("message");

    const QStringList readOnly{QStringLiteral("読み取り専用"), QStringLiteral("権限")};
    const QStringList full{QStringLiteral("ディスクの空き容量が足りません")};
    const QSize small(250, 160);
    QTest::newRow("convert into a read-only directory")
        << Action::Convert << Disk::ReadOnly << qint64(4 * 1024 * 1024) << 3 << small
        << QList<QStringList>{{QStringLiteral("フォルダを作れませんでした")}, {"pkg"}, readOnly};
    // Five pictures of 270 KB each do not fit on 1 MB.
    QTest::newRow("convert on a full disk")
        << Action::Convert << Disk::Full << qint64(1024 * 1024) << 5 << QSize(300, 300)
        << QList<QStringList>{{QStringLiteral("コンバートできませんでした")}, full};
    QTest::newRow("register into a read-only directory")
        << Action::Register << Disk::ReadOnly << qint64(4 * 1024 * 1024) << 3 << small
        << QList<QStringList>{
               {QStringLiteral("ファイルを書き込めませんでした")}, {"my_anime"}, readOnly};
    QTest::newRow("register on a full disk")
        << Action::Register << Disk::Filled << qint64(256 * 1024) << 50 << small
        << QList<QStringList>{{QStringLiteral("ファイルを書き込めませんでした")}, full};
}

// A write that fails half way or at once ends in one message naming the reason, with the
// earlier files, the animation and the window as they were.
void TestFailedDisks::writeOnFailingDisk() {
    QFETCH(Action, action);
    QFETCH(Disk, disk);
    QFETCH(qint64, diskBytes);
    QFETCH(int, cells);
    QFETCH(QSize, cellSize);
    QFETCH(QList<QStringList>, message);

    Program p;
    p.setCells(cells, cellSize);
    const QString here = p.cwd.file(QStringLiteral("here"));
    FailingFolder folder(here, disk, diskBytes);
    if (!folder.ready) {
        QSKIP(qPrintable(QStringLiteral("no failing disk can be made here (%1); test_convert and "
                                        "test_favourites cover the same paths with injected "
                                        "failures")
                             .arg(folder.why)));
    }
    if (disk == Disk::Filled) {
        QCOMPARE(QStorageInfo(here).bytesAvailable(), 0);
    }
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    QCOMPARE(before.value(QStringLiteral("my_anime")), kEarlierList);
    const AnimationData animation = p.state().snapshot();

    if (action == Action::Convert) {
        p.convert(QStringLiteral("pkg"));
    } else {
        p.registerCells();
    }

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    for (const QStringList& alternatives : message) {
        QVERIFY2(std::any_of(alternatives.begin(), alternatives.end(),
                             [&](const QString& part) { return text.contains(part); }),
                 qPrintable(alternatives.join(u'|') + QStringLiteral(" not in: ") + text));
    }
    // A partial package is gone: the disk holds what it held before.
    QCOMPARE(tree(here), before);
    verifyAnimationUnchanged(animation, p.state().data());
    if (action == Action::Register) {
        QVERIFY(p.app->windows().favourites.ifExists()->isVisible());
        return;
    }
    QVERIFY(p.convertWindowVisible());
    QVERIFY(p.app->context().vars.lastPackageFolder.isEmpty());

    if (disk == Disk::Full) {
        // With room again for fewer, smaller cells the same name converts on the same disk.
        p.platform.messages.clear();
        p.setCells(2);
        p.convert(QStringLiteral("pkg"));
        QVERIFY2(p.platform.messages.isEmpty(), qPrintable(p.platform.messages.value(0).text));
        QVERIFY(QFileInfo(here + QStringLiteral("/pkg/c1.bmp")).isFile());
        QVERIFY(QFileInfo(here + QStringLiteral("/pkg.kfm")).isFile());
    }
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
