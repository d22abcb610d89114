// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellstrip.h"

#include "cellstripmodel.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pp {

namespace {

constexpr int kItemWidth = 76;
constexpr int kMargin = 4;

// One item: the thumbnail, the first frame's number under it, a hold's 「×N」 in its corner,
// and a frame around the item playback shows.
class StripDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kItemWidth, CellStrip::kHeight - 2 * kMargin - 4};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const QRect box = option.rect.adjusted(2, 2, -2, -2);
        const QPalette& palette = option.palette;
        if (option.state & QStyle::State_Selected) {
            painter->fillRect(box, palette.brush(QPalette::Highlight));
        }
        const QSize size = CellStrip::thumbnailSize();
        const QRect picture(box.left() + (box.width() - size.width()) / 2, box.top() + 2,
                            size.width(), size.height());
        const QImage thumbnail = index.data(Qt::DecorationRole).value<QImage>();
        if (thumbnail.isNull()) {
            painter->fillRect(picture, palette.brush(QPalette::Mid));
        } else {
            painter->drawImage(picture, thumbnail);
        }
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawRect(picture.adjusted(0, 0, -1, -1));
        const int hold = index.data(CellStripModel::HoldRole).toInt();
        if (hold > 1) {
            const QString badge = QStringLiteral("×%1").arg(hold);
            const QRect corner = painter->fontMetrics().boundingRect(badge).adjusted(-3, 0, 3, 0);
            const QRect at(picture.right() - corner.width(), picture.top(), corner.width(),
                           corner.height());
            painter->fillRect(at, QColor(0, 0, 0, 170));
            painter->setPen(Qt::white);
            painter->drawText(at, Qt::AlignCenter, badge);
        }
        painter->setPen(option.state & QStyle::State_Selected
                            ? palette.color(QPalette::HighlightedText)
                            : palette.color(QPalette::Text));
        const QRect number(box.left(), picture.bottom() + 1, box.width(),
                           box.bottom() - picture.bottom());
        painter->drawText(number, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        if (index.data(CellStripModel::OnScreenRole).toBool()) {
            painter->setPen(QPen(QColor(0xE0, 0x40, 0x20), 2));
            painter->drawRect(box.adjusted(1, 1, -1, -1));
        }
        painter->restore();
    }
};

}  // namespace

QSize CellStrip::thumbnailSize() {
    return {64, 41};
}

CellStrip::CellStrip(CellStripModel& model, QWidget* parent) : QListView(parent), model_(model) {
    setObjectName(QStringLiteral("cellStrip"));
    setAccessibleName(QStringLiteral("セル一覧"));
    setModel(&model_);
    setItemDelegate(new StripDelegate(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
}

QList<int> CellStrip::chosenRows() const {
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CellStrip::currentRun() const {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isSelected(current)) {
        return current.row();
    }
    const QList<int> rows = chosenRows();
    return rows.isEmpty() ? -1 : rows.back();
}

namespace {

// Files from outside are always copied in: a file manager offering to move them must not
// delete them once the strip has taken them.
void copyFromOutside(QDropEvent* event, const QWidget* strip) {
    if (event->source() != strip) {
        event->setDropAction(Qt::CopyAction);
    }
}

}  // namespace

void CellStrip::dragEnterEvent(QDragEnterEvent* event) {
    QListView::dragEnterEvent(event);
    copyFromOutside(event, this);
}

void CellStrip::dragMoveEvent(QDragMoveEvent* event) {
    QListView::dragMoveEvent(event);
    copyFromOutside(event, this);
}

void CellStrip::dropEvent(QDropEvent* event) {
    copyFromOutside(event, this);
    QListView::dropEvent(event);
}

}  // namespace pp
