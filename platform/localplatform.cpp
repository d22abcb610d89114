// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/localplatform.h"

#include "platform/desktopprograms.h"

#include "formats/naturalorder.h"
#include "platform/atomicfile.h"
#include "platform/picturedecoder.h"
#include "platform/systemerror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

#include <cerrno>
#ifdef Q_OS_WIN
#include <io.h>
// On Windows the POSIX names map to the runtime's _access, so isWritable reads the same on every
// system.
#define access _access
#define W_OK 2
#else
#include <unistd.h>
#endif
#include <filesystem>
#include <system_error>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    // Gives Texts a static tr with the context "pp::LocalPlatform", the name under which this
    // file's texts are translated.
    Q_DECLARE_TR_FUNCTIONS(pp::LocalPlatform)
};

}  // namespace

namespace {

// Paths shown to the user use the system's separators, so "C:/a/b.png" shows as "C:\a\b.png" on
// Windows.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Elsewhere the path goes through QFile::encodeName, the same encoding the toolkit's file classes
// use, so both name the same file.
std::filesystem::path fsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace

// The folders that dataFile searches, in this order, after the current directory.
LocalPlatform::LocalPlatform(QStringList dataFolders) : dataFolders_(std::move(dataFolders)) {}

QString LocalPlatform::currentDirectory() const {
    return QDir::currentPath();
}

// An empty path stays empty instead of becoming the current directory. With /home/u as the current
// directory, "pics\a.png" gives "/home/u/pics/a.png", and "/a/../b" gives "/b".
QString LocalPlatform::resolvePath(const QString& path) const {
    if (path.isEmpty()) {
        return path;
    }
    QString p = path;
    // Paths written on another machine use "\"; this one accepts both.
    p.replace(u'\\', u'/');
    if (QDir::isAbsolutePath(p)) {
        return QDir::cleanPath(p);
    }
    return QDir::cleanPath(currentDirectory() + u'/' + p);
}

// The current directory wins over every data folder; when no place has the file, the
// current-directory path is returned, so reading it fails with that path.
QString LocalPlatform::dataFile(const QString& relativePath) const {
    QString rel = relativePath;
    // Replaced here as well, because the joins with the data folders below do not go through
    // resolvePath.
    rel.replace(u'\\', u'/');
    const QString inCurrent = resolvePath(rel);
    if (QFileInfo::exists(inCurrent)) {
        return inCurrent;
    }
    for (const QString& folder : dataFolders_) {
        const QString candidate = QDir::cleanPath(folder + u'/' + rel);
        if (QFileInfo::exists(candidate)) {
            return candidate;
        }
    }
    return inCurrent;
}

Status LocalPlatform::launchProgram(const QString& program, const QStringList& arguments) {
    // The program runs on its own after starting; one that cannot be found fails here too.
    if (!QProcess::startDetached(program, arguments)) {
        return Error{ErrorCode::LaunchFailed, Texts::tr("Could not start the program."), program};
    }
    return Status::success();
}

void LocalPlatform::quit() {
    QCoreApplication::quit();
}

// Searches the executable path; an absolute path is checked as it stands.
bool LocalPlatform::programExists(const QString& program) const {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QList<DesktopProgram> LocalPlatform::programsFor(const QString& mimeType) const {
    return desktopPrograms(mimeType);
}

Result<QImage> LocalPlatform::loadPictureInto(const QString& path, const PictureTarget& target,
                                              QImage buffer) const {
    // An empty path gives a null image, not an error.
    if (path.isEmpty()) {
        return QImage();
    }
    return decodePictureFile(resolvePath(path), target, std::move(buffer));
}

Result<QByteArray> LocalPlatform::readFile(const QString& path) const {
    const QString abs = resolvePath(path);
    QFile file(abs);
    // Tested apart so that a missing file gets FileMissing and not the general open failure.
    if (!file.exists()) {
        return Error{ErrorCode::FileMissing, Texts::tr("The file cannot be found."), native(abs)};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return Error{ErrorCode::FileUnreadable, Texts::tr("Could not open the file."),
                     native(abs) + u'\n' + file.errorString()};
    }
    QByteArray bytes = file.readAll();
    // readAll returns what it read before an error, so the error is checked after it.
    if (file.error() != QFileDevice::NoError) {
        return Error{ErrorCode::FileUnreadable, Texts::tr("Could not read the file."),
                     native(abs) + u'\n' + file.errorString()};
    }
    return bytes;
}

Status LocalPlatform::writeFile(const QString& path, const QByteArray& bytes) {
    const QString abs = resolvePath(path);
    // The error number is turned into a text for the second line of the detail, after the path.
    if (const int e = writeFileAtomically(abs, bytes)) {
        return Error{ErrorCode::WriteFailed, Texts::tr("Could not write the file."),
                     native(abs) + u'\n' + explainSystemError(e)};
    }
    return Status::success();
}

bool LocalPlatform::exists(const QString& path) const {
    return QFileInfo::exists(resolvePath(path));
}

// The rule of staysInsideFolder, with both paths first resolved against the current directory.
bool LocalPlatform::staysInFolder(const QString& path, const QString& folder) const {
    const QFileInfo entry(resolvePath(path));
    if (entry.isSymLink()) {
        return false;
    }
    if (!entry.exists()) {
        return true;
    }
    const QString realFolder = QFileInfo(resolvePath(folder)).canonicalFilePath();
    const QString real = entry.canonicalFilePath();
    return !realFolder.isEmpty() &&
           real.startsWith(realFolder.endsWith(u'/') ? realFolder : realFolder + u'/');
}

// Both the file and its folder must be writable, since a write makes a temporary file beside it
// and renames it over; a file that does not exist yet fails the first test and counts as not
// writable.
bool LocalPlatform::isWritable(const QString& path) const {
    const QString abs = resolvePath(path);
    const QByteArray file = QFile::encodeName(abs);
    const QByteArray folder = QFile::encodeName(QFileInfo(abs).absolutePath());
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

bool LocalPlatform::isFolder(const QString& path) const {
    return QFileInfo(resolvePath(path)).isDir();
}

// Any entry at the path, a file as well as a folder, is refused.
Status LocalPlatform::makeFolder(const QString& path) {
    const QString abs = resolvePath(path);
    if (QFileInfo::exists(abs)) {
        return Error{ErrorCode::FolderExists, Texts::tr("The folder already exists."), native(abs)};
    }
    std::error_code ec;
    // create_directory returns false without an error when the folder appeared after the test
    // above; that case is reported as EEXIST.
    if (!std::filesystem::create_directory(fsPath(abs), ec) || ec) {
        return Error{ErrorCode::FolderFailed, Texts::tr("Could not create the folder."),
                     native(abs) + u'\n' + explainSystemError(ec ? ec.value() : EEXIST)};
    }
    return Status::success();
}

Status LocalPlatform::copyFile(const QString& source, const QString& target) {
    const QString from = resolvePath(source);
    const QString to = resolvePath(target);
    // A folder or a missing source is refused before any temporary file is made.
    if (!QFileInfo(from).isFile()) {
        return Error{ErrorCode::FileMissing, Texts::tr("The picture file to copy cannot be found."),
                     native(from)};
    }
    // Copied beside the target and renamed into place: a copy that fails midway (a disk that
    // fills) leaves no partial file behind and an earlier target intact.
    if (const int e = copyFileAtomically(from, to)) {
        return Error{
            ErrorCode::CopyFailed, Texts::tr("Could not copy the file."),
            native(from) + QStringLiteral(" → ") + native(to) + u'\n' + explainSystemError(e)};
    }
    return Status::success();
}

Status LocalPlatform::removeFolder(const QString& path) {
    const QString abs = resolvePath(path);
    QDir dir(abs);
    // A folder that is not there counts as removed.
    if (dir.exists() && !dir.removeRecursively()) {
        return Error{ErrorCode::RemoveFailed, Texts::tr("Could not delete the folder."),
                     native(abs)};
    }
    return Status::success();
}

Status LocalPlatform::makeFolders(const QString& path) {
    const QString abs = resolvePath(path);
    std::error_code ec;
    // Folders that already exist are no error; ec is set when a part of the path cannot become a
    // folder, such as an existing file.
    std::filesystem::create_directories(fsPath(abs), ec);
    if (ec) {
        return Error{ErrorCode::FolderFailed, Texts::tr("Could not create the folder."),
                     native(abs) + u'\n' + explainSystemError(ec.value())};
    }
    return Status::success();
}

Status LocalPlatform::renameFile(const QString& from, const QString& to) {
    const QString source = resolvePath(from);
    const QString target = resolvePath(to);
    // Tested first because std::filesystem::rename would replace an existing target.
    if (QFileInfo::exists(target)) {
        return Error{ErrorCode::WriteFailed, Texts::tr("The file already exists."), native(target)};
    }
    std::error_code ec;
    std::filesystem::rename(fsPath(source), fsPath(target), ec);
    if (ec) {
        return Error{ErrorCode::WriteFailed, Texts::tr("Could not rename the file."),
                     native(source) + u'\n' + explainSystemError(ec.value())};
    }
    return Status::success();
}

Status LocalPlatform::removeFile(const QString& path) {
    const QString abs = resolvePath(path);
    std::error_code ec;
    // A file that is not there is no error: remove then returns false and leaves ec clear.
    std::filesystem::remove(fsPath(abs), ec);
    if (ec) {
        return Error{ErrorCode::RemoveFailed, Texts::tr("Could not delete the file."),
                     native(abs) + u'\n' + explainSystemError(ec.value())};
    }
    return Status::success();
}

namespace {

// The lock is held as long as this object lives; QLockFile releases it when destroyed.
class SystemLock final : public HeldLock {
public:
    explicit SystemLock(const QString& path) : lock_(path) {
        // Only a dead owner makes a lock stale, never its age: a copy may run for days.
        lock_.setStaleLockTime(0);
    }
    // A timeout of 0 tries once and does not wait for another owner.
    bool take() { return lock_.tryLock(0); }

private:
    QLockFile lock_;
};

}  // namespace

// Null when another process or object holds the lock.
std::unique_ptr<HeldLock> LocalPlatform::tryLock(const QString& path) {
    auto lock = std::make_unique<SystemLock>(resolvePath(path));
    if (!lock->take()) {
        return nullptr;
    }
    return lock;
}

QString LocalPlatform::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

Result<QByteArray> LocalPlatform::readFileUpTo(const QString& path, qint64 limit) const {
    const QString abs = resolvePath(path);
    const QFileInfo info(abs);
    // The size is checked before reading: with a limit of 1 MiB a 2 MiB file is refused unread. A
    // missing file passes on to readFile, which reports it missing.
    if (info.exists() && info.size() > limit) {
        return Error{ErrorCode::FileUnreadable, Texts::tr("The file is too large."), native(abs)};
    }
    return readFile(abs);
}

// Mounted volumes add roots that QDir::drives does not list, each root once.
QStringList LocalPlatform::drives() const {
    QStringList roots;
    for (const QFileInfo& root : QDir::drives()) {
        roots << root.absoluteFilePath();
    }
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !roots.contains(volume.rootPath())) {
            roots << volume.rootPath();
        }
    }
    return roots;
}

Result<FolderListing> LocalPlatform::listFolder(const QString& path,
                                                const QStringList& patterns) const {
    const QString abs = resolvePath(path);
    const QFileInfo info(abs);
    // A folder must be executable too, since on Unix that permission is needed to enter it.
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        return Error{ErrorCode::VolumeUnreadable, Texts::tr("Could not read the folder."),
                     native(abs)};
    }
    QDir dir(abs);
    FolderListing listing;
    // Unsorted because both lists are sorted naturally below, which puts "frame2" before
    // "frame10".
    listing.folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    // No QDir::CaseSensitive flag: a camera's IMG_0001.JPG matches "*.jpg".
    listing.files = dir.entryList(patterns, QDir::Files, QDir::Unsorted);
    formats::sortNaturally(listing.folders);
    formats::sortNaturally(listing.files);
    return listing;
}

namespace {

class SystemFileWatch final : public FileWatch {
public:
    // The watcher is the connection's context, so the callback stops with the watcher.
    explicit SystemFileWatch(std::function<void(const QString&)> changed) {
        QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &watcher_,
                         std::move(changed));
    }

    // Only the differences are applied, so paths watched already stay as they are.
    void watchOnly(const QStringList& paths) override {
        const QStringList files = watcher_.files();
        const QSet<QString> watched(files.cbegin(), files.cend());
        const QSet<QString> wanted(paths.cbegin(), paths.cend());
        if (const QSet<QString> gone = watched - wanted; !gone.isEmpty()) {
            watcher_.removePaths(gone.values());
        }
        if (const QSet<QString> added = wanted - watched; !added.isEmpty()) {
            // A file that does not exist is not watched; watchAgain picks it up later.
            (void)watcher_.addPaths(added.values());
        }
    }

    // files() lists only the paths the watcher holds, so a path that addPaths skipped is not
    // watched.
    bool isWatching(const QString& path) const override { return watcher_.files().contains(path); }

    // Re-adds a path the watcher does not hold, such as one that did not exist when watchOnly ran;
    // false while the file is missing or when addPath refuses it, as it does for a path already
    // watched.
    bool watchAgain(const QString& path) override {
        return QFileInfo::exists(path) && watcher_.addPath(path);
    }

private:
    QFileSystemWatcher watcher_;
};

}  // namespace

// Each call opens the settings of organisation and application "parapara"; a key never set gives
// `fallback`.
QVariant LocalPlatform::preference(const QString& key, const QVariant& fallback) const {
    return QSettings(QStringLiteral("parapara"), QStringLiteral("parapara")).value(key, fallback);
}

// The temporary QSettings writes the value when it is destroyed at the end of the statement.
void LocalPlatform::setPreference(const QString& key, const QVariant& value) {
    // A preference that cannot be written is lost, not an error: the next run starts with the
    // default.
    QSettings(QStringLiteral("parapara"), QStringLiteral("parapara")).setValue(key, value);
}

// The callback gets the path of each watched file that changes, from the watcher's signal.
std::unique_ptr<FileWatch> LocalPlatform::watchFiles(
    std::function<void(const QString& path)> changed) const {
    return std::make_unique<SystemFileWatch>(std::move(changed));
}

}  // namespace pp
