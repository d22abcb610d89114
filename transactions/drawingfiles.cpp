// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingfiles.h"

#include "drawing/drawingtool.h"
#include "drawing/pixelrects.h"
#include "formats/listfiles.h"
#include "platform/platform.h"
#include "platform/pngencoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace pp {

namespace {

// The texts the user sees of the drawings, translated under the context they always had.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::DrawingSession)
};

// A name on disk, not a text, so not translated: the same in every language, so that a change
// of language does not start a second folder with numbers of its own, and the drawings a copy
// of the program made, and the lists and packages naming them, are where another looks.
const QString kFolderName = QStringLiteral("描いた絵");

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Error saveError(const Error& cause, const QString& path) {
    return Error{ErrorCode::WriteFailed,
                 //: %1 is why, as the system says it.
                 Texts::tr("Could not write the drawing to its file. %1").arg(cause.message),
                 cause.detail.isEmpty() ? QDir::toNativeSeparators(path) : cause.detail};
}

// Writes `picture` to the file at `path` as a PNG, making its folder first: every write of a
// drawing, on whichever thread. `betweenRows` as encodePng's.
Status writeDrawing(Platform& platform, const QString& path, const QImage& picture,
                    const std::function<void()>& betweenRows = {}) {
    const QString dir = QFileInfo(path).absolutePath();
    if (!platform.isFolder(dir)) {
        if (Status made = platform.makeFolder(dir); !made) {
            return made;
        }
    }
    const QByteArray bytes = encodePng(picture, betweenRows);
    if (bytes.isEmpty()) {
        return outOfMemoryError();
    }
    return platform.writeFile(path, bytes);
}

}  // namespace

DrawingFiles::DrawingFiles(Platform& platform, TaskRunner& saves, QObject* parent)
    : QObject(parent), platform_(platform), saves_(saves) {}

DrawingFiles::~DrawingFiles() {
    saves_.wait();
    saveRemaining();
}

void DrawingFiles::saveRemaining() {
    // Their answers will not come: whatever is not known to be written is written here.
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->version != it->savedVersion) {
            (void)writeDrawing(platform_, it.key(), it->picture);
        }
    }
}

DrawingFiles::Drawing DrawingFiles::opened(QImage picture, quint64 version) {
    Drawing drawing;
    drawing.settled = picture.copy();
    drawing.picture = std::move(picture);
    drawing.version = version;
    return drawing;
}

QString DrawingFiles::folder() const {
    return platform_.resolvePath(kFolderName);
}

const QImage* DrawingFiles::drawing(const QString& path) const {
    const auto found = open_.constFind(path);
    return found == open_.constEnd() ? nullptr : &found->picture;
}

QImage DrawingFiles::readDrawable(const QString& path, const QImage& withoutFile) const {
    const QImage picture =
        path.isEmpty() ? withoutFile : platform_.loadPicture(path, PictureTarget{}).take();
    if (picture.width() > kMaxSide || picture.height() > kMaxSide) {
        throw Failure(Error{
            ErrorCode::PictureTooLarge,
            Texts::tr("The picture is too large to draw on (%1 pixels wide and high at most).")
                .arg(kMaxSide),
            QStringLiteral("%1 (%2 x %3)")
                .arg(QDir::toNativeSeparators(path))
                .arg(picture.width())
                .arg(picture.height())});
    }
    return drawable(picture);
}

bool DrawingFiles::drawableInPlace(const QString& path) const {
    if (path.isEmpty() || !platform_.isWritable(path)) {
        return false;
    }
    // The content decides, not the name.
    const Result<QByteArray> bytes = platform_.readFile(path);
    static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
    return bytes.ok() && bytes.value().startsWith(kPngSignature);
}

QString DrawingFiles::nextFreePath() const {
    const QString dir = folder();
    for (int n = 1;; ++n) {
        const QString path =
            formats::joinPath(dir, QStringLiteral("%1.png").arg(n, 3, 10, QLatin1Char('0')));
        if (!open_.contains(path) && !platform_.exists(path)) {
            return path;
        }
    }
}

QString DrawingFiles::open(const QString& path, const QImage& withoutFile, bool& copied) {
    copied = false;
    if (!path.isEmpty() && open_.contains(path)) {
        return path;
    }
    QImage picture = readDrawable(path, withoutFile);
    if (drawableInPlace(path)) {
        open_.insert(path, opened(std::move(picture), 0));
        return path;
    }
    const QString copy = nextFreePath();
    // Unsaved until its first change is put.
    open_.insert(copy, opened(std::move(picture), 1));
    copied = true;
    return copy;
}

QString DrawingFiles::create(const QImage& start) {
    const QString path = nextFreePath();
    open_.insert(path, opened(drawable(start), 1));
    save(path);
    return path;
}

void DrawingFiles::put(const QString& path, const QRect& rect, const QImage& pixels) {
    if (!open_.contains(path)) {
        open_.insert(path, opened(readDrawable(path, QImage()), 0));
    }
    Drawing& drawing = open_[path];
    if (!rect.isEmpty() && !pixels.isNull()) {
        writeRect(drawing.picture, rect, pixels);
    }
    // Settled where the step changed it (a stroke's pixels are in the picture already).
    if (!rect.isEmpty()) {
        const QRect r = rect & drawing.picture.rect();
        copyRect(drawing.settled, drawing.picture, r);
    }
    drawing.unwritten |= rect.isEmpty() ? drawing.picture.rect() : rect;
    ++drawing.version;
    Q_EMIT drawingChanged(path, rect);
    save(path);
    // A drawing whose save failed is written by the next save that succeeds.
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it.key() != path && it->version != it->savedVersion && !it->saving) {
            save(it.key());
        }
    }
}

void DrawingFiles::strokeEnding() {
    quietUntil_.store(steadyNs() + kQuietNs, std::memory_order_relaxed);
}

bool DrawingFiles::allSaved() const {
    for (const Drawing& drawing : open_) {
        if (drawing.saving || drawing.version != drawing.savedVersion) {
            return false;
        }
    }
    return true;
}

bool DrawingFiles::isSaved(const QString& path) const {
    const auto found = open_.constFind(path);
    return found != open_.constEnd() && !found->saving && found->version == found->savedVersion;
}

void DrawingFiles::holdSaves(bool held) {
    held_ = held;
    if (!held_) {
        for (auto it = open_.begin(); it != open_.end(); ++it) {
            save(it.key());
        }
    }
}

void DrawingFiles::release(const QString& path) {
    if (isSaved(path)) {
        open_.remove(path);
    }
}

void DrawingFiles::save(const QString& path) {
    Drawing& drawing = open_[path];
    if (held_ || drawing.saving || drawing.version == drawing.savedVersion) {
        return;
    }
    drawing.saving = true;
    const quint64 version = drawing.version;
    if (drawing.written.size() != drawing.picture.size() ||
        drawing.written.format() != drawing.picture.format()) {
        drawing.written = drawing.picture.copy();
    } else {
        for (const QRect& r : drawing.unwritten) {
            copyRect(drawing.written, drawing.picture, r);
        }
    }
    drawing.unwritten = QRegion();
    Platform* platform = &platform_;
    saves_.start([this, platform, path, version, picture = drawing.written]() mutable {
        // Steps aside while a stroke ends (quietUntil_), for so long a save at most.
        std::int64_t paused = 0;
        const Status result = writeDrawing(*platform, path, picture, [this, &paused] {
            const std::int64_t wait = std::min(
                quietUntil_.load(std::memory_order_relaxed) - steadyNs(), kMostPausedNs - paused);
            if (wait > 0) {
                std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
                paused += wait;
            }
        });
        // Let go before the answer: the next save writes into it without copying it.
        picture = QImage();
        QMetaObject::invokeMethod(
            this, [this, path, version, result] { saved(path, version, result); },
            Qt::QueuedConnection);
    });
}

void DrawingFiles::saved(const QString& path, quint64 version, const Status& result) {
    const auto found = open_.find(path);
    if (found == open_.end()) {
        return;
    }
    found->saving = false;
    if (!result.ok()) {
        // Written since (writeNow), or said by whoever is waiting for it.
        if (found->savedVersion >= version || finishing_) {
            return;
        }
        if (!failureShown_) {
            failureShown_ = true;
            Q_EMIT saveFailed(saveError(result.error(), path));
        }
        return;
    }
    failureShown_ = false;
    found->savedVersion = std::max(found->savedVersion, version);
    // Changes that came while it was being written (written by whoever waits, when one does).
    if (!finishing_) {
        save(path);
    }
}

void DrawingFiles::finishSaves() {
    finishing_ = true;
    const auto finished = qScopeGuard([this] { finishing_ = false; });
    saves_.wait();
    // Their answers are queued to this thread: taken now, what they wrote is not written again.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DrawingFiles::writeNow(const QString& path) {
    Drawing& drawing = open_[path];
    if (drawing.version == drawing.savedVersion) {
        return;
    }
    // Whatever an answer still to come says, this write is newer.
    drawing.saving = false;
    if (const Status written = writeDrawing(platform_, path, drawing.picture); !written) {
        // Short of memory is said as it is; what the disk refused names the drawing.
        const Error& cause = written.error();
        throw Failure(cause.code == ErrorCode::OutOfMemory ? cause : saveError(cause, path));
    }
    drawing.savedVersion = drawing.version;
}

void DrawingFiles::writeUnsaved(const QString& unfinished) {
    if (allSaved()) {
        return;
    }
    finishSaves();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it.key() != unfinished) {
            writeNow(it.key());
        }
    }
}

void DrawingFiles::write(const QString& path) {
    const Drawing& drawing = open_[path];
    if (drawing.version != drawing.savedVersion || drawing.saving) {
        finishSaves();
        writeNow(path);
    }
}

}  // namespace pp
