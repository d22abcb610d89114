// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/menutable.h"

#include "windows/handlerguard.h"

#include <QMenu>
#include <QMenuBar>

namespace pp {

ChoiceGroup::ChoiceGroup(std::function<int()> current, QObject* parent)
    : QActionGroup(parent), current_(std::move(current)) {}

void ChoiceGroup::show(int value) {
    for (QAction* item : actions()) {
        if (item->data().toInt() == value) {
            // The group takes the mark off the item that had it.
            item->setChecked(true);
            return;
        }
    }
}

QHash<QString, QAction*> buildMenuTree(QMenuBar* bar, HandlerGuard& guard,
                                       const std::vector<MenuRow>& rows) {
    QHash<QString, QAction*> made;
    // The menu open at each level: the one the next deeper rows go into.
    std::vector<QMenu*> open;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        open.resize(std::size_t(row.level));
        if (row.caption.isEmpty()) {
            open.back()->addSeparator()->setObjectName(row.name);
            continue;
        }
        if (!row.handler) {
            QMenu* menu =
                row.level == 0 ? bar->addMenu(row.caption) : open.back()->addMenu(row.caption);
            menu->setObjectName(row.name);
            menu->menuAction()->setObjectName(row.name);
            made.insert(row.name, menu->menuAction());
            open.push_back(menu);
            continue;
        }
        QAction* item = open.back()->addAction(row.caption);
        item->setObjectName(row.name);
        if (!row.shortcut.isEmpty()) {
            item->setShortcut(row.shortcut);
        }
        made.insert(row.name, item);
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
    return made;
}

}  // namespace pp
