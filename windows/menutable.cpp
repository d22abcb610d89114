// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/menutable.h"

#include "windows/handlerguard.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>

namespace pp {

ChoiceGroup::ChoiceGroup(std::function<int()> current, QObject* parent)
    : QActionGroup(parent), current_(std::move(current)) {}

// Checks the first item whose data equals `value`. When no item holds that value, nothing changes
// and the old mark stays.
void ChoiceGroup::show(int value) {
    for (QAction* item : actions()) {
        if (item->data().toInt() == value) {
            // The group takes the mark off the item that had it.
            item->setChecked(true);
            return;
        }
    }
}

void setMenuContext(std::vector<MenuRow>& rows, const char* context) {
    for (MenuRow& row : rows) {
        row.context = context;
    }
}

// Finds the first row named `menu`, then the first later row at that row's level or shallower, and
// inserts there. For rows File(0), Open(1), Recent(1), Sub(2), Edit(0), adding to File inserts
// before Edit, after Sub. The menu must exist, and `items` must carry their own levels.
void addToMenu(std::vector<MenuRow>& rows, const QString& menu, std::vector<MenuRow> items) {
    auto at = std::find_if(rows.begin(), rows.end(),
                           [&menu](const MenuRow& row) { return row.name == menu; });
    Q_ASSERT(at != rows.end());
    const int level = at->level;
    // Past the menu's own row and the rows deeper than it.
    at = std::find_if(std::next(at), rows.end(),
                      [level](const MenuRow& row) { return row.level <= level; });
    rows.insert(at, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

MenuTree::MenuTree(QMenuBar* bar, HandlerGuard& guard, const std::vector<MenuRow>& rows) {
    // The menu open at each level: the one the next deeper rows go into.
    std::vector<QMenu*> open;
    // The rows are read once, in order. Only menus stand at level 0, and a row can be at most one
    // level deeper than the menu that opened before it.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        // Trimming to the row's level makes open.back() the menu one level up. A level-1 item
        // after a level-2 submenu drops that submenu and goes back into its parent.
        open.resize(std::size_t(row.level));
        if (row.isSeparator()) {
            open.back()->addSeparator()->setObjectName(row.name);
            continue;
        }
        if (row.make) {
            QAction* item = row.make(open.back());
            open.back()->addAction(item);
            addItem(guard, row, item);
            continue;
        }
        // A row without a context is shown as written, whatever the language.
        const QString caption = row.context != nullptr
                                    ? QCoreApplication::translate(row.context, row.caption)
                                    : QString::fromUtf8(row.caption);
        if (!row.handler) {
            QMenu* menu = row.level == 0 ? bar->addMenu(caption) : open.back()->addMenu(caption);
            menu->setObjectName(row.name);
            menu->menuAction()->setObjectName(row.name);
            made_.insert(row.name, menu->menuAction());
            if (row.context != nullptr) {
                captions_.push_back({menu->menuAction(), row.context, row.caption});
            }
            open.push_back(menu);
            continue;
        }
        QAction* item = open.back()->addAction(caption);
        if (row.context != nullptr) {
            captions_.push_back({item, row.context, row.caption});
        }
        addItem(guard, row, item);
    }
}

void MenuTree::addItem(HandlerGuard& guard, const MenuRow& row, QAction* item) {
    item->setObjectName(row.name);
    if (!row.shortcuts.isEmpty()) {
        item->setShortcuts(row.shortcuts);
    }
    made_.insert(row.name, item);
    // The item's data holds the row's value, which show() matches. Once the handler has run, the
    // group's mark is set again from the state.
    if (ChoiceGroup* group = row.group) {
        item->setCheckable(true);
        item->setData(row.value);
        group->addAction(item);
        connectHandler(guard, item, &QAction::triggered, item, row.handler,
                       [group] { group->showCurrent(); });
    } else if (row.checked) {
        item->setCheckable(true);
        item->setChecked(row.checked());
        connectHandler(guard, item, &QAction::triggered, item, row.handler,
                       [item, checked = row.checked] { item->setChecked(checked()); });
    } else {
        connectHandler(guard, item, &QAction::triggered, item, row.handler);
    }
}

// The stored context and source pointers are read again here, so they must outlive the tree.
void MenuTree::retranslate() const {
    for (const Caption& caption : captions_) {
        caption.item->setText(QCoreApplication::translate(caption.context, caption.source));
    }
}

}  // namespace pp
