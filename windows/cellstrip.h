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
    // Its height in logical pixels.
    static constexpr int kHeight = 84;
    // A thumbnail's size in logical pixels: the picture area's proportions.
    static QSize thumbnailSize();

    CellStrip(CellStripModel& model, QWidget* parent);

    // The chosen items, in order.
    QList<int> chosenRows() const;
    // The item edits go after: the current one, else the last chosen, else none (-1).
    int currentRun() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CellStripModel& model_;
};

}  // namespace pp
