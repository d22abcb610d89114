// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

namespace pp {

class CellStripModel;

// The cell strip under the picture area: the animation's items side by side, chosen with
// click, Shift-click, Ctrl-click and Ctrl+A, dragged into a new order, and the target of
// pictures dropped from a file manager.
class CellStrip : public QListView {
    Q_OBJECT

public:
    // Its height in logical pixels, and that of an item and of the bar that marks the item
    // playback shows.
    static constexpr int kHeight = 92;
    static constexpr int kItemHeight = 68;
    static constexpr int kMarkHeight = 4;
    // A thumbnail's size in logical pixels: the picture area's proportions.
    static QSize thumbnailSize();

    CellStrip(CellStripModel& model, QWidget* parent);

    // The chosen items, in order.
    QList<int> chosenRows() const;
    // The item edits go after: the current one, else the last chosen, else none (-1).
    int currentRun() const;
    // Marks the item of the frame playback shows and keeps it in view, scrolling a page at a
    // time: once it leaves the view it becomes the first item shown, so that playback scrolls
    // the strip every few frames, not on each. Only the marks are repainted.
    void followFrame(int frame);
    // Where the item playback shows stands, in the view's coordinates; invalid when none.
    QRect onScreenRect() const;

protected:
    void changeEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Its accessible name, in the language of the moment.
    void retranslate();

    CellStripModel& model_;
    QWidget* mark_ = nullptr;
};

}  // namespace pp
