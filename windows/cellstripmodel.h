// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/frameedits.h"

#include <QAbstractListModel>
#include <QStringList>

namespace pp {

class AnimationState;
class Thumbnails;
class ViewModes;

// The items of the cell strip: one per run of frames that show the same picture, in order, each
// with its thumbnail, its first frame's number and, for a hold, its length. It follows the
// animation's frames and count: an edit inserts, removes and changes only the items it touched,
// so the view keeps its chosen and current items. Dragged items and dropped files are handed to
// the window as edits; the model itself never writes the state.
class CellStripModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        HoldRole = Qt::UserRole + 1,  // the number of frames of the run
        FirstFrameRole,               // the 0-based index of its first frame
        OnScreenRole,                 // whether playback shows one of its frames now
    };

    // While `views` shows the strip, every item's thumbnail is made at once, on the worker
    // threads, so that scrolling or playing never waits for one; while hidden, none is made.
    CellStripModel(const AnimationState& state, Thumbnails& thumbnails, const ViewModes& views,
                   QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    const FrameSequence& sequence() const { return sequence_; }
    const QList<FrameRun>& runs() const { return runs_; }
    // The item that holds frame `frame`, or -1.
    int runOfFrame(int frame) const;
    // Marks the item that holds the frame playback shows now (-1: none) and gives the item
    // marked before.
    int markOnScreen(int frame);
    int onScreenRow() const { return onScreen_; }

Q_SIGNALS:
    // Items dragged to stand before item `beforeRow`, once the view has finished the drag.
    void moveRequested(const QList<int>& rows, int beforeRow);
    // Files dropped from a file manager to stand before item `beforeRow`.
    void filesDropped(const QStringList& files, int beforeRow);

private:
    void follow();
    void makeThumbnails();
    // Tells the view which items the new runs inserted, removed and changed.
    void replace(FrameSequence sequence, QList<FrameRun> runs);
    void setOnScreen(int row);
    void thumbnailReady(qint64 key);
    QString accessibleName(int row) const;

    const AnimationState& state_;
    Thumbnails& thumbnails_;
    FrameSequence sequence_;
    QList<FrameRun> runs_;
    int onScreen_ = -1;
    int frameOnScreen_ = -1;
    const ViewModes& views_;
};

}  // namespace pp
