// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "drawing/drawingtool.h"
#include "formats/error.h"
#include "platform/taskrunner.h"
#include "transactions/history.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace pp {

class Platform;

// The drawings being drawn on: each a file's whole picture, at the file's own resolution, kept
// in memory while the program runs and written back to its file whole (through a temporary
// file renamed over it) on the background threads as soon as a stroke ends.
//
// Which file a frame is drawn on: a PNG this user may write is drawn in place. Any other frame
// (another format, a file the user may not write, a picture without a file) is drawn on a new
// PNG copy of its picture in the folder 「描いた絵」, and every frame that showed the original
// then shows the copy; the original is never written. Each stroke, fill and clear is one step
// of the history, which keeps only the rectangle it changed.
//
// A save that fails leaves the drawing in memory, on screen and in the history, and is said
// once (saveFailed) until a save succeeds again; the next save writes the whole drawing.
class DrawingSession : public QObject {
    Q_OBJECT

public:
    // The longest side a picture may have to be drawn on.
    static constexpr int kMaxSide = 8192;
    // The size of a new drawing when the frame shown has no picture: the samples' proportions.
    static constexpr QSize kDefaultSize{1000, 640};
    // How long after the last stroke's end the frames' small pictures are made: before the
    // picture cache scales the drawing it was given at that end (PictureCache::kGivenSettleMs),
    // so that it scales it once, for the small picture's key, not first for the stand-in's.
    static constexpr int kSmallPictureSettleMs = 100;

    // Saves on `saves`; scales the frames' small pictures on `scaling`.
    DrawingSession(Platform& platform, AnimationState& state, History& history, TaskRunner& saves,
                   TaskRunner& scaling, QObject* parent = nullptr);
    // Waits for the saves under way and writes what is still unsaved.
    ~DrawingSession() override;

    // The folder new drawings and copies go into, in the current directory.
    QString folder() const;
    // The drawing frame `frame` shows when it is held here (or is being drawn on), else null.
    const QImage* drawingOf(int frame) const;
    // Whether the file at `path` is held here: its writes are ours.
    bool holds(const QString& path) const { return open_.contains(path); }

    // A stroke of `tool` on the frame: fails (Failure) when the frame cannot be drawn on. The
    // rectangles answered are in the drawing's pixels.
    QRect beginStroke(int frame, std::unique_ptr<DrawingTool> tool, const StepName& name,
                      const PointerSample& sample);
    QRect continueStroke(const PointerSample& sample);
    // One step of the history, and the file saved.
    QRect endStroke(const PointerSample& sample);
    bool inStroke() const { return stroke_.has_value(); }
    // The size of the drawing a stroke on `frame` would draw on (its picture file's, the
    // picture's without a file), without opening it; fails as beginStroke does.
    QSize drawingSize(int frame);
    // Makes the frame's drawing white: one step.
    void clear(int frame, const StepName& name);

    // The file the frame is drawn on, after the copy rule (the copy a step of its own, named
    // `name`), its unsaved strokes written first: for another program to open.
    QString fileToDrawOn(int frame, const StepName& name);
    // Lets go of a drawing held here: another program draws on its file now, and its saves are
    // read back as any file's are.
    void release(const QString& path);

    // A new drawing: the file's path (the next free number in the folder) and its picture,
    // saved at once. The animation is the caller's to change.
    QString createDrawing(const QImage& start);
    // The whole picture of the frame (its file's, at full resolution), for a new drawing that
    // starts from it; a white one of `fallback` size when the frame has none.
    QImage startingPicture(int frame, bool copyContents);

    // Writes `pixels` over the rectangle of the drawing at `path` (none: it holds them already),
    // and saves it: undo and redo.
    void putPixels(const QString& path, const QRect& rect, const QImage& pixels);
    // The frames showing the drawing at `path` have new small pictures.
    void announceShown(const QString& path) { Q_EMIT drawingShown(path); }
    // Whether the frames show the small picture of every drawing, not one standing in for it.
    bool smallPicturesMade() const;

    // Whether every drawing is written and no save is under way.
    bool allSaved() const;
    // Writes now, on the calling thread, every drawing whose file is behind it, after the saves
    // under way end: what reads the files next (a package, an export, the favourites' list)
    // then reads the last stroke. Fails (Failure) when one cannot be written; held saves are
    // written too.
    void writeUnsaved();
    // Holds every save back while on, and makes them when it ends: what saving costs the
    // interface thread is measured against this.
    void holdSaves(bool held);

Q_SIGNALS:
    // Pixels of the drawing at `path` changed inside `rect` (its pixels).
    void drawingChanged(const QString& path, const QRect& rect);
    // The frames that show the drawing at `path` were given its new picture.
    void drawingShown(const QString& path);
    // A save failed after the last one succeeded.
    void saveFailed(const pp::Error& error);

private:
    struct Drawing {
        QImage picture;
        quint64 version = 0;       // one more with every change
        quint64 savedVersion = 0;  // the version the file holds
        bool saving = false;
        // What the saves encode: a copy the interface thread brings up to date only in the
        // parts that changed, never while a save reads it, so that drawing on never copies
        // the whole picture because a save holds it.
        QImage written;
        // The parts of `written` behind the picture: the strokes since the last save, not their
        // bounding box, which for strokes far apart is most of the picture.
        QRegion unwritten;
        // The picture as the last step left it, a copy of its own: what a stroke under way
        // changes is taken from here for its step, so that a stroke never copies the whole
        // picture when it begins.
        QImage settled;
    };
    static Drawing opened(QImage picture, quint64 version);
    struct Stroke {
        int frame;
        QString path;
        // The frames' file before the stroke (empty for a picture without one); a copy when it
        // differs from `path`.
        QString original;
        bool copied;
        StepName name;
        std::unique_ptr<DrawingTool> tool;
        QImage untouched;
        QRect changed;
    };
    // The path of the drawing the frame is drawn on, opened here; `copied` when it is a new copy.
    QString open(int frame, bool& copied);
    Result<QImage> readWhole(const QString& path) const;
    void requireDrawable(const QImage& picture, const QString& path) const;
    bool drawableInPlace(const QString& path) const;
    QString nextFreePath() const;
    // Records the change of the rectangle from `before` as a step, the frames of `original`
    // pointed to the copy at `path` when they differ.
    void record(const StepName& name, const QString& path, const QString& original, int frame,
                const QRect& rect, const QImage& before);
    // The small picture for the frames that show `drawing` after a step. When `shown`, the
    // frame's small picture before the step, has the size and format it will have, a copy of
    // it stands in until a worker has scaled the drawing (makeSmallPictures): the stroke's end
    // does not wait for the scaling, and the frame being drawn on is shown from the drawing.
    QImage smallPicture(const QImage& drawing, const QImage& shown);
    // Starts making the small pictures of the stand-ins the frames show, from the drawings as
    // the last step left them (which is what the frames show); those of `path` alone, made on
    // this thread, when `now`.
    void makeSmallPictures(const QString& path = QString(), bool now = false);
    void followStandIns(int first, int last);
    void putSmallPicture(const QString& path, qint64 standIn, const QImage& small);
    void save(const QString& path);
    void saved(const QString& path, quint64 version, const Status& result);
    void saveRemaining();
    // Waits for the saves under way and takes their answers.
    void finishSaves();
    // Writes the drawing at `path` on the calling thread; no save may be under way.
    void writeNow(const QString& path);

    Platform& platform_;
    AnimationState& state_;
    History& history_;
    QHash<QString, Drawing> open_;
    std::optional<Stroke> stroke_;
    bool failureShown_ = false;
    bool held_ = false;
    // While the answers of finished saves are taken at once: no new save starts, and a failure
    // is for the caller to say.
    bool finishing_ = false;
    // Until when (the steady clock, in nanoseconds) a save pauses between rows: for kQuietNs
    // from a stroke's end, about what its step and the paint that shows it take, so that on a
    // machine of two cores they do not share one with the save's encoding. At most
    // kMostPausedNs a save, so that the stroke is still on disk at once.
    static constexpr std::int64_t kQuietNs = 12'000'000;
    static constexpr std::int64_t kMostPausedNs = 250'000'000;
    std::atomic<std::int64_t> quietUntil_{0};
    // The cache keys of the stand-ins whose small picture is not made, and of those being made.
    QSet<qint64> standIns_;
    QSet<qint64> scaling_;
    // Started at a step's stand-in: strokes in quick succession scale the drawing once, after
    // the last, and no scaling takes the cores while the next stroke ends.
    QTimer smallSettle_;
    TaskGroup scalings_;
    // Last, so that it ends first: the saves use the drawings above.
    TaskGroup saves_;
};

}  // namespace pp
