// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "platform/taskrunner.h"
#include "transactions/history.h"

#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

namespace pp {

class DrawingFiles;

// The frames' small pictures of the drawings after a step. A stroke's end does not wait for
// the drawing to be scaled: a copy of the frame's small picture before the step stands in
// (the frame being drawn on is shown from the drawing), and a worker scales the drawing once
// the strokes rest, the history and the animation then given the small picture in its place.
class SmallPictures : public QObject {
    Q_OBJECT

public:
    // How long after the last stroke's end the frames' small pictures are made: before the
    // picture cache scales the drawing it was given at that end (PictureCache::kGivenSettleMs),
    // so that it scales it once, for the small picture's key, not first for the stand-in's.
    static constexpr int kSmallPictureSettleMs = 100;

    // Makes them from the drawings of `files`; scales on `scaling`.
    SmallPictures(AnimationState& state, History& history, const DrawingFiles& files,
                  TaskRunner& scaling, QObject* parent = nullptr);

    // The small picture for the frames that show `drawing` after a step. When `shown`, the
    // frame's small picture before the step, has the size and format it will have, a copy of
    // it stands in until a worker has scaled the drawing; else the drawing scaled now.
    QImage forStep(const QImage& drawing, const QImage& shown);
    // Makes the small pictures of the stand-ins of the drawing at `path` now, on this thread,
    // while it is still held.
    void makeNow(const QString& path);
    // Whether the frames show the small picture of every drawing, not one standing in for it.
    bool allMade() const;

Q_SIGNALS:
    // The frames that show the drawing at `path` were given its new small picture.
    void drawingShown(const QString& path);

private:
    // Starts making the small pictures of the stand-ins the frames show, from the drawings as
    // the last step left them (which is what the frames show); those of `path` alone, made on
    // this thread, when `now`.
    void make(const QString& path = QString(), bool now = false);
    void followStandIns(int first, int last);
    void putSmallPicture(const QString& path, qint64 standIn, const QImage& small);

    AnimationState& state_;
    History& history_;
    const DrawingFiles& files_;
    // The cache keys of the stand-ins whose small picture is not made, and of those being made.
    QSet<qint64> standIns_;
    QSet<qint64> scaling_;
    // Started at a step's stand-in: strokes in quick succession scale the drawing once, after
    // the last, and no scaling takes the cores while the next stroke ends.
    QTimer settle_;
    // Last, so that it ends first: the scalings answer to this object.
    TaskGroup scalings_;
};

}  // namespace pp
