// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "transactions/languages.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

using namespace pp;
using pp::test::AppFixture;

namespace {

// Kana, the CJK ideographs and punctuation, and the full-width forms: what no English text
// holds.
bool hasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Every text the main window shows or gives the accessibility tree, each after the object name
// of where it is, in order: the title, the buttons, the menus and their items (「最近のアニメ」
// filled as on opening), the drawing tool bar and its swatches, the cell strip.
QStringList windowTexts(MainWindow& window) {
    if (auto* recent = window.findChild<QMenu*>(QStringLiteral("menuRecent"))) {
        Q_EMIT recent->aboutToShow();
    }
    QStringList texts;
    const auto add = [&texts](const QString& where, const QString& text) {
        texts << where + QStringLiteral(": ") + text;
    };
    add(QStringLiteral("title"), window.windowTitle());
    add(QStringLiteral("display name"), QGuiApplication::applicationDisplayName());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            add(button->objectName(), button->text());
        }
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->text().isEmpty()) {
            add(action->objectName(), action->text());
            add(action->objectName() + QStringLiteral(" tip"), action->toolTip());
        }
    }
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->accessibleName().isEmpty()) {
            add(widget->objectName() + QStringLiteral(" accessible"), widget->accessibleName());
        }
        if (auto* bar = qobject_cast<const QToolBar*>(widget)) {
            add(bar->objectName() + QStringLiteral(" title"), bar->windowTitle());
        }
    }
    return texts;
}

// Chooses an item of 「表示」→「言語」 as the user does; the windows change once the posted
// change of language has been delivered.
void chooseLanguage(AppFixture& f, const QString& item) {
    pp::test::chooseMenu(f, item);
    QCoreApplication::sendPostedEvents();
}

}  // namespace

class TestLanguageMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageMenu();
    void englishAtOnceAndBackExactly();
};

void TestLanguageMainWindow::languageMenu() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    auto* language = w.findChild<QMenu*>(QStringLiteral("menuLanguage"));
    QVERIFY(language);
    // The last of 「表示」, after a separator.
    const QList<QAction*> view = w.findChild<QMenu*>(QStringLiteral("menuView"))->actions();
    QCOMPARE(view.last(), language->menuAction());
    QVERIFY(view.at(view.size() - 2)->isSeparator());
    QCOMPARE(language->title(), QStringLiteral("言語"));
    QStringList items;
    for (const QAction* a : language->actions()) {
        items << a->objectName() + u'=' + a->text();
    }
    QCOMPARE(items, (QStringList{QStringLiteral("actionLanguageAutomatic=自動"),
                                 QStringLiteral("actionLanguageJapanese=日本語"),
                                 QStringLiteral("actionLanguageEnglish=English")}));
    // The choice of a first run, then each choice made through the menu or elsewhere, is the
    // one item checked.
    Languages& languages = f.app->languages();
    const auto checked = [&] {
        QStringList on;
        for (const QAction* a : language->actions()) {
            if (a->isChecked()) {
                on << a->objectName();
            }
        }
        return on;
    };
    QCOMPARE(checked(), QStringList{QStringLiteral("actionLanguageAutomatic")});
    chooseLanguage(f, QStringLiteral("actionLanguageEnglish"));
    QCOMPARE(languages.choice(), LanguageChoice::English);
    QCOMPARE(checked(), QStringList{QStringLiteral("actionLanguageEnglish")});
    languages.setChoice(LanguageChoice::Japanese);
    QCOMPARE(checked(), QStringList{QStringLiteral("actionLanguageJapanese")});
    chooseLanguage(f, QStringLiteral("actionLanguageAutomatic"));
    QCOMPARE(languages.choice(), LanguageChoice::Automatic);
    QCOMPARE(checked(), QStringList{QStringLiteral("actionLanguageAutomatic")});
}

void TestLanguageMainWindow::englishAtOnceAndBackExactly() {
    AppFixture f;
    MainWindow& w = f.mainWindow();
    // In the C locale the program speaks Japanese; a step done before the switch is named in
    // the language of the moment.
    pp::test::chooseMenu(f, QStringLiteral("m211(10)"));
    QAction* undo = w.findChild<QAction*>(QStringLiteral("actionUndo"));
    QCOMPARE(undo->text(), QStringLiteral("元に戻す：セル枚数"));
    const QStringList japanese = windowTexts(w);
    QCOMPARE(w.windowTitle(), QStringLiteral("ぽてりこアニメーション"));

    chooseLanguage(f, QStringLiteral("actionLanguageEnglish"));
    const QStringList english = windowTexts(w);
    QCOMPARE(english.size(), japanese.size());
    for (const QString& text : english) {
        if (text.startsWith(QStringLiteral("actionLanguageJapanese"))) {
            QVERIFY2(text.endsWith(QStringLiteral(": 日本語")), qPrintable(text));
            continue;
        }
        QVERIFY2(!hasJapanese(text), qPrintable(text));
    }
    QCOMPARE(w.windowTitle(), QStringLiteral("Poteriko Animation"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Poteriko Animation"));
    QCOMPARE(w.findChild<QAbstractButton*>(test::names::mainWindow::startButton)->text(),
             QStringLiteral("Start"));
    QCOMPARE(w.findChild<QMenu*>(QStringLiteral("m2"))->title(), QStringLiteral("Settings"));
    QCOMPARE(undo->text(), QStringLiteral("Undo: Cell count"));

    chooseLanguage(f, QStringLiteral("actionLanguageJapanese"));
    QCOMPARE(windowTexts(w), japanese);
}

QTEST_MAIN(TestLanguageMainWindow)
#include "test_language_mainwindow.moc"
