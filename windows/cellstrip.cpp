// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/cellstrip.h"

#include "windows/cellstripmodel.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyledItemDelegate>

#include <algorithm>

namespace pp {

namespace {

constexpr int kItemWidth = 76;
constexpr int kMargin = 4;

// The box an item is drawn in.
QRect itemBox(const QRect& item) {
    return item.adjusted(2, 2, -2, -2);
}

// One item: the thumbnail, the first frame's number under it, and a hold's 「×N」 in its
// corner.
class StripDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {kItemWidth, CellStrip::kItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        const QRect box = itemBox(option.rect);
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
        painter->restore();
    }
};

}  // namespace

// The bar under the items that marks the one playback shows. A widget of its own, so that
// following playback repaints a thin bar on each frame rather than the items.
class PlayMark : public QWidget {
public:
    explicit PlayMark(CellStrip& strip) : QWidget(&strip), strip_(strip) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().brush(QPalette::Base));
        const QRect item = strip_.onScreenRect();
        if (item.isValid()) {
            painter.fillRect(QRect(item.left() + 2, 0, item.width() - 4, height()),
                             QColor(0xE0, 0x40, 0x20));
        }
    }

private:
    CellStrip& strip_;
};

QSize CellStrip::thumbnailSize() {
    return {64, 41};
}

CellStrip::CellStrip(CellStripModel& model, QWidget* parent) : QListView(parent), model_(model) {
    setObjectName(QStringLiteral("cellStrip"));
    retranslate();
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
    setViewportMargins(0, 0, 0, kMarkHeight);
    // Playback scrolls the strip every few frames; the plain style draws its scroll bar in a
    // fraction of the time the desktop's shaded one takes.
    if (QStyle* plain = QStyleFactory::create(QStringLiteral("Windows"))) {
        plain->setParent(this);
        horizontalScrollBar()->setStyle(plain);
    }
    mark_ = new PlayMark(*this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, mark_, qOverload<>(&QWidget::update));
}

void CellStrip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QListView::changeEvent(event);
}

void CellStrip::retranslate() {
    setAccessibleName(tr("Cell strip"));
}

void CellStrip::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
    // The mark of the item on screen is the bar's, not the items': playback repaints no item.
    if (roles == QList<int>{CellStripModel::OnScreenRole}) {
        return;
    }
    QListView::dataChanged(topLeft, bottomRight, roles);
}

void CellStrip::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    const QRect view = viewport()->geometry();
    mark_->setGeometry(view.left(), view.bottom() + 1, view.width(), kMarkHeight);
}

QRect CellStrip::onScreenRect() const {
    const int row = model_.onScreenRow();
    return row < 0 ? QRect() : visualRect(model_.index(row));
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

void CellStrip::followFrame(int frame) {
    const int previous = model_.markOnScreen(frame);
    const int row = model_.onScreenRow();
    if (row == previous) {
        return;
    }
    mark_->update();
    if (row >= 0) {
        const QRect item = visualRect(model_.index(row));
        if (!viewport()->rect().contains(item)) {
            // Straight to the scroll bar: the view's own scrollTo lays out again first.
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + item.left());
        }
    }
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
