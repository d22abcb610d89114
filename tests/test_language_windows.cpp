// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "platform/language.h"
#include "tests/support/testenv.h"
#include "transactions/languages.h"
#include "windows/animationsaver.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace pp;

namespace {

// Kana, kanji, the CJK punctuation and the full-width forms: what no English text holds. The
// arrows and signs both languages use are not among them.
bool isJapanese(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF) ||
           (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasJapanese(const QString& text) {
    return std::any_of(text.begin(), text.end(), isJapanese);
}

// Every text the window shows or gives the accessibility tree, each after the name of the
// control that holds it.
QStringList shownTexts(const QWidget* window) {
    QStringList texts{QStringLiteral("title: ") + window->windowTitle()};
    const auto add = [&texts](const QWidget* widget, const char* what, const QString& text) {
        if (!text.isEmpty()) {
            texts << widget->objectName() + u' ' + QLatin1String(what) + QStringLiteral(": ") +
                         text;
        }
    };
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(widget, "text", label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(widget, "text", button->text());
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            add(widget, "placeholder", edit->placeholderText());
        }
        add(widget, "tool tip", widget->toolTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
    }
    return texts;
}

void chooseLanguage(test::AppFixture& fx, LanguageChoice choice) {
    fx.app->context().languages.setChoice(choice);
    // The toolkit posts the change to every window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

class TestLanguageWindows : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void windowFollowsTheLanguage_data();
    void windowFollowsTheLanguage();
    void saveProgressFollowsTheLanguage();
};

void TestLanguageWindows::windowFollowsTheLanguage_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("shown");
    for (int i = 2; i <= 8; ++i) {
        const QString form = QStringLiteral("Form%1").arg(i);
        QTest::newRow(qPrintable(form)) << form << true;
    }
    // A hidden window keeps its controls, and they follow too.
    QTest::newRow("Form3 hidden") << QStringLiteral("Form3") << false;
    QTest::newRow("Form6 hidden") << QStringLiteral("Form6") << false;
}

// Switched to English, no text of the window is Japanese; switched back, every text and the
// font are exactly what they were.
void TestLanguageWindows::windowFollowsTheLanguage() {
    QFETCH(QString, form);
    QFETCH(bool, shown);
    test::AppFixture fx;
    QWidget* window = test::openWindow(*fx.app, form);
    QVERIFY(window);
    if (shown) {
        window->show();
    }
    const QStringList japanese = shownTexts(window);
    const QFont font = window->font();
    QVERIFY2(hasJapanese(japanese.join(u'\n')), qPrintable(japanese.join(u'\n')));

    chooseLanguage(fx, LanguageChoice::English);
    const QStringList english = shownTexts(window);
    QCOMPARE(english.size(), japanese.size());
    for (const QString& text : english) {
        QVERIFY2(!hasJapanese(text), qPrintable(text));
    }
    QCOMPARE(window->isVisible(), shown);

    chooseLanguage(fx, LanguageChoice::Japanese);
    QCOMPARE(shownTexts(window), japanese);
    QCOMPARE(window->font(), font);
}

// The progress dialog of a save is made before it shows and blocks the menus: a switch meanwhile
// reaches it too.
void TestLanguageWindows::saveProgressFollowsTheLanguage() {
    test::AppFixture fx;
    AnimationState& state = fx.state();
    state.chooseCustomCount(2);
    for (int i = 0; i < 2; ++i) {
        const QString path = test::writePicture(fx.cwd.file(QStringLiteral("c%1.bmp").arg(i)),
                                                i == 0 ? Qt::red : Qt::blue);
        state.setPicture(i, fx.platform.loadPicture(path, state.pictureTarget()).take(), path);
    }
    state.setLoadedCount(2);
    const QString file = fx.cwd.file(QStringLiteral("anime.gif"));
    fx.platform.answerSaveDialog = [file](const SaveFileRequest&) {
        return SaveFileAnswer{file, {}};
    };
    auto* saver = fx.mainWindow().findChild<AnimationSaver*>();
    QVERIFY(saver);
    QSignalSpy ended(saver, &AnimationSaver::finished);
    test::chooseMenu(fx, QStringLiteral("m34"));
    QVERIFY(saver->isSaving());
    // Its end waits for the event loop, which only the language's events are let through to.
    auto* progress = fx.mainWindow().findChild<QProgressDialog*>(QStringLiteral("exportProgress"));
    QVERIFY(progress);
    const auto texts = [progress] {
        auto* cancel = progress->findChild<QPushButton*>();
        return QStringList{progress->windowTitle(), progress->labelText(),
                           cancel ? cancel->text() : QString()};
    };
    const QStringList japanese = texts();
    QVERIFY2(hasJapanese(japanese.join(u'\n')), qPrintable(japanese.join(u'\n')));

    chooseLanguage(fx, LanguageChoice::English);
    const QStringList english = texts();
    QVERIFY2(!hasJapanese(english.join(u'\n')), qPrintable(english.join(u'\n')));
    QVERIFY(!english.contains(QString()));

    chooseLanguage(fx, LanguageChoice::Japanese);
    QCOMPARE(texts(), japanese);
    QVERIFY(ended.wait(30000));
}

QTEST_MAIN(TestLanguageWindows)
#include "test_language_windows.moc"
