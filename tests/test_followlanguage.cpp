// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts made from the program's state, not kept as shown: the undo and redo items and the
// recent animations' names are in the language of the moment, changed at once.
#include "animation/animationstate.h"
#include "transactions/history.h"
#include "transactions/recentlist.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

using namespace pp;

namespace {

// A language of the test's own: "context|source" to its text; anything else it leaves to the
// translators installed before it.
class Dictionary : public QTranslator {
public:
    explicit Dictionary(QHash<QString, QString> texts) : texts_(std::move(texts)) {}
    ~Dictionary() override { QCoreApplication::removeTranslator(this); }

    void install() { QVERIFY(QCoreApplication::installTranslator(this)); }
    void remove() { QVERIFY(QCoreApplication::removeTranslator(this)); }

    bool isEmpty() const override { return false; }
    // The toolkit puts the number in for %n.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return texts_.value(QLatin1String(context) + u'|' + QString::fromUtf8(source));
    }

private:
    QHash<QString, QString> texts_;
};

}  // namespace

class TestFollowLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void historyItemsFollowTheLanguage();
    void recentNamesFollowTheLanguage();
};

// A step named by its untranslated text is named again in the new language; one named by a text
// keeps it. The items' captions change with no step done or undone.
void TestFollowLanguage::historyItemsFollowTheLanguage() {
    QVERIFY(StepName().isEmpty());
    QVERIFY(!StepName("pp::TestFollowLanguage", "Thin out").isEmpty());
    AnimationState state;
    History history(state);
    QObject menu;
    QAction* undoItem = history.createUndoItem(&menu);
    QAction* redoItem = history.createRedoItem(&menu);
    AnimationData before = state.snapshot();
    state.choosePresetCount(30);
    history.record(StepName("pp::TestFollowLanguage", "Thin out"), before);
    before = state.snapshot();
    state.chooseRate(24);
    history.record(QStringLiteral("As typed"), before);
    history.undo();
    const QString undoBefore = undoItem->text();
    const QString redoBefore = redoItem->text();
    QVERIFY(undoBefore.contains(QStringLiteral("Thin out")));
    QVERIFY(redoBefore.contains(QStringLiteral("As typed")));

    Dictionary other({{QStringLiteral("pp::History|Undo: %1"), QStringLiteral("<< %1")},
                      {QStringLiteral("pp::History|Undo"), QStringLiteral("<<")},
                      {QStringLiteral("pp::History|Redo: %1"), QStringLiteral(">> %1")},
                      {QStringLiteral("pp::TestFollowLanguage|Thin out"), QStringLiteral("thin")}});
    other.install();
    history.retranslate();  // as the program's change of language does
    QCOMPARE(undoItem->text(), QStringLiteral("<< thin"));
    QCOMPARE(history.undoName(), QStringLiteral("thin"));
    QCOMPARE(redoItem->text(), QStringLiteral(">> As typed"));
    history.undo();
    QCOMPARE(undoItem->text(), QStringLiteral("<<"));
    QVERIFY(!undoItem->isEnabled());
    QCOMPARE(redoItem->text(), QStringLiteral(">> thin"));
    history.redo();

    other.remove();
    history.retranslate();
    QCOMPARE(undoItem->text(), undoBefore);
    QCOMPARE(redoItem->text(), redoBefore);
}

// The list keeps the kind and the files; the name is made when the menu shows it.
void TestFollowLanguage::recentNamesFollowTheLanguage() {
    QStringList pictures;
    for (int i = 1; i <= 13; ++i) {
        pictures << QStringLiteral("/animations/bird/bird%1.bmp").arg(i);
    }
    const RecentEntry entry{RecentEntry::Kind::Pictures, pictures};
    const QString before = entry.name();
    QVERIFY(before.startsWith(QStringLiteral("bird (13")));

    Dictionary other(
        {{QStringLiteral("pp::RecentList|%1 (%n picture(s))"), QStringLiteral("%1 — %n")}});
    other.install();
    QCOMPARE(entry.name(), QStringLiteral("bird — 13"));
    other.remove();
    QCOMPARE(entry.name(), before);
}

QTEST_MAIN(TestFollowLanguage)
#include "test_followlanguage.moc"
