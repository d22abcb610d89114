// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Failing disks and vanishing files, through the real windows: a read-only current directory,
// a disk that fills during a conversion, a picture removed between choosing and taking it.
// Each must end in one clear message with the earlier files and the animation intact.
//
// Read-only and full disks are small file systems the test makes (scratchvolume.h): the tests
// run as root, which ignores permissions, so a read-only folder has to be a read-only mount.
// Where nothing can be mounted, a full disk is imitated by a file-size limit, which makes a
// write fail midway just as a disk that fills does. The program's own explanation is checked
// in every locale the suite runs this test in (C.UTF-8 and ja_JP.UTF-8).
#include "platform/qt/qtplatform.h"
#include "platform/systemerror.h"
#include "tests/support/objectnames.h"
#include "tests/support/scratchvolume.h"
#include "tests/support/testenv.h"
#include "windows/cellpicker.h"
#include "windows/folderlists.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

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

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <optional>

#include <unistd.h>

using namespace pp;
using namespace pp::test;

namespace {

QString whyNoVolumes;

const QString kReadOnly = QStringLiteral("読み取り専用のディスクには書き込めません。");
const QString kNoPermission = QStringLiteral("このフォルダに書き込む権限がありません。");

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
        auto* text1 = window.findChild<QLineEdit*>(names::packageExport::nameEdit);
        text1->clear();
        QTest::keyClicks(text1, name);
        clickButton(&window, names::packageExport::startButton);
    }
    // 「登録する」 in the favourites window.
    void registerCells() {
        clickButton(&openThroughMenu(*this, QStringLiteral("m31"), &SecondaryWindows::favourites),
                    names::favourites::registerButton);
    }
    bool convertWindowVisible() {
        return app->windows().packageExport.exists() &&
               app->windows().packageExport.ifExists()->isVisible();
    }
};

// What stands in a folder before the program writes there: an earlier package and an earlier
// favourites list, which a failed write must leave as they were.
const QByteArray kEarlierList = "\"C:\\earlier.bmp\"\r\n";
void writeEarlierFiles(const QString& path) {
    writeBytes(path + QStringLiteral("/old.kfm"), "5\r\n\"a.bmp\"\r\n");
    writePicture(path + QStringLiteral("/old/a.bmp"), Qt::blue);
    writeBytes(path + QStringLiteral("/my_anime"), kEarlierList);
}

// A folder holding an earlier package and favourites list, then made read-only: a read-only
// mount where the machine allows one, else plain permissions, which bind root too while it
// lives (PermissionsBind).
struct ReadOnlyFolder {
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        volume_ = ScratchVolume::mount(path, 4 * 1024 * 1024, why);
        QDir().mkpath(path);
        writeEarlierFiles(path);
        if (volume_) {
            ready = volume_->makeReadOnly(why);
            reason = kReadOnly;
            return;
        }
        // Root passes over permissions unless it gives up that right for a while.
        if (::geteuid() == 0) {
            bind_.emplace();
            if (!bind_->active()) {
                why += QStringLiteral("; ") + bind_->whyNot();
                return;
            }
        }
        ready = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        reason = kNoPermission;
    }
    ~ReadOnlyFolder() {
        if (!volume_) {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    bool ready = false;
    QString why;
    // What the program must say about it.
    QString reason;

private:
    QString path_;
    std::unique_ptr<ScratchVolume> volume_;
    std::optional<PermissionsBind> bind_;
};

enum class Action { Convert, Register };
enum class Disk { ReadOnly, Full, Filled };

}  // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Disk)

class TestFailedDisks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writeOnFailingDisk_data();
    void writeOnFailingDisk();
    void pictureRemovedBetweenChoosingAndTaking();
    void explanationsFollowTheErrorNumber_data();
    void explanationsFollowTheErrorNumber();
    void realPlatformReplacesFilesWhole();
    void realPlatformKeepsEarlierFilesWhenTheDiskFills();
    void realPlatformOnReadOnlyDisk();
};

void TestFailedDisks::writeOnFailingDisk_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QSize>("cellSize");
    // A full disk: a small file system of this size where one can be mounted, else a limit on
    // the size of any file.
    QTest::addColumn<qint64>("volumeBytes");
    QTest::addColumn<qint64>("fileLimitBytes");
    // What the one message must hold besides the disk's reason.
    QTest::addColumn<QStringList>("message");

    const QSize small(250, 160);
    QTest::newRow("convert into a read-only directory")
        << Action::Convert << Disk::ReadOnly << 3 << small << qint64(0) << qint64(0)
        << QStringList{QStringLiteral("フォルダを作れませんでした"), QStringLiteral("pkg")};
    // Five pictures of 270 KB each do not fit on 1 MB; without a disk that small, no file may
    // grow beyond 200 KB: the first picture fails midway.
    QTest::newRow("convert on a full disk")
        << Action::Convert << Disk::Full << 5 << QSize(300, 300) << qint64(1024 * 1024)
        << qint64(200 * 1024) << QStringList{QStringLiteral("コンバートできませんでした")};
    QTest::newRow("register into a read-only directory")
        << Action::Register << Disk::ReadOnly << 3 << small << qint64(0) << qint64(0)
        << QStringList{QStringLiteral("ファイルを書き込めませんでした"),
                       QStringLiteral("my_anime")};
    // A disk with no room left; without one, no file may grow beyond 512 bytes, which the list
    // of fifty cells outgrows.
    QTest::newRow("register on a full disk")
        << Action::Register << Disk::Filled << 50 << small << qint64(256 * 1024) << qint64(512)
        << QStringList{QStringLiteral("ファイルを書き込めませんでした")};
}

// A write that fails at once or midway ends in one message that names the cause in the
// program's own words, with the earlier files, the animation and the window as they were.
void TestFailedDisks::writeOnFailingDisk() {
    QFETCH(Action, action);
    QFETCH(Disk, disk);
    QFETCH(int, cells);
    QFETCH(QSize, cellSize);
    QFETCH(qint64, volumeBytes);
    QFETCH(qint64, fileLimitBytes);
    QFETCH(QStringList, message);

    Program p;
    p.setCells(cells, cellSize);
    const QString here = p.cwd.file(QStringLiteral("here"));
    std::optional<ReadOnlyFolder> readOnly;
    std::optional<FullDisk> full;
    QString reason;
    if (disk == Disk::ReadOnly) {
        readOnly.emplace(here);
        if (!readOnly->ready) {
            PP_SKIP_UNLESS_CI(
                QStringLiteral("no read-only folder can be made here (%1)").arg(readOnly->why));
        }
        reason = readOnly->reason;
    } else {
        full.emplace(here, volumeBytes, fileLimitBytes);
        writeEarlierFiles(here);
        if (disk == Disk::Filled && full->mounted()) {
            // Everything else is taken.
            QFile filler(here + QStringLiteral("/filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
            filler.close();
            QCOMPARE(QStorageInfo(here).bytesAvailable(), 0);
        }
        reason = full->reason;
    }
    QVERIFY(QDir::setCurrent(here));
    const auto before = tree(here);
    QCOMPARE(before.value(QStringLiteral("my_anime")), kEarlierList);
    const AnimationData animation = p.state().snapshot();
    if (full && !full->arm()) {
        PP_SKIP_UNLESS_CI(QStringLiteral("no full disk can be made here (%1)").arg(full->why));
    }

    if (action == Action::Convert) {
        p.convert(QStringLiteral("pkg"));
    } else {
        p.registerCells();
    }
    if (full) {
        full->disarm();
    }

    QCOMPARE(p.platform.messages.size(), 1);
    const QString text = p.platform.messages.front().text;
    for (const QString& part : message + QStringList{reason}) {
        QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" not in: ") + text));
    }
    // A partial package is gone: the disk holds what it held before, with room again.
    QCOMPARE(tree(here), before);
    verifyAnimationUnchanged(animation, p.state().data());
    if (action == Action::Register) {
        QVERIFY(p.app->windows().favourites.ifExists()->isVisible());
        return;
    }
    QVERIFY(p.convertWindowVisible());
    QVERIFY(p.app->context().vars.lastPackageFolder.isEmpty());

    if (full) {
        // With fewer, smaller cells the same name converts on the same disk.
        p.platform.messages.clear();
        p.setCells(2);
        QVERIFY(full->arm());
        p.convert(QStringLiteral("pkg"));
        full->disarm();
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
    auto* dir1 = picker->findChild<FolderList*>(names::picker::folderList);
    auto* file1 = picker->findChild<FileList*>(names::picker::fileList);
    auto* take = picker->findChild<QPushButton*>(names::picker::takeButton);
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
    QCOMPARE(p.state().data().frames.at(0).cellPath, QDir::toNativeSeparators(first));
    QVERIFY(picker->isVisible());
}

void TestFailedDisks::explanationsFollowTheErrorNumber_data() {
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("ENOSPC") << ENOSPC << kFullDiskReason;
    QTest::newRow("EDQUOT") << EDQUOT << QStringLiteral("ディスクの使用量の上限に達しました。");
    QTest::newRow("EROFS") << EROFS << kReadOnly;
    QTest::newRow("EACCES") << EACCES << kNoPermission;
    QTest::newRow("EPERM") << EPERM << kNoPermission;
    QTest::newRow("EFBIG") << EFBIG << kTooLargeReason;
    QTest::newRow("EIO has no sentence of its own") << EIO << QString();
}

// Whatever language the system speaks, the sentence comes first and the system's words follow
// in brackets.
void TestFailedDisks::explanationsFollowTheErrorNumber() {
    QFETCH(int, errorNumber);
    QFETCH(QString, sentence);
    const QString system = QString::fromLocal8Bit(std::strerror(errorNumber));
    QVERIFY(!system.isEmpty());
    const QString expected = sentence.isEmpty()
                                 ? system
                                 : sentence + QStringLiteral("（") + system + QStringLiteral("）");
    QCOMPARE(explainSystemError(errorNumber), expected);
}

// The real platform, not the test double: a replaced file is replaced whole, keeps its
// permissions, and nothing else appears beside it.
void TestFailedDisks::realPlatformReplacesFilesWhole() {
    TempCurrentDir cwd;
    QtPlatform platform;
    const QString folder = cwd.file(QStringLiteral("out"));
    writeBytes(folder + QStringLiteral("/list"), "earlier");
    QVERIFY(QFile::setPermissions(folder + QStringLiteral("/list"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QByteArray picture(300 * 1024 + 7, 'p');
    writeBytes(cwd.file(QStringLiteral("picture.bmp")), picture);
    writeBytes(folder + QStringLiteral("/copy.bmp"), "earlier copy");

    QVERIFY(platform.writeFile(QStringLiteral("out/list"), "new\r\ncontent\r\n").ok());
    const Status copied =
        platform.copyFile(QStringLiteral("picture.bmp"), QStringLiteral("out\\copy.bmp"));
    QVERIFY2(copied.ok(), qPrintable(copied.ok() ? QString() : copied.error().detail));
    QVERIFY(platform.copyFile(QStringLiteral("picture.bmp"), QStringLiteral("out/new.bmp")).ok());

    QCOMPARE(readBytes(folder + QStringLiteral("/list")), QByteArray("new\r\ncontent\r\n"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(folder + QStringLiteral("/list")) &
                 (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | others),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    QCOMPARE(readBytes(folder + QStringLiteral("/copy.bmp")), picture);
    QCOMPARE(readBytes(folder + QStringLiteral("/new.bmp")), picture);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QStringLiteral("copy.bmp"), QStringLiteral("list"),
                          QStringLiteral("new.bmp")}));
}

// A write and a copy that fail midway on the real platform: the earlier files stay as they
// were, no partial or temporary file is left, and the message explains the cause.
void TestFailedDisks::realPlatformKeepsEarlierFilesWhenTheDiskFills() {
    TempCurrentDir cwd;
    QtPlatform platform;
    const QString here = cwd.file(QStringLiteral("here"));
    FullDisk disk(here, 256 * 1024, 200 * 1024);
    writeBytes(here + QStringLiteral("/list"), "earlier list");
    writeBytes(here + QStringLiteral("/copy.bmp"), "earlier copy");
    const QByteArray big(400 * 1024, 'b');
    writeBytes(cwd.file(QStringLiteral("big.bmp")), big);
    const auto before = tree(here);
    if (!disk.arm()) {
        PP_SKIP_UNLESS_CI(QStringLiteral("no full disk can be made here (%1)").arg(disk.why));
    }

    const Status written = platform.writeFile(here + QStringLiteral("/list"), big);
    const Status copied =
        platform.copyFile(cwd.file(QStringLiteral("big.bmp")), here + QStringLiteral("/copy.bmp"));
    const Status copiedNew =
        platform.copyFile(cwd.file(QStringLiteral("big.bmp")), here + QStringLiteral("/new.bmp"));
    disk.disarm();

    for (const Status* status : {&written, &copied, &copiedNew}) {
        QVERIFY(!status->ok());
        QVERIFY2(status->error().detail.contains(disk.reason), qPrintable(status->error().detail));
    }
    QCOMPARE(written.error().message, QStringLiteral("ファイルを書き込めませんでした。"));
    QCOMPARE(copied.error().message, QStringLiteral("ファイルをコピーできませんでした。"));
    QCOMPARE(tree(here), before);
}

void TestFailedDisks::realPlatformOnReadOnlyDisk() {
    TempCurrentDir cwd;
    QtPlatform platform;
    const QString here = cwd.file(QStringLiteral("here"));
    ReadOnlyFolder folder(here);
    if (!folder.ready) {
        PP_SKIP_UNLESS_CI(
            QStringLiteral("no read-only folder can be made here (%1)").arg(folder.why));
    }
    writeBytes(cwd.file(QStringLiteral("a.bmp")), "picture");
    const auto before = tree(here);

    const Status written = platform.writeFile(here + QStringLiteral("/my_anime"), "new");
    const Status copied =
        platform.copyFile(cwd.file(QStringLiteral("a.bmp")), here + QStringLiteral("/a.bmp"));
    const Status made = platform.makeFolder(here + QStringLiteral("/pkg"));

    for (const Status* status : {&written, &copied, &made}) {
        QVERIFY(!status->ok());
        QVERIFY2(status->error().detail.contains(folder.reason),
                 qPrintable(status->error().detail));
    }
    QCOMPARE(tree(here), before);
}

int main(int argc, char** argv) {
    // Before the application starts any thread.
    whyNoVolumes = enterPrivateMountNamespace();
    QApplication app(argc, argv);
    // The run in the users' locale must really be in it: a locale that is not installed falls
    // back to C without a word, and the run would check nothing new.
    const QByteArray wanted = qgetenv("PARAPARA_TEST_LOCALE");
    if (!wanted.isEmpty()) {
        const QByteArray active = std::setlocale(LC_MESSAGES, nullptr);
        if (active != wanted) {
            std::fprintf(stderr,
                         "the locale %s is not in effect (%s is); install it "
                         "(scripts/install-deps)\n",
                         wanted.constData(), active.constData());
            return 1;
        }
    }
    TestFailedDisks test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_faileddisks.moc"
