// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingsession.h"

#include "animation/picturecache.h"
#include "drawing/pixelrects.h"
#include "formats/listfiles.h"
#include "platform/picturedecoder.h"
#include "platform/platform.h"
#include "platform/pngencoder.h"
#include "transactions/drawingstep.h"
#include "transactions/history.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::DrawingSession)
};

}  // namespace

namespace {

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
    return Error{
        ErrorCode::WriteFailed,
        //: %1 is why, as the system says it.
        DrawingSession::tr("Could not write the drawing to its file. %1").arg(cause.message),
        cause.detail.isEmpty() ? QDir::toNativeSeparators(path) : cause.detail};
}

}  // namespace

static_assert(DrawingSession::kSmallPictureSettleMs < PictureCache::kGivenSettleMs);

DrawingSession::DrawingSession(Platform& platform, AnimationState& state, History& history,
                               TaskRunner& saves, TaskRunner& scaling, QObject* parent)
    : QObject(parent),
      platform_(platform),
      state_(state),
      history_(history),
      scalings_(scaling),
      saves_(saves) {
    smallSettle_.setSingleShot(true);
    connect(&smallSettle_, &QTimer::timeout, this, [this] { makeSmallPictures(); });
    connect(&state_, &AnimationState::framesChanged, this, &DrawingSession::followStandIns);
}

DrawingSession::~DrawingSession() {
    saves_.wait();
    saveRemaining();
}

void DrawingSession::saveRemaining() {
    // Their answers will not come: whatever is not known to be written is written here.
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->version != it->savedVersion) {
            const QString folder = QFileInfo(it.key()).absolutePath();
            if (!platform_.isFolder(folder)) {
                (void)platform_.makeFolder(folder);
            }
            (void)platform_.writeFile(it.key(), encodePng(it->picture));
        }
    }
}

DrawingSession::Drawing DrawingSession::opened(QImage picture, quint64 version) {
    Drawing drawing;
    drawing.settled = picture.copy();
    drawing.picture = std::move(picture);
    drawing.version = version;
    return drawing;
}

QString DrawingSession::folder() const {
    return platform_.resolvePath(kFolderName);
}

const QImage* DrawingSession::drawingOf(int frame) const {
    if (frame < 0 || frame >= kSlotCount) {
        return nullptr;
    }
    const QString& source = state_.frame(frame).source;
    if (stroke_ && (stroke_->frame == frame ||
                    (!stroke_->original.isEmpty() && stroke_->original == source))) {
        return &open_.find(stroke_->path)->picture;
    }
    if (source.isEmpty()) {
        return nullptr;
    }
    const auto found = open_.constFind(source);
    return found == open_.constEnd() ? nullptr : &found->picture;
}

Result<QImage> DrawingSession::readWhole(const QString& path) const {
    return platform_.loadPicture(path, PictureTarget{});
}

void DrawingSession::requireDrawable(const QImage& picture, const QString& path) const {
    if (picture.width() > kMaxSide || picture.height() > kMaxSide) {
        throw Failure(
            Error{ErrorCode::PictureTooLarge,
                  tr("The picture is too large to draw on (%1 pixels wide and high at most).")
                      .arg(kMaxSide),
                  QStringLiteral("%1 (%2 x %3)")
                      .arg(QDir::toNativeSeparators(path))
                      .arg(picture.width())
                      .arg(picture.height())});
    }
}

bool DrawingSession::drawableInPlace(const QString& path) const {
    if (path.isEmpty() || !platform_.isWritable(path)) {
        return false;
    }
    // The content decides, not the name.
    const Result<QByteArray> bytes = platform_.readFile(path);
    static const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);
    return bytes.ok() && bytes.value().startsWith(kPngSignature);
}

QString DrawingSession::nextFreePath() const {
    const QString dir = folder();
    for (int n = 1;; ++n) {
        const QString path =
            formats::joinPath(dir, QStringLiteral("%1.png").arg(n, 3, 10, QLatin1Char('0')));
        if (!open_.contains(path) && !platform_.exists(path)) {
            return path;
        }
    }
}

QString DrawingSession::open(int frame, bool& copied) {
    copied = false;
    const Frame& shown = state_.frame(frame);
    const QString source = shown.source;
    if (shown.picture.isNull()) {
        throw Failure(Error{ErrorCode::FileMissing, tr("This frame has no picture."),
                            QStringLiteral("%1").arg(frame + 1)});
    }
    if (!source.isEmpty() && open_.contains(source)) {
        return source;
    }
    QImage picture;
    if (source.isEmpty()) {
        picture = shown.picture;
    } else {
        picture = readWhole(source).take();
    }
    requireDrawable(picture, source);
    if (drawableInPlace(source)) {
        open_.insert(source, opened(drawable(picture), 0));
        return source;
    }
    const QString path = nextFreePath();
    // Unsaved until the stroke ends.
    open_.insert(path, opened(drawable(picture), 1));
    copied = true;
    return path;
}

QSize DrawingSession::drawingSize(int frame) {
    if (const QImage* drawing = drawingOf(frame)) {
        return drawing->size();
    }
    const Frame& shown = state_.frame(frame);
    if (shown.picture.isNull()) {
        return {};
    }
    QImage picture = shown.source.isEmpty() ? shown.picture : readWhole(shown.source).take();
    requireDrawable(picture, shown.source);
    return picture.size();
}

QRect DrawingSession::beginStroke(int frame, std::unique_ptr<DrawingTool> tool,
                                  const StepName& name, const PointerSample& sample) {
    if (stroke_) {
        // A stroke that never ended leaves nothing behind.
        Drawing& unfinished = open_[stroke_->path];
        const QRect r = stroke_->changed & unfinished.picture.rect();
        copyRect(unfinished.picture, unfinished.settled, r);
        stroke_.reset();
    }
    bool copied = false;
    const QString path = open(frame, copied);
    Drawing& drawing = open_[path];
    const QString original = state_.frame(frame).source;
    stroke_.emplace(
        Stroke{frame, path, original, copied, name, std::move(tool), drawing.settled, QRect()});
    const QRect changed = stroke_->tool->press(drawing.picture, sample);
    stroke_->changed |= changed;
    if (!changed.isEmpty()) {
        Q_EMIT drawingChanged(path, changed);
    }
    return changed;
}

QRect DrawingSession::continueStroke(const PointerSample& sample) {
    if (!stroke_) {
        return {};
    }
    const QRect changed = stroke_->tool->move(open_[stroke_->path].picture, sample);
    stroke_->changed |= changed;
    if (!changed.isEmpty()) {
        Q_EMIT drawingChanged(stroke_->path, changed);
    }
    return changed;
}

QRect DrawingSession::endStroke(const PointerSample& sample) {
    if (!stroke_) {
        return {};
    }
    // The stroke's step and its paint have the cores; the save under way waits.
    quietUntil_.store(steadyNs() + kQuietNs, std::memory_order_relaxed);
    Stroke stroke = std::move(*stroke_);
    stroke_.reset();
    const QRect last = stroke.tool->release(open_[stroke.path].picture, sample);
    stroke.changed |= last;
    if (!last.isEmpty()) {
        Q_EMIT drawingChanged(stroke.path, last);
    }
    const QRect rect = stroke.changed & stroke.untouched.rect();
    if (rect.isEmpty() || open_[stroke.path].picture.copy(rect) == stroke.untouched.copy(rect)) {
        if (stroke.copied) {
            // Nothing drawn: no copy is made.
            open_.remove(stroke.path);
        }
        return {};
    }
    const QImage before = stroke.untouched.copy(rect);
    // Let go, so that the step settles the picture without copying it whole.
    stroke.untouched = QImage();
    record(stroke.name, stroke.path, stroke.original, stroke.frame, rect, before);
    return last;
}

void DrawingSession::record(const StepName& name, const QString& path, const QString& original,
                            int frame, const QRect& rect, const QImage& before) {
    const QImage& picture = open_[path].picture;
    const QImage small = smallPicture(picture, state_.frame(frame).picture);
    AnimationData after = state_.snapshot();
    const QString cellName = QFileInfo(path).fileName();
    for (int i = 0; i < kCellTableSize; ++i) {
        Frame& f = after.frames[i];
        const bool showsOriginal = original.isEmpty() ? i == frame : f.source == original;
        if (path != original && showsOriginal) {
            f.source = path;
            f.cellPath = QDir::toNativeSeparators(path);
            f.cellName = cellName;
        }
        if (i < kSlotCount && f.source == path) {
            f.picture = small;
        }
    }
    history_.perform(std::make_unique<DrawingStep>(state_, *this, name, state_.data(),
                                                   std::move(after), path, rect, before,
                                                   picture.copy(rect)));
}

QImage DrawingSession::smallPicture(const QImage& drawing, const QImage& shown) {
    const PictureTarget& target = state_.pictureTarget();
    const QImage::Format format =
        drawing.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const qreal ratio = target.devicePixelRatio > 0 ? target.devicePixelRatio : 1.0;
    if (shown.isNull() || shown.size() != targetSize(drawing.size(), target) ||
        shown.format() != format || shown.devicePixelRatio() != ratio) {
        return scaleToTarget(drawing, target);
    }
    // A picture of its own, whose key the small picture replaces wherever it went meanwhile.
    const QImage standIn = shown.copy();
    if (standIn.isNull()) {
        throw Failure(outOfMemoryError());
    }
    standIns_.insert(standIn.cacheKey());
    smallSettle_.start(kSmallPictureSettleMs);
    return standIn;
}

void DrawingSession::followStandIns(int first, int last) {
    // A stand-in shown again (an undo, a redo) is made at once, once the step has put the
    // drawing's pixels back too; after a stroke, once the strokes rest.
    if (standIns_.isEmpty() || smallSettle_.isActive()) {
        return;
    }
    for (int i = std::max(first, 0); i <= std::min(last, kSlotCount - 1); ++i) {
        if (standIns_.contains(state_.frame(i).picture.cacheKey())) {
            smallSettle_.start(0);
            return;
        }
    }
}

void DrawingSession::makeSmallPictures(const QString& path, bool now) {
    const PictureTarget target = state_.pictureTarget();
    for (int i = 0; i < kSlotCount; ++i) {
        const Frame& frame = state_.frame(i);
        const qint64 key = frame.picture.cacheKey();
        if (!standIns_.contains(key) || scaling_.contains(key) ||
            (!path.isEmpty() && frame.source != path)) {
            continue;
        }
        const auto found = open_.constFind(frame.source);
        if (found == open_.constEnd()) {
            continue;
        }
        if (now) {
            putSmallPicture(frame.source, key, scaleToTarget(found->settled, target));
            continue;
        }
        scaling_.insert(key);
        scalings_.start([this, source = frame.source, key, drawing = found->settled, target] {
            const QImage small = scaleToTarget(drawing, target);
            QMetaObject::invokeMethod(
                this, [this, source, key, small] { putSmallPicture(source, key, small); },
                Qt::QueuedConnection);
        });
    }
}

void DrawingSession::putSmallPicture(const QString& path, qint64 standIn, const QImage& small) {
    scaling_.remove(standIn);
    standIns_.remove(standIn);
    if (small.isNull()) {
        // Out of memory: the stand-in stays, and the file's picture is read next time.
        return;
    }
    history_.replacePicture(standIn, small);
    Q_EMIT drawingShown(path);
}

bool DrawingSession::smallPicturesMade() const {
    if (!scaling_.isEmpty()) {
        return false;
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (standIns_.contains(state_.frame(i).picture.cacheKey())) {
            return false;
        }
    }
    return true;
}

void DrawingSession::clear(int frame, const StepName& name) {
    bool copied = false;
    const QString path = open(frame, copied);
    const QString original = state_.frame(frame).source;
    QImage& picture = open_[path].picture;
    const QImage before = picture.copy();
    clearDrawing(picture);
    if (picture == before) {
        if (copied) {
            open_.remove(path);
        }
        return;
    }
    Q_EMIT drawingChanged(path, picture.rect());
    record(name, path, original, frame, picture.rect(), before);
}

QString DrawingSession::fileToDrawOn(int frame, const StepName& name) {
    bool copied = false;
    const QString path = open(frame, copied);
    if (copied) {
        // The copy is made and shown now: a step with the whole picture as its change.
        const QString original = state_.frame(frame).source;
        const QImage& picture = open_[path].picture;
        const QImage small = scaleToTarget(picture, state_.pictureTarget());
        AnimationData after = state_.snapshot();
        for (int i = 0; i < kCellTableSize; ++i) {
            Frame& f = after.frames[i];
            const bool showsOriginal = original.isEmpty() ? i == frame : f.source == original;
            if (showsOriginal) {
                f.source = path;
                f.cellPath = QDir::toNativeSeparators(path);
                f.cellName = QFileInfo(path).fileName();
                if (i < kSlotCount) {
                    f.picture = small;
                }
            }
        }
        history_.perform(std::make_unique<DrawingStep>(state_, *this, name, state_.data(),
                                                       std::move(after), path, QRect(), QImage(),
                                                       QImage()));
    }
    // Written now, so the other program opens what is on screen.
    const Drawing& drawing = open_[path];
    if (drawing.version != drawing.savedVersion || drawing.saving) {
        finishSaves();
        writeNow(path);
    }
    return path;
}

void DrawingSession::finishSaves() {
    finishing_ = true;
    const auto finished = qScopeGuard([this] { finishing_ = false; });
    saves_.wait();
    // Their answers are queued to this thread: taken now, what they wrote is not written again.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DrawingSession::writeNow(const QString& path) {
    Drawing& drawing = open_[path];
    if (drawing.version == drawing.savedVersion) {
        return;
    }
    // Whatever an answer still to come says, this write is newer.
    drawing.saving = false;
    const QString dir = QFileInfo(path).absolutePath();
    if (!platform_.isFolder(dir)) {
        if (const Status made = platform_.makeFolder(dir); !made) {
            throw Failure(saveError(made.error(), path));
        }
    }
    const QByteArray bytes = encodePng(drawing.picture);
    if (bytes.isEmpty()) {
        throw Failure(outOfMemoryError());
    }
    if (const Status written = platform_.writeFile(path, bytes); !written) {
        throw Failure(saveError(written.error(), path));
    }
    drawing.savedVersion = drawing.version;
}

void DrawingSession::writeUnsaved() {
    if (allSaved()) {
        return;
    }
    finishSaves();
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        // A copy whose first stroke is still being drawn is made when that stroke ends.
        if (!(stroke_ && stroke_->copied && stroke_->path == it.key())) {
            writeNow(it.key());
        }
    }
}

void DrawingSession::release(const QString& path) {
    const auto found = open_.find(path);
    if (found != open_.end() && !found->saving && found->version == found->savedVersion &&
        !(stroke_ && stroke_->path == path)) {
        // Made from it while it is here: the other program's saves bring the next ones.
        makeSmallPictures(path, true);
        open_.erase(open_.find(path));
    }
}

QImage DrawingSession::startingPicture(int frame, bool copyContents) {
    QSize size = kDefaultSize;
    if (frame >= 0 && frame < kSlotCount && !state_.frame(frame).picture.isNull()) {
        if (copyContents) {
            if (const QImage* drawing = drawingOf(frame)) {
                return drawing->copy();
            }
            const Frame& shown = state_.frame(frame);
            QImage picture =
                shown.source.isEmpty() ? shown.picture : readWhole(shown.source).take();
            requireDrawable(picture, shown.source);
            return drawable(picture);
        }
        size = drawingSize(frame);
    }
    QImage white(size, QImage::Format_RGB32);
    white.fill(kPaperColour);
    return white;
}

QString DrawingSession::createDrawing(const QImage& start) {
    const QString path = nextFreePath();
    open_.insert(path, opened(drawable(start), 1));
    save(path);
    return path;
}

void DrawingSession::putPixels(const QString& path, const QRect& rect, const QImage& pixels) {
    if (!open_.contains(path)) {
        QImage picture = readWhole(path).take();
        requireDrawable(picture, path);
        open_.insert(path, opened(drawable(picture), 0));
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

bool DrawingSession::allSaved() const {
    for (const Drawing& drawing : open_) {
        if (drawing.saving || drawing.version != drawing.savedVersion) {
            return false;
        }
    }
    return true;
}

void DrawingSession::holdSaves(bool held) {
    held_ = held;
    if (!held_) {
        for (auto it = open_.begin(); it != open_.end(); ++it) {
            save(it.key());
        }
    }
}

void DrawingSession::save(const QString& path) {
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
        Status result;
        const QString dir = QFileInfo(path).absolutePath();
        if (!platform->isFolder(dir)) {
            result = platform->makeFolder(dir);
        }
        if (result.ok()) {
            // Steps aside while a stroke ends (quietUntil_), for so long a save at most.
            std::int64_t paused = 0;
            const QByteArray bytes = encodePng(picture, [this, &paused] {
                const std::int64_t wait =
                    std::min(quietUntil_.load(std::memory_order_relaxed) - steadyNs(),
                             kMostPausedNs - paused);
                if (wait > 0) {
                    std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
                    paused += wait;
                }
            });
            result =
                bytes.isEmpty() ? Status(outOfMemoryError()) : platform->writeFile(path, bytes);
        }
        // Let go before the answer: the next save writes into it without copying it.
        picture = QImage();
        QMetaObject::invokeMethod(
            this, [this, path, version, result] { saved(path, version, result); },
            Qt::QueuedConnection);
    });
}

void DrawingSession::saved(const QString& path, quint64 version, const Status& result) {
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
    // Strokes that came while it was being written (written by whoever waits, when one does).
    if (!finishing_) {
        save(path);
    }
}

}  // namespace pp
