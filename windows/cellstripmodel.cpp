// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/cellstripmodel.h"

#include "animation/animationstate.h"
#include "formats/listfiles.h"
#include "windows/thumbnails.h"
#include "windows/viewmodes.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace pp {

namespace {

// Items dragged within the strip: their rows.
const QString kRowsMime = QStringLiteral("application/x-parapara-strip-rows");

}  // namespace

// Wires the model to the view modes, the animation state and the thumbnail cache, then calls
// follow once so the rows match the state from the start.
CellStripModel::CellStripModel(const AnimationState& state, Thumbnails& thumbnails,
                               const ViewModes& views, QObject* parent)
    : QAbstractListModel(parent), state_(state), thumbnails_(thumbnails), views_(views) {
    // Showing the strip must ask for thumbnails again, because makeThumbnails requests nothing
    // while the strip is hidden.
    connect(&views_, &ViewModes::stripShownChanged, this, &CellStripModel::makeThumbnails);
    connect(&state_, &AnimationState::framesChanged, this, &CellStripModel::follow);
    connect(&state_, &AnimationState::cellCountChanged, this, &CellStripModel::follow);
    connect(&thumbnails_, &Thumbnails::ready, this, &CellStripModel::thumbnailReady);
    follow();
}

void CellStripModel::follow() {
    // Only the first cellCount frames become items; frames past the count are not shown.
    FrameSequence sequence = state_.data().frames.first(state_.cellCount());
    // When every frame is sameAs the one already held, nothing changes and no signal goes out; a
    // different length always goes on to replace.
    if (sequence.size() == sequence_.size()) {
        bool same = true;
        for (qsizetype i = 0; i < sequence.size() && same; ++i) {
            same = sequence.at(i).sameAs(sequence_.at(i));
        }
        if (same) {
            return;
        }
    }
    QList<FrameRun> runs = frameRuns(sequence);
    replace(std::move(sequence), std::move(runs));
    // Thumbnails of pictures no longer in the sequence are dropped, matched by the image's
    // cacheKey.
    QSet<qint64> kept;
    for (const Frame& frame : std::as_const(sequence_)) {
        kept.insert(frame.picture.cacheKey());
    }
    thumbnails_.keepOnly(kept);
    makeThumbnails();
    // The run holding the frame playback shows may have moved, so the marked row is worked out
    // again from the stored frame, or cleared when playback marks none.
    setOnScreen(frameOnScreen_ < 0 ? -1 : runOfFrame(frameOnScreen_));
}

namespace {

// What the view shows of an item that stays: the roles that change when its run moves or
// changes its length.
QList<int> changedRoles(const FrameRun& before, const FrameRun& after) {
    // A moved first frame changes the item's number, a new length changes its hold badge, and
    // either changes the accessible text and tooltip, which show both.
    QList<int> roles;
    if (before.first != after.first) {
        roles << Qt::DisplayRole << CellStripModel::FirstFrameRole;
    }
    if (before.length != after.length) {
        roles << CellStripModel::HoldRole;
    }
    if (!roles.isEmpty()) {
        roles << Qt::AccessibleTextRole << Qt::ToolTipRole;
    }
    return roles;
}

}  // namespace

void CellStripModel::replace(FrameSequence sequence, QList<FrameRun> runs) {
    // An item stays when its run begins with the same frame: the items alike at the start and
    // at the end stay, those between are removed and the new ones inserted.
    const auto sameItem = [&](int oldRow, int newRow) {
        // Two items are alike when the first frames of their runs are sameAs each other.
        return sequence_.at(runs_.at(oldRow).first).sameAs(sequence.at(runs.at(newRow).first));
    };
    const int oldCount = int(runs_.size());
    const int newCount = int(runs.size());
    int prefix = 0;
    while (prefix < oldCount && prefix < newCount && sameItem(prefix, prefix)) {
        ++prefix;
    }
    int suffix = 0;
    // The suffix is bounded by both counts minus the prefix, so the two never overlap: old runs A
    // B C D and new A X D give prefix 1 and suffix 1, so old rows 1..2 are removed and new row 1
    // is inserted.
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           sameItem(oldCount - 1 - suffix, newCount - 1 - suffix)) {
        ++suffix;
    }
    if (prefix + suffix == 0) {
        // Nothing stays: a new animation.
        beginResetModel();
        sequence_ = std::move(sequence);
        runs_ = std::move(runs);
        endResetModel();
        return;
    }
    // A copy of the old runs, so the roles of the staying items can be compared once runs_ holds
    // the new ones.
    const QList<FrameRun> before = runs_;
    if (oldCount - suffix > prefix) {
        beginRemoveRows({}, prefix, oldCount - suffix - 1);
        // runs_ shrinks inside the removal notice so rowCount agrees with what the view is told.
        runs_.remove(prefix, oldCount - suffix - prefix);
        endRemoveRows();
    }
    if (newCount - suffix > prefix) {
        beginInsertRows({}, prefix, newCount - suffix - 1);
        sequence_ = std::move(sequence);
        runs_ = std::move(runs);
        endInsertRows();
    } else {
        // With nothing to insert, the new data is still taken in, outside any insert notice.
        sequence_ = std::move(sequence);
        runs_ = std::move(runs);
    }
    // The items that stayed, in blocks of neighbours whose roles changed alike.
    const auto announce = [&](int firstRow, int lastRow, const QList<int>& roles) {
        if (!roles.isEmpty()) {
            Q_EMIT dataChanged(index(firstRow), index(lastRow), roles);
        }
    };
    // Walks new rows fromRow..toRow-1, where new row minus shift is the old row: in the example
    // above shift is -1, so new row 2 is old row 3.
    const auto stayed = [&](int fromRow, int toRow, int shift) {
        int blockStart = fromRow;
        QList<int> blockRoles;
        for (int row = fromRow; row < toRow; ++row) {
            const QList<int> roles = changedRoles(before.at(row - shift), runs_.at(row));
            // Neighbours whose roles changed alike share one dataChanged; an empty role list
            // announces nothing.
            if (roles != blockRoles) {
                announce(blockStart, row - 1, blockRoles);
                blockStart = row;
                blockRoles = roles;
            }
        }
        announce(blockStart, toRow - 1, blockRoles);
    };
    stayed(0, prefix, 0);
    stayed(newCount - suffix, newCount, newCount - oldCount);
}

void CellStripModel::setOnScreen(int row) {
    // Only the row losing the mark and the row gaining it are signalled, with OnScreenRole alone;
    // -1 and rows past the end are skipped.
    if (row == onScreen_) {
        return;
    }
    const int previous = onScreen_;
    onScreen_ = row;
    for (const int changed : {previous, row}) {
        if (changed >= 0 && changed < runs_.size()) {
            Q_EMIT dataChanged(index(changed), index(changed), {OnScreenRole});
        }
    }
}

void CellStripModel::makeThumbnails() {
    // Asks the cache for each run's first picture only while the strip is shown; the return value
    // is unused here, and data reads the thumbnail through made.
    if (views_.stripShown()) {
        for (const FrameRun& run : std::as_const(runs_)) {
            (void)thumbnails_.thumbnail(sequence_.at(run.first).picture);
        }
    }
}

int CellStripModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(runs_.size());
}

QString CellStripModel::accessibleName(int row) const {
    // A run starting at frame index 4 with length 3 reads "5: name ×3"; a frame with no source
    // shows "(no file)" instead of a name.
    const FrameRun& run = runs_.at(row);
    const Frame& frame = sequence_.at(run.first);
    QString name = frame.source.isEmpty() ? tr("(no file)") : formats::bareFileName(frame.source);
    QString text = QStringLiteral("%1: %2").arg(run.first + 1).arg(name);
    if (run.length > 1) {
        text += QStringLiteral(" ×%1").arg(run.length);
    }
    return text;
}

QVariant CellStripModel::data(const QModelIndex& index, int role) const {
    // Invalid or out-of-range indexes give an empty QVariant.
    if (!index.isValid() || index.row() >= runs_.size()) {
        return {};
    }
    const FrameRun& run = runs_.at(index.row());
    switch (role) {
        case Qt::DisplayRole:
            // The display text is the 1-based first frame; FirstFrameRole gives the 0-based index.
            return QString::number(run.first + 1);
        case Qt::DecorationRole:
            return thumbnails_.made(sequence_.at(run.first).picture);
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            return accessibleName(index.row());
        case HoldRole:
            return run.length;
        case FirstFrameRole:
            return run.first;
        case OnScreenRole:
            return onScreen_ == index.row();
        default:
            return {};
    }
}

Qt::ItemFlags CellStripModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        // Items can be dragged but not dropped onto; only the root accepts drops.
        return Qt::ItemIsDropEnabled;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
}

Qt::DropActions CellStripModel::supportedDropActions() const {
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList CellStripModel::mimeTypes() const {
    return {kRowsMime, QStringLiteral("text/uri-list")};
}

QMimeData* CellStripModel::mimeData(const QModelIndexList& indexes) const {
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        rows.append(index.row());
    }
    // The dragged rows go sorted, as a QDataStream list under the strip's own type.
    std::sort(rows.begin(), rows.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << rows;
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kRowsMime, bytes);
    return mime.release();  // the view owns it
}

bool CellStripModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int,
                                     const QModelIndex&) const {
    // Strip rows or any URLs are accepted here; URLs that are not local files are filtered out
    // only on the drop.
    return data && (data->hasFormat(kRowsMime) || data->hasUrls());
}

bool CellStripModel::dropMimeData(const QMimeData* data, Qt::DropAction, int row, int,
                                  const QModelIndex& parent) {
    if (!data) {
        return false;
    }
    // Dropped on an item: before it. Between items: at that row. Past the last: at the end.
    int before = row;
    // The view passes row -1 with an item as parent for a drop on that item, or with no parent for
    // a drop past the end.
    if (before < 0) {
        before = parent.isValid() ? parent.row() : int(runs_.size());
    }
    if (data->hasFormat(kRowsMime)) {
        QList<int> rows;
        QByteArray bytes = data->data(kRowsMime);
        QDataStream in(&bytes, QIODevice::ReadOnly);
        in >> rows;
        // The move is an edit of the animation, made once the view has finished the drop; the
        // view must not remove the rows itself.
        QMetaObject::invokeMethod(
            this, [this, rows, before] { Q_EMIT moveRequested(rows, before); },
            Qt::QueuedConnection);
        // Returning false is what keeps the view from removing the dragged rows after a move drop;
        // the edit arrives later through moveRequested.
        return false;
    }
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            files.append(url.toLocalFile());
        }
    }
    if (files.isEmpty()) {
        return false;
    }
    // Files also go out queued, after the drop ends; a drop with no local file at all is refused.
    QMetaObject::invokeMethod(
        this, [this, files, before] { Q_EMIT filesDropped(files, before); }, Qt::QueuedConnection);
    return true;
}

int CellStripModel::runOfFrame(int frame) const {
    // Needs runs_ sorted by first frame: upper_bound finds the first run starting after the frame,
    // and the one before it holds the frame if it ends past it. With runs (0, 2) and (2, 3), frame
    // 3 gives row 1 and frame 6 gives -1.
    const auto it = std::upper_bound(runs_.cbegin(), runs_.cend(), frame,
                                     [](int f, const FrameRun& run) { return f < run.first; });
    if (it == runs_.cbegin()) {
        return -1;
    }
    const FrameRun& run = *std::prev(it);
    return frame < run.first + run.length ? int(std::prev(it) - runs_.cbegin()) : -1;
}

int CellStripModel::markOnScreen(int frame) {
    const int previous = onScreen_;
    // The frame is kept so follow can mark again after an edit; the returned previous row lets
    // CellStrip::followFrame tell whether the mark moved.
    frameOnScreen_ = frame;
    setOnScreen(frame < 0 ? -1 : runOfFrame(frame));
    return previous;
}

void CellStripModel::thumbnailReady(qint64 key) {
    // Every row whose first picture has this key is refreshed, since several runs can share one
    // picture.
    for (int row = 0; row < runs_.size(); ++row) {
        if (sequence_.at(runs_.at(row).first).picture.cacheKey() == key) {
            Q_EMIT dataChanged(index(row), index(row), {Qt::DecorationRole});
        }
    }
}

}  // namespace pp
