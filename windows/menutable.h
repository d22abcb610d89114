// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QActionGroup>
#include <QHash>
#include <QKeySequence>
#include <QList>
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
// after a menu one level deeper are its items. A caption is the untranslated text (marked with
// QT_TR_NOOP where the table is written) and is translated in `context` each time the captions
// are set, so that the menus follow a change of language.
struct MenuRow {
    int level;            // 0: a menu of the menu bar; 1: an item or a submenu of it; 2: …
    QString name;         // the object name automation and the tests find it by
    const char* caption;  // null for a separator and for an item its maker captions
    // Run under the handler guard when the item is chosen; a row without one is a menu.
    std::function<void()> handler = {};
    QList<QKeySequence> shortcuts = {};
    // A check mark: whether the state says it is on. Put back after each click, as a group's.
    std::function<bool()> checked = {};
    // An item of an exclusive choice, and the value it stands for.
    ChoiceGroup* group = nullptr;
    int value = 0;
    // The translation context of the caption: the class that wrote the row's QT_TR_NOOP. A row
    // without one is shown as written (UTF-8) in every language, or captioned by its maker.
    const char* context = nullptr;
    // Makes an item that keeps its own caption and availability (the history's undo and redo),
    // given the menu it goes into as its parent; the row gives it its name, keys and handler.
    std::function<QAction*(QObject* parent)> make = {};

    // The rows of each kind.
    static MenuRow menu(int level, const QString& name, const char* caption) {
        return {level, name, caption};
    }
    static MenuRow separator(int level, const QString& name = {}) { return {level, name, nullptr}; }
    static MenuRow item(int level, const QString& name, const char* caption,
                        std::function<void()> handler, const QKeySequence& shortcut = {}) {
        return {level, name, caption, std::move(handler), keys(shortcut)};
    }
    static MenuRow check(int level, const QString& name, const char* caption,
                         std::function<void()> handler, std::function<bool()> checked,
                         const QKeySequence& shortcut = {}) {
        return {level, name, caption, std::move(handler), keys(shortcut), std::move(checked)};
    }
    static MenuRow choice(int level, const QString& name, const char* caption,
                          std::function<void()> handler, ChoiceGroup* group, int value,
                          const QKeySequence& shortcut = {}) {
        return {level, name, caption, std::move(handler), keys(shortcut), {}, group, value};
    }
    static MenuRow madeItem(int level, const QString& name, std::function<QAction*(QObject*)> make,
                            std::function<void()> handler, const QList<QKeySequence>& shortcuts) {
        return {.level = level,
                .name = name,
                .caption = nullptr,
                .handler = std::move(handler),
                .shortcuts = shortcuts,
                .make = std::move(make)};
    }

    bool isSeparator() const { return caption == nullptr && !make; }

private:
    static QList<QKeySequence> keys(const QKeySequence& shortcut) {
        return shortcut.isEmpty() ? QList<QKeySequence>() : QList<QKeySequence>{shortcut};
    }
};

// Gives every row of `rows` the translation context `context`.
void setMenuContext(std::vector<MenuRow>& rows, const char* context);
// Puts `items`, written by another class than the table's, at the end of the menu named `menu`.
void addToMenu(std::vector<MenuRow>& rows, const QString& menu, std::vector<MenuRow> items);

// The menus and items made from a table of rows.
class MenuTree {
public:
    MenuTree() = default;
    // Makes the menus and items of `rows` in `bar`, captioned in the language of the moment.
    MenuTree(QMenuBar* bar, HandlerGuard& guard, const std::vector<MenuRow>& rows);

    // Each menu's action and each item, by object name.
    const QHash<QString, QAction*>& made() const { return made_; }
    QAction* value(const QString& name) const { return made_.value(name); }
    // Sets every caption again, in the language of the moment.
    void retranslate() const;

private:
    // Names `item`, gives it its keys and check mark, and runs the row's handler when chosen.
    void addItem(HandlerGuard& guard, const MenuRow& row, QAction* item);

    struct Caption {
        QAction* item;
        const char* context;
        const char* source;
    };
    QHash<QString, QAction*> made_;
    std::vector<Caption> captions_;
};

}  // namespace pp
