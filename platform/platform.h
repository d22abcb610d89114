// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace pp {

class TaskRunner;

// The size a decoded picture is kept at: the picture area that shows it, in device pixels.
// An invalid size keeps the picture as decoded.
struct PictureTarget {
    QSize devicePixels;
    qreal devicePixelRatio = 1.0;
    // Kept in proportion inside devicePixels (fitPicture) instead of stretched to fill it.
    bool keepAspect = false;
};

struct FolderListing {
    // Both sorted as a file manager sorts them (sortNaturally).
    QStringList folders;  // names of the subfolders
    QStringList files;    // names of the files that match the patterns
};

// What the desktop's save dialog was asked, and what the user answered.
struct SaveFileRequest {
    QString title;
    QString folder;        // where the dialog opens
    QString proposedName;  // the name it proposes
    QStringList filters;   // "Animated GIF (*.gif)", translated; the first is chosen at first
};
// What the desktop's open dialog is asked for: one or more existing files.
struct OpenFilesRequest {
    QString title;
    QString folder;       // where the dialog opens
    QStringList filters;  // "Pictures (*.bmp *.png)", translated
};
struct SaveFileAnswer {
    QString path;    // empty when the user cancelled
    QString filter;  // the filter chosen when the dialog closed
};

// A program the desktop lists for a kind of file.
struct DesktopProgram {
    QString name;        // as the desktop's menus show it
    QString executable;  // what launchProgram starts: a name on the PATH or an absolute path
    // The menu categories its desktop entry gives ("Graphics", "RasterGraphics", "Viewer").
    QStringList categories;
};

// Watches files for changes: a write to a file, or a file renamed over it or removed, which also
// ends the watch of that file.
class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Watches these absolute paths from now on, and no others.
    virtual void watchOnly(const QStringList& paths) = 0;
    // Whether the file at `path` is watched now (false once it was replaced or removed).
    virtual bool isWatching(const QString& path) const = 0;
    // Watches the file now at `path` again; false when there is none.
    virtual bool watchAgain(const QString& path) = 0;
};

// A lock a running copy of the program holds on a file (QLockFile) until the object goes. The
// file stays behind when the copy dies without letting go, which the next copy can tell.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

// Everything the program takes from its toolkit and operating system that a test must control
// or observe. Windows and the animation code reach the outside world through this, with one
// exception: an export (animexport/) reads its frames again with the picture decoder itself and
// writes its file itself, through a QSaveFile on the thread that encodes, so the test double
// cannot make it fail; its full and read-only disks are real small file systems in the tests
// (tests/support/scratchvolume.h). The worker threads are not the platform's either: their
// owner (WorkPools) only lends the decoding ones here.
class Platform {
public:
    virtual ~Platform() = default;

    // A modal box with an exclamation icon and a single OK button; no answer is read.
    virtual void showMessage(const QString& text, const QString& title) = 0;
    // The desktop's own save dialog (it asks before replacing an existing file).
    virtual SaveFileAnswer chooseSaveFile(const SaveFileRequest& request) = 0;
    // The desktop's own open dialog for several files; empty when the user cancelled.
    virtual QStringList chooseOpenFiles(const OpenFilesRequest& request) = 0;
    // The toolkit's colour dialog, opened at `current`; the colour chosen, invalid when the user
    // cancelled.
    virtual QColor chooseColour(const QColor& current) = 0;
    // Starts a program by name (searched on the PATH) and returns at once.
    virtual Status launchProgram(const QString& program, const QStringList& arguments = {}) = 0;
    // Whether a program of that name can be found on the PATH.
    virtual bool programExists(const QString& program) const = 0;
    // The programs installed for files of a MIME type ("image/png") that the desktop offers, in
    // its order of preference (the user's default first); none where the desktop keeps no such
    // list.
    virtual QList<DesktopProgram> programsFor(const QString& mimeType) const = 0;
    // Ends the program at once; nothing is saved.
    virtual void quit() = 0;

    // Absolute path of the current directory, without a trailing separator except at a root.
    virtual QString currentDirectory() const = 0;
    // A path as the user or a list file wrote it ("\" or "/" between folders), made absolute
    // against the current directory.
    virtual QString resolvePath(const QString& path) const = 0;
    // Bundled data ("opening.bmp", "sample1/kao1.bmp"): the current directory first, then the
    // program's data folders. Returns the path to use; a missing file gives the current
    // directory's path so that the error names where it was expected.
    virtual QString dataFile(const QString& relativePath) const = 0;

    // Decodes a BMP, GIF, JPEG or PNG picture, scaled once to the target. An empty path gives an
    // empty picture.
    Result<QImage> loadPicture(const QString& path, const PictureTarget& target) const {
        return loadPictureInto(path, target, QImage());
    }
    // The same, written into `buffer` when the picture has its size and format (see
    // decodePicture): frames decoded again and again reuse their memory.
    virtual Result<QImage> loadPictureInto(const QString& path, const PictureTarget& target,
                                           QImage buffer) const = 0;

    virtual Result<QByteArray> readFile(const QString& path) const = 0;
    // The same for a file that may be at most `limit` bytes: a larger one is refused unread.
    virtual Result<QByteArray> readFileUpTo(const QString& path, qint64 limit) const = 0;
    // Writes through a temporary file renamed into place: an earlier file survives a failure.
    virtual Status writeFile(const QString& path, const QByteArray& bytes) = 0;
    virtual bool exists(const QString& path) const = 0;
    // Whether `path` lies inside `folder` with every symbolic link on the way followed, and is
    // not itself a link: what another user's package names may reach. A path that does not
    // exist and is no link counts as inside; reading it fails on its own.
    virtual bool staysInFolder(const QString& path, const QString& folder) const = 0;
    virtual bool isFolder(const QString& path) const = 0;
    // Whether the file at `path` may be replaced by this user: the file and its folder are
    // writable (a file is replaced through a temporary file beside it).
    virtual bool isWritable(const QString& path) const = 0;
    // Fails when the folder exists already.
    virtual Status makeFolder(const QString& path) = 0;
    // Replaces an existing target.
    virtual Status copyFile(const QString& source, const QString& target) = 0;
    // Removes a folder and everything in it.
    virtual Status removeFolder(const QString& path) = 0;
    // Makes a folder and every missing folder above it; an existing one is fine.
    virtual Status makeFolders(const QString& path) = 0;
    // Renames a file; fails when the target exists.
    virtual Status renameFile(const QString& from, const QString& to) = 0;
    virtual Status removeFile(const QString& path) = 0;
    // Takes the lock of `path` for this process; null when a living process holds it. A lock
    // left by a process that died is taken over.
    virtual std::unique_ptr<HeldLock> tryLock(const QString& path) = 0;
    // The user's own data folder of the program (QStandardPaths::AppLocalDataLocation), where it
    // keeps the animation as it is made.
    virtual QString userDataFolder() const = 0;

    // The file system roots and mounted volumes.
    virtual QStringList drives() const = 0;
    // Subfolders and the files matching the patterns ("*.bmp"), letter case ignored.
    virtual Result<FolderListing> listFolder(const QString& path,
                                             const QStringList& patterns) const = 0;

    // The user's preferences kept between runs (which views are shown): the value stored under
    // `key`, or `fallback` when there is none.
    virtual QVariant preference(const QString& key, const QVariant& fallback) const = 0;
    virtual void setPreference(const QString& key, const QVariant& value) = 0;

    // A watch that calls `changed` with the path of each watched file that changes, on the
    // thread that made the watch, from its event loop.
    virtual std::unique_ptr<FileWatch> watchFiles(
        std::function<void(const QString& path)> changed) const = 0;

    // The threads a list of pictures is decoded on beside the thread that asks (the background
    // pool of WorkPools), lent by whoever owns them for as long as it runs the program; null
    // when none are, and then the calling thread decodes alone.
    TaskRunner* decodeWorkers() const { return decodeWorkers_; }
    void lendDecodeWorkers(TaskRunner* workers) { decodeWorkers_ = workers; }

private:
    TaskRunner* decodeWorkers_ = nullptr;
};

}  // namespace pp
