// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "drawing/drawingtool.h"
#include "formats/error.h"
#include "platform/taskrunner.h"
#include "transactions/drawingfiles.h"
#include "transactions/history.h"
#include "transactions/smallpictures.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

namespace pp {

class Platform;

// Drawing on the frames: strokes, clearing, new drawings and handing a frame's file to another
// program, each change of a drawing one step of the history, which keeps only the rectangle it
// changed. The drawings and their saves are DrawingFiles', the frames' small pictures of them
// SmallPictures'.
//
// Which file a frame is drawn on: a PNG this user may write is drawn in place. Any other frame
// (another format, a file the user may not write, a picture without a file) is drawn on a new
// PNG copy of its picture in the folder 「描いた絵」, and every frame that showed the original
// then shows the copy; the original is never written.
class DrawingSession : public QObject {
    Q_OBJECT

public:
    // The size of a new drawing when the frame shown has no picture: the samples' proportions.
    static constexpr QSize kDefaultSize{1000, 640};

    // Saves on `saves`; scales the frames' small pictures on `scaling`.
    DrawingSession(Platform& platform, AnimationState& state, History& history, TaskRunner& saves,
                   TaskRunner& scaling, QObject* parent = nullptr);

    DrawingFiles& files() { return files_; }
    const DrawingFiles& files() const { return files_; }
    SmallPictures& smallPictures() { return smallPictures_; }

    // The drawing frame `frame` shows when it is held (or is being drawn on), else null.
    const QImage* drawingOf(int frame) const;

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

    // Writes now every drawing whose file is behind it (DrawingFiles::writeUnsaved) but a copy
    // whose first stroke is still being drawn, which is made when that stroke ends.
    void writeUnsaved();

Q_SIGNALS:
    // Pixels of the drawing at `path` changed inside `rect` (its pixels).
    void drawingChanged(const QString& path, const QRect& rect);
    // The frames that show the drawing at `path` were given its new picture.
    void drawingShown(const QString& path);
    // A save failed after the last one succeeded.
    void saveFailed(const pp::Error& error);

private:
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
    // The animation with every frame that showed `original` (the frame `frame` alone when it is
    // empty: a picture without a file) pointed at the drawing at `path`, and every frame that
    // shows that drawing given `small`.
    AnimationData pointedAt(const QString& path, const QString& original, int frame,
                            const QImage& small) const;
    // Records the change of the rectangle from `before` as a step, the frames of `original`
    // pointed to the copy at `path` when they differ.
    void record(const StepName& name, const QString& path, const QString& original, int frame,
                const QRect& rect, const QImage& before);

    AnimationState& state_;
    History& history_;
    // The saves wait and what is unsaved is written last, once the scalings have ended: the
    // small pictures are made from the drawings.
    DrawingFiles files_;
    SmallPictures smallPictures_;
    std::optional<Stroke> stroke_;
};

}  // namespace pp
