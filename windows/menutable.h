// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QActionGroup>
#include <QHash>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenuBar;

namespace pp {

class HandlerGuard;

// An exclusive choice among values shown as menu items (cell counts, rates, sizes): one group
// whose checked item is always the one of the value the state holds, set from the state's
// signal. Qt checks a clicked item before any handler runs; when the click changed nothing
// (「自分で決める」 only opens a dialog, or the handler failed) no signal comes, so the menu
// puts the state's mark back from `current` after every click, in the same connection as the
// handler: nothing depends on the order in which connections were made.
class ChoiceGroup : public QActionGroup {
public:
    ChoiceGroup(std::function<int()> current, QObject* parent);

    // Checks the item of `value`.
    void show(int value);
    void showCurrent() { show(current_()); }

private:
    std::function<int()> current_;
};

// One row of a menu tree: a menu, an item or a separator, in the order they are shown. The rows
// after a menu one level deeper are its items.
struct MenuRow {
    int level;        // 0: a menu of the menu bar; 1: an item or a submenu of it; 2: …
    QString name;     // the object name automation and the tests find it by
    QString caption;  // empty for a separator
    // Run under the handler guard when the item is chosen; a row without one is a menu.
    std::function<void()> handler = {};
    QKeySequence shortcut = {};
    // A check mark: whether the state says it is on. Put back after each click, as a group's.
    std::function<bool()> checked = {};
    // An item of an exclusive choice, and the value it stands for.
    ChoiceGroup* group = nullptr;
    int value = 0;

    // The rows of each kind.
    static MenuRow menu(int level, const QString& name, const QString& caption) {
        return {level, name, caption};
    }
    static MenuRow separator(int level, const QString& name = {}) { return {level, name, {}}; }
    static MenuRow item(int level, const QString& name, const QString& caption,
                        std::function<void()> handler, const QKeySequence& shortcut = {}) {
        return {level, name, caption, std::move(handler), shortcut};
    }
    static MenuRow check(int level, const QString& name, const QString& caption,
                         std::function<void()> handler, std::function<bool()> checked,
                         const QKeySequence& shortcut = {}) {
        return {level, name, caption, std::move(handler), shortcut, std::move(checked)};
    }
    static MenuRow choice(int level, const QString& name, const QString& caption,
                          std::function<void()> handler, ChoiceGroup* group, int value) {
        return {level, name, caption, std::move(handler), {}, {}, group, value};
    }
};

// Makes the menus and items of `rows` in `bar`. Returns each menu's action and each item by
// object name.
QHash<QString, QAction*> buildMenuTree(QMenuBar* bar, HandlerGuard& guard,
                                       const std::vector<MenuRow>& rows);

}  // namespace pp
