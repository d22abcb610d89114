// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/taskrunner.h"
#include "transactions/drawingpixels.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <QString>

#include <atomic>
#include <cstdint>

namespace pp {

class Platform;

// The drawings being drawn on: each a file's whole picture, at the file's own resolution, kept
// in memory while the program runs and written back to its file whole (through a temporary
// file renamed over it) on a background thread as soon as it changes. New drawings and copies
// go into the folder 「描いた絵」 under the next free number.
//
// A save that fails leaves the drawing in memory, and is said once (saveFailed) until a save
// succeeds again; the next save writes the whole drawing.
class DrawingFiles : public QObject, public DrawingPixels {
    Q_OBJECT

public:
    // The longest side a picture may have to be drawn on.
    static constexpr int kMaxSide = 8192;

    // Saves on `saves`.
    DrawingFiles(Platform& platform, TaskRunner& saves, QObject* parent = nullptr);
    // Waits for the saves under way and writes what is still unsaved.
    ~DrawingFiles() override;

    // The folder new drawings and copies go into, in the current directory.
    QString folder() const;
    // Whether the file at `path` is held here: its writes are ours.
    bool holds(const QString& path) const { return open_.contains(path); }
    // The drawing of the file at `path` when it is held here, else null.
    const QImage* drawing(const QString& path) const;
    // The drawing at `path`, held here, to be drawn on in place: put() then says and saves what
    // changed.
    QImage& picture(const QString& path) { return open_.find(path)->picture; }
    // The drawing at `path`, held here, as the last change put left it: a copy of its own.
    const QImage& settled(const QString& path) const { return open_.find(path)->settled; }

    // The whole picture of the file at `path` (none: `withoutFile`, a picture without one), in
    // the format drawn on: fails (Failure) when it cannot be read or is too large to draw on.
    QImage readDrawable(const QString& path, const QImage& withoutFile) const;
    // The path of the drawing the picture of the file at `path` (none: `withoutFile`) is drawn
    // on, held from now on: the file itself when it is held or is a PNG this user may write,
    // else a new copy in the folder (`copied`), unsaved until its first change is put. Fails as
    // readDrawable does.
    QString open(const QString& path, const QImage& withoutFile, bool& copied);
    // Lets go of a copy open() made that nothing was put on: it is never written.
    void discard(const QString& path) { open_.remove(path); }
    // A new drawing of `start`, held under the next free number in the folder and saved at
    // once: its path.
    QString create(const QImage& start);

    void put(const QString& path, const QRect& rect, const QImage& pixels) override;
    void shown(const QString& path) override { Q_EMIT drawingShown(path); }
    // A stroke ends: the save under way pauses between rows for a moment, so that the stroke's
    // step and its paint have the cores.
    void strokeEnding();

    // Whether every drawing is written and no save is under way.
    bool allSaved() const;
    // Whether the drawing at `path` is held, written and not being saved.
    bool isSaved(const QString& path) const;
    // Writes now, on the calling thread, every drawing whose file is behind it but the one at
    // `unfinished` (a copy whose first stroke is still being drawn), after the saves under way
    // end: what reads the files next then reads the last change. Fails (Failure) when one
    // cannot be written; held saves are written too.
    void writeUnsaved(const QString& unfinished = QString());
    // Writes the drawing at `path` now, on the calling thread, when its file is behind it or a
    // save of it is under way, after the saves under way end. Fails as writeUnsaved does.
    void write(const QString& path);
    // Holds every save back while on, and makes them when it ends: what saving costs the
    // interface thread is measured against this.
    void holdSaves(bool held);
    // Lets go of the drawing at `path` when its file holds it and no save is under way (else it
    // stays held): another program draws on the file now, and its saves are read back as any
    // file's are.
    void release(const QString& path);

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
        // The parts of `written` behind the picture: the changes since the last save, not their
        // bounding box, which for strokes far apart is most of the picture.
        QRegion unwritten;
        // The picture as the last change left it, a copy of its own: what a stroke under way
        // changes is taken from here for its step, so that a stroke never copies the whole
        // picture when it begins.
        QImage settled;
    };
    static Drawing opened(QImage picture, quint64 version);
    bool drawableInPlace(const QString& path) const;
    QString nextFreePath() const;
    void save(const QString& path);
    void saved(const QString& path, quint64 version, const Status& result);
    void saveRemaining();
    // Waits for the saves under way and takes their answers.
    void finishSaves();
    // Writes the drawing at `path` on the calling thread; no save may be under way.
    void writeNow(const QString& path);

    Platform& platform_;
    QHash<QString, Drawing> open_;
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
    // Last, so that it ends first: the saves use the drawings above.
    TaskGroup saves_;
};

}  // namespace pp
