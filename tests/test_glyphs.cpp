// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the program shows can be drawn with the fonts installed on this machine: no
// character of a caption, label, button, menu item or list entry falls back to an empty box.
// Qt draws a character with the widget's font or, when that font lacks it, with the first
// installed font that has it; so a character counts as drawable when Qt's own text layout
// finds a real glyph for it in any font. A machine without a Japanese font fails here.
#include "tests/support/testenv.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolTip>

using namespace pp;
using namespace pp::test;

namespace {

struct ShownText {
    QString where;
    QString text;
    QFont font;
};

QString nameOf(const QObject* object) {
    const QString name = object->objectName();
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object->metaObject()->className()),
             name.isEmpty() ? QStringLiteral("(unnamed)") : name);
}

// The texts a window shows, each with the font it is drawn in.
QList<ShownText> shownTexts(QWidget* window) {
    QList<ShownText> texts;
    auto add = [&texts](const QObject* owner, const QString& text, const QFont& font) {
        if (!text.isEmpty()) {
            texts.append({nameOf(owner), text, font});
        }
    };
    // The window manager draws the caption; it uses the desktop's fonts, which are the same
    // fontconfig fonts Qt uses, so the application font stands for them here.
    add(window, window->windowTitle(), QApplication::font());

    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        const QFont font = w->font();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const bool rich =
                label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            add(w,
                rich ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text(),
                font);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(w, button->text(), font);
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            add(w, box->title(), font);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            add(w, edit->text(), font);
            add(w, edit->placeholderText(), font);
        } else if (auto* textEdit = qobject_cast<QTextEdit*>(w)) {
            add(w, textEdit->toPlainText(), font);
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
            add(w, plain->toPlainText(), font);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i) {
                add(w, combo->itemText(i), font);
            }
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i) {
                add(w, list->item(i)->text(), list->item(i)->font());
            }
        }
        if (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w)) {
            const QList<QAction*> actions = w->actions();
            for (const QAction* action : actions) {
                add(action, action->text(), font);
            }
        }
        add(w, w->toolTip(), QToolTip::font());
    }
    return texts;
}

// The characters of a text for which no installed font gives Qt a glyph.
QString undrawable(const QString& text, const QFont& font) {
    QString missing;
    QSet<char32_t> seen;
    const QList<uint> characters = text.toUcs4();
    for (const uint c : characters) {
        const auto ucs4 = char32_t(c);
        if (QChar::category(ucs4) == QChar::Other_Control || seen.contains(ucs4)) {
            continue;
        }
        seen.insert(ucs4);
        QTextLayout layout(QString::fromUcs4(&ucs4, 1), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        bool drawn = false;
        bool boxed = false;
        const QList<QGlyphRun> runs = layout.glyphRuns();
        for (const QGlyphRun& run : runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            for (const quint32 glyph : glyphs) {
                // Glyph 0 is a font's "missing character" box.
                (glyph == 0 ? boxed : drawn) = true;
            }
        }
        if (!drawn || boxed) {
            missing += QString::fromUcs4(&ucs4, 1);
        }
    }
    return missing;
}

}  // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void detectsUndrawableCharacters_data();
    void detectsUndrawableCharacters();
    void everyTextOfEveryWindowIsDrawable_data();
    void everyTextOfEveryWindowIsDrawable();
};

void TestGlyphs::detectsUndrawableCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("missing");
    // Characters no font has: not assigned, and a noncharacter.
    QTest::newRow("unassigned") << QStringLiteral("a\u0378b") << QStringLiteral("\u0378");
    QTest::newRow("noncharacter") << QStringLiteral("\uFDD0") << QStringLiteral("\uFDD0");
    QTest::newRow("latin") << QStringLiteral("Abc 123") << QString();
}

// The check itself must see a missing glyph, or it proves nothing about the windows.
void TestGlyphs::detectsUndrawableCharacters() {
    QFETCH(QString, text);
    QFETCH(QString, missing);
    QCOMPARE(undrawable(text, QApplication::font()), missing);
}

void TestGlyphs::everyTextOfEveryWindowIsDrawable_data() {
    QTest::addColumn<int>("form");
    for (int n = 1; n <= 8; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(n))) << n;
    }
}

void TestGlyphs::everyTextOfEveryWindowIsDrawable() {
    QFETCH(int, form);
    AppFixture f;
    QWidget* window = openWindow(*f.app, QStringLiteral("Form%1").arg(form));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QList<ShownText> texts = shownTexts(window);
    QVERIFY2(!texts.isEmpty(), "no text found in the window");
    qInfo("%s: %d texts", qPrintable(window->objectName()), int(texts.size()));
    QStringList problems;
    for (const ShownText& t : texts) {
        const QString missing = undrawable(t.text, t.font);
        if (!missing.isEmpty()) {
            QStringList codes;
            for (const uint c : missing.toUcs4()) {
                codes << QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
            }
            problems << QStringLiteral("%1: no installed font has a glyph for %2 (%3) in \"%4\"")
                            .arg(t.where, missing, codes.join(u' '), t.text);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestGlyphs)
#include "test_glyphs.moc"
