// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/drawingsession.h"

#include "drawing/pixelrects.h"
#include "platform/picturedecoder.h"
#include "transactions/drawingstep.h"
#include "transactions/history.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace pp {

// Members are built in the header's order, so files_ exists before smallPictures_, which is given
// it; the three forwarded signals let listeners connect to the session alone, and drawingShown
// comes from both the files and the small pictures.
DrawingSession::DrawingSession(Platform& platform, AnimationState& state, History& history,
                               TaskRunner& saves, TaskRunner& scaling, QObject* parent)
    : QObject(parent),
      state_(state),
      history_(history),
      files_(platform, saves),
      smallPictures_(state, history, files_, scaling) {
    connect(&files_, &DrawingFiles::drawingChanged, this, &DrawingSession::drawingChanged);
    connect(&files_, &DrawingFiles::drawingShown, this, &DrawingSession::drawingShown);
    connect(&files_, &DrawingFiles::saveFailed, this, &DrawingSession::saveFailed);
    connect(&smallPictures_, &SmallPictures::drawingShown, this, &DrawingSession::drawingShown);
}

// While a stroke is under way its drawing may be a copy no frame points to yet (the frames are
// pointed at it only by the step endStroke records), so its frame, and every frame showing the
// same original, answer the stroke's drawing instead.
const QImage* DrawingSession::drawingOf(int frame) const {
    if (frame < 0 || frame >= kSlotCount) {
        return nullptr;
    }
    const QString& source = state_.frame(frame).source;
    if (stroke_ && (stroke_->frame == frame ||
                    (!stroke_->original.isEmpty() && stroke_->original == source))) {
        return files_.drawing(stroke_->path);
    }
    if (source.isEmpty()) {
        return nullptr;
    }
    return files_.drawing(source);
}

// The file-less case passes the frame's own picture as withoutFile; a frame with no picture at all
// fails, its detail counting frames from one (frame 0 gives "1").
QString DrawingSession::open(int frame, bool& copied) {
    const Frame& shown = state_.frame(frame);
    if (shown.picture.isNull()) {
        throw Failure(Error{ErrorCode::FileMissing, tr("This frame has no picture."),
                            QStringLiteral("%1").arg(frame + 1)});
    }
    return files_.open(shown.source, shown.picture, copied);
}

// A held drawing answers at once; otherwise the whole file is decoded just for its size and then
// dropped, so this can be slow and can throw as readDrawable does.
QSize DrawingSession::drawingSize(int frame) {
    if (const QImage* drawing = drawingOf(frame)) {
        return drawing->size();
    }
    const Frame& shown = state_.frame(frame);
    if (shown.picture.isNull()) {
        return {};
    }
    return files_.readDrawable(shown.source, shown.picture).size();
}

QRect DrawingSession::beginStroke(int frame, std::unique_ptr<DrawingTool> tool,
                                  const StepName& name, const PointerSample& sample) {
    // The pixels the abandoned stroke drew are put back from the settled copy, only inside its
    // changed rectangle; no step is recorded for it.
    if (stroke_) {
        // A stroke that never ended leaves nothing behind.
        QImage& unfinished = files_.picture(stroke_->path);
        const QRect r = stroke_->changed & unfinished.rect();
        copyRect(unfinished, files_.settled(stroke_->path), r);
        stroke_.reset();
    }
    bool copied = false;
    const QString path = open(frame, copied);
    const QString original = state_.frame(frame).source;
    // untouched is the settled picture as the last put left it, the state before any pixel of this
    // stroke, and is what endStroke compares against and takes `before` from.
    stroke_.emplace(Stroke{frame, path, original, copied, name, std::move(tool),
                           files_.settled(path), QRect()});
    // The tool draws straight into the held picture: no put happens during the stroke, so settled
    // stays unchanged and no save starts until the step is recorded.
    const QRect changed = stroke_->tool->press(files_.picture(path), sample);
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
    const QRect changed = stroke_->tool->move(files_.picture(stroke_->path), sample);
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
    files_.strokeEnding();
    // The stroke is taken out first, so that during release and the recorded step the session is
    // no longer in a stroke and drawingOf stops redirecting frames.
    Stroke stroke = std::move(*stroke_);
    stroke_.reset();
    QImage& picture = files_.picture(stroke.path);
    const QRect last = stroke.tool->release(picture, sample);
    stroke.changed |= last;
    if (!last.isEmpty()) {
        Q_EMIT drawingChanged(stroke.path, last);
    }
    // Clipped to the picture, since a tool's rectangles may reach past its edges: changed (-5,-5
    // 20x20) on a 100x100 picture gives (0,0 15x15). Pixels drawn equal to what was there (white
    // on white) count as no change, so no step is recorded.
    const QRect rect = stroke.changed & stroke.untouched.rect();
    if (rect.isEmpty() || picture.copy(rect) == stroke.untouched.copy(rect)) {
        if (stroke.copied) {
            // Nothing drawn: no copy is made.
            files_.discard(stroke.path);
        }
        return {};
    }
    // `before` is cut out while untouched still holds it; untouched is dropped before record so
    // the settled image has no other owner.
    const QImage before = stroke.untouched.copy(rect);
    // Let go, so that the step settles the picture without copying it whole.
    stroke.untouched = QImage();
    // Only the rectangle the release drew is answered; the earlier ones were answered by press and
    // move.
    record(stroke.name, stroke.path, stroke.original, stroke.frame, rect, before);
    return last;
}

// Every cell of the whole table is repointed when it showed the original (only `frame` for a
// file-less picture), but small pictures are given only to the first kSlotCount; when drawn in
// place, path equals original and only the pictures change. Example: "a.png" on frames 2 and 5,
// copied to a new path: both frames now name the copy.
AnimationData DrawingSession::pointedAt(const QString& path, const QString& original, int frame,
                                        const QImage& small) const {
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
    return after;
}

// The path must be held here: its drawing is dereferenced without a check. The step carries the
// animation before and after, and the rectangle's pixels before and after.
void DrawingSession::record(const StepName& name, const QString& path, const QString& original,
                            int frame, const QRect& rect, const QImage& before) {
    const QImage& picture = *files_.drawing(path);
    const QImage small = smallPictures_.forStep(picture, state_.frame(frame).picture);
    history_.perform(std::make_unique<DrawingStep>(state_, files_, name, state_.data(),
                                                   pointedAt(path, original, frame, small), path,
                                                   rect, before, picture.copy(rect)));
}

// `before` is the whole picture, since clearing may change every pixel; a picture already clear
// records nothing, and a copy made for it is let go.
void DrawingSession::clear(int frame, const StepName& name) {
    bool copied = false;
    const QString path = open(frame, copied);
    const QString original = state_.frame(frame).source;
    QImage& picture = files_.picture(path);
    const QImage before = picture.copy();
    clearDrawing(picture);
    if (picture == before) {
        if (copied) {
            files_.discard(path);
        }
        return;
    }
    Q_EMIT drawingChanged(path, picture.rect());
    record(name, path, original, frame, picture.rect(), before);
}

// A new copy gets a step with no rectangle and no pixels: it only points the frames at the copy.
QString DrawingSession::fileToDrawOn(int frame, const StepName& name) {
    bool copied = false;
    const QString path = open(frame, copied);
    if (copied) {
        // The copy is made and shown now: a step with the whole picture as its change.
        const QString original = state_.frame(frame).source;
        const QImage small = scaleToTarget(*files_.drawing(path), state_.pictureTarget());
        history_.perform(std::make_unique<DrawingStep>(state_, files_, name, state_.data(),
                                                       pointedAt(path, original, frame, small),
                                                       path, QRect(), QImage(), QImage()));
    }
    // Written now, so the other program opens what is on screen.
    files_.write(path);
    return path;
}

// A copy under its first stroke is left out: it is let go when the stroke draws nothing.
void DrawingSession::writeUnsaved() {
    files_.writeUnsaved(stroke_ && stroke_->copied ? stroke_->path : QString());
}

void DrawingSession::release(const QString& path) {
    // Nothing is let go while a stroke draws on it or its file is behind it; the small pictures
    // are made first because once released, files_ no longer answers its drawing.
    if ((stroke_ && stroke_->path == path) || !files_.isSaved(path)) {
        return;
    }
    // Made from it while it is here: the other program's saves bring the next ones.
    smallPictures_.makeNow(path);
    files_.release(path);
}

// An out-of-range frame, or one without a picture, gives white paper of kDefaultSize; without
// copyContents the paper takes the frame's drawing size instead.
QImage DrawingSession::startingPicture(int frame, bool copyContents) {
    QSize size = kDefaultSize;
    if (frame >= 0 && frame < kSlotCount && !state_.frame(frame).picture.isNull()) {
        if (copyContents) {
            if (const QImage* drawing = drawingOf(frame)) {
                return drawing->copy();
            }
            const Frame& shown = state_.frame(frame);
            return files_.readDrawable(shown.source, shown.picture);
        }
        size = drawingSize(frame);
    }
    QImage white(size, QImage::Format_RGB32);
    white.fill(kPaperColour);
    return white;
}

// The new drawing starts unsaved and its save starts at once, on the saves' thread.
QString DrawingSession::createDrawing(const QImage& start) {
    return files_.create(start);
}

}  // namespace pp
