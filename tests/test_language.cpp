// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The interface's language: the desktop's by default, the user's choice when made, and the same
// files written in either. The suite runs under LANG=C, ja_JP.UTF-8 and en_US.UTF-8.
#include "platform/language.h"
#include "platform/qt/qtplatform.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "transactions/languages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace pp;
using pp::test::AppFixture;

namespace {

bool hasJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF01}-\\x{FF9F}]"));
    return text.contains(japanese);
}

// The language this run's desktop asks for, as the suite was started (see tests/CMakeLists.txt).
Language desktopLanguage() {
    return qEnvironmentVariable("LANG").startsWith(u"en") ? Language::English : Language::Japanese;
}

// The texts a user sees in a window and its controls.
QStringList shownTexts(const QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << edit->placeholderText();
        }
        texts << widget->toolTip() << widget->accessibleName();
    }
    texts.removeAll(QString());
    return texts;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::processEvents();
}

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void languageForDesktop_data();
    void languageForDesktop();
    void startsInTheDesktopsLanguage();
    void choiceRememberedAcrossRuns();
    void refusalMessageInEitherLanguage();
    void menuSwitchRetranslatesOpenWindows();
    void stepNamesFollowTheLanguage();
    void toolkitFileDialogFollows();
    void filesSameInEitherLanguage();
};

void TestLanguage::languageForDesktop_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<int>("expected");
    const int automatic = int(LanguageChoice::Automatic);
    const int ja = int(Language::Japanese);
    const int en = int(Language::English);
    QTest::newRow("C") << automatic << QStringList{"C"} << ja;
    QTest::newRow("no language at all") << automatic << QStringList{} << ja;
    QTest::newRow("ja_JP") << automatic << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << ja;
    QTest::newRow("en_US") << automatic << QStringList{"en-US", "en-Latn-US", "en"} << en;
    QTest::newRow("de_DE") << automatic << QStringList{"de-DE", "de"} << en;
    QTest::newRow("fr then ja: the first the program has")
        << automatic << QStringList{"fr", "fr-FR", "ja", "ja-JP"} << ja;
    QTest::newRow("fr then en") << automatic << QStringList{"fr", "en"} << en;
    QTest::newRow("jav is not Japanese") << automatic << QStringList{"jv", "jav"} << en;
    QTest::newRow("Japanese chosen on an English desktop")
        << int(LanguageChoice::Japanese) << QStringList{"en-US"} << ja;
    QTest::newRow("English chosen in the C locale")
        << int(LanguageChoice::English) << QStringList{"C"} << en;
}

void TestLanguage::languageForDesktop() {
    QFETCH(int, choice);
    QFETCH(QStringList, uiLanguages);
    QFETCH(int, expected);
    QCOMPARE(int(languageFor(LanguageChoice(choice), uiLanguages)), expected);
    // The choice kept in the preferences reads back as it was.
    TestPlatform platform;
    rememberChoice(platform, LanguageChoice(choice));
    QCOMPARE(rememberedChoice(platform), LanguageChoice(choice));
}

// With no choice made, every window speaks the desktop's language from the start: in English
// no text a window shows is Japanese; otherwise the main window's texts are today's.
void TestLanguage::startsInTheDesktopsLanguage() {
    AppFixture fx;
    QCOMPARE(fx.app->languages().choice(), LanguageChoice::Automatic);
    QCOMPARE(fx.app->languages().language(), desktopLanguage());
    const QStringList forms{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6", "Form7", "Form8"};
    for (const QString& form : forms) {
        QWidget* window = test::openWindow(*fx.app, form);
        QVERIFY2(window, qPrintable(form));
        const QStringList texts = shownTexts(window);
        QVERIFY2(!texts.isEmpty(), qPrintable(form));
        if (desktopLanguage() == Language::English) {
            for (const QString& text : texts) {
                QVERIFY2(!hasJapanese(text), qPrintable(form + QStringLiteral(": ") + text));
            }
        }
    }
    auto* start = fx.mainWindow().findChild<QAbstractButton*>(test::names::mainWindow::startButton);
    QVERIFY(start);
    QCOMPARE(start->text(), desktopLanguage() == Language::English ? QStringLiteral("Start")
                                                                   : QStringLiteral("開始"));
}

// The choice outlives the run, and outranks the desktop's language.
void TestLanguage::choiceRememberedAcrossRuns() {
    AppFixture fx;
    const LanguageChoice other =
        desktopLanguage() == Language::English ? LanguageChoice::Japanese : LanguageChoice::English;
    QSignalSpy choices(&fx.app->languages(), &Languages::choiceChanged);
    fx.app->languages().setChoice(other);
    fx.app->languages().setChoice(other);  // no change, no signal
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices[0][0].value<LanguageChoice>(), other);

    // The next run, on the same preferences.
    fx.app.reset();
    fx.app = std::make_unique<ParaparaApp>(fx.platform);
    QCOMPARE(fx.app->languages().choice(), other);
    QCOMPARE(fx.app->languages().language(), languageFor(other, {}));
    // 「自動」 again: the desktop's language, remembered as such.
    fx.app->languages().setChoice(LanguageChoice::Automatic);
    QCOMPARE(fx.app->languages().language(), desktopLanguage());
    fx.app.reset();
    fx.app = std::make_unique<ParaparaApp>(fx.platform);
    QCOMPARE(fx.app->languages().choice(), LanguageChoice::Automatic);
}

// The count dialog's refusal, through the platform's message box, in each language.
void TestLanguage::refusalMessageInEitherLanguage() {
    AppFixture fx;
    for (const LanguageChoice choice : {LanguageChoice::English, LanguageChoice::Japanese}) {
        fx.app->languages().setChoice(choice);
        settle();
        fx.platform.messages.clear();
        test::chooseMenu(fx, QStringLiteral("m212"));
        CellCountDialog* form = fx.app->windows().cellCountDialog.ifExists();
        QVERIFY(form);
        for (int i = 0; i < 5; ++i) {  // 2 + 5 x 100 = 502
            test::clickButton(form, test::names::countDialog::upHundred);
        }
        test::clickButton(form, test::names::countDialog::acceptButton);
        QCOMPARE(fx.platform.messages.size(), 1);
        const auto& message = fx.platform.messages[0];
        if (choice == LanguageChoice::English) {
            QVERIFY2(!hasJapanese(message.text) && !message.text.isEmpty(),
                     qPrintable(message.text));
            QVERIFY2(!hasJapanese(message.title) && !message.title.isEmpty(),
                     qPrintable(message.title));
        } else {
            QCOMPARE(message.text, QStringLiteral("セル枚数は５００枚以下にしてください"));
            QCOMPARE(message.title, QStringLiteral("ちょっと多いですね(^^l"));
        }
        test::clickButton(form, test::names::countDialog::dismissButton);
    }
}

// 「表示」→「言語」 while a secondary window is open and another hidden: both speak the new
// language at once, and the old one again after the way back.
void TestLanguage::menuSwitchRetranslatesOpenWindows() {
    AppFixture fx;
    fx.app->languages().setChoice(LanguageChoice::Japanese);
    settle();
    fx.app->windows().favourites.show();
    QWidget* favourites = test::openWindow(*fx.app, QStringLiteral("Form6"));
    QWidget* hidden = test::openWindow(*fx.app, QStringLiteral("Form8"));
    hidden->hide();
    QVERIFY(favourites->isVisible());
    const QStringList japanese = shownTexts(favourites) + shownTexts(hidden);

    test::chooseMenu(fx, QStringLiteral("actionLanguageEnglish"));
    settle();
    for (const QString& text : shownTexts(favourites) + shownTexts(hidden)) {
        QVERIFY2(!hasJapanese(text), qPrintable(text));
    }
    QCOMPARE(favourites->windowTitle(), QStringLiteral("Favourite cells"));

    test::chooseMenu(fx, QStringLiteral("actionLanguageJapanese"));
    settle();
    QCOMPARE(shownTexts(favourites) + shownTexts(hidden), japanese);
    QCOMPARE(fx.app->languages().choice(), LanguageChoice::Japanese);
}

// A step recorded by a secondary window is named again in the new language: its undo item
// never mixes the two.
void TestLanguage::stepNamesFollowTheLanguage() {
    AppFixture fx;
    fx.app->languages().setChoice(LanguageChoice::Japanese);
    settle();
    // A sample loaded, then a count chosen in the count dialog.
    QWidget* samples = test::openWindow(*fx.app, QStringLiteral("Form5"));
    test::clickButton(samples, test::names::sampleDialog::birdOption);
    test::clickButton(samples, test::names::sampleDialog::loadButton);
    test::chooseMenu(fx, QStringLiteral("m212"));
    CellCountDialog* form = fx.app->windows().cellCountDialog.ifExists();
    QVERIFY(form);
    test::clickButton(form, test::names::countDialog::upOne);
    test::clickButton(form, test::names::countDialog::acceptButton);
    auto* undo = fx.mainWindow().findChild<QAction*>(QStringLiteral("actionUndo"));
    QVERIFY(undo);
    const QString japanese = undo->text();
    QCOMPARE(japanese, QStringLiteral("元に戻す：セル枚数"));

    fx.app->languages().setChoice(LanguageChoice::English);
    settle();
    QVERIFY2(!hasJapanese(undo->text()) && undo->text() != japanese, qPrintable(undo->text()));
    undo->trigger();  // back to the sample's step
    QVERIFY2(!hasJapanese(undo->text()), qPrintable(undo->text()));
    fx.app->languages().setChoice(LanguageChoice::Japanese);
    settle();
    QCOMPARE(undo->text(), QStringLiteral("元に戻す：サンプルアニメのロード"));
}

// The toolkit's own dialogs follow the language through Qt's translations.
void TestLanguage::toolkitFileDialogFollows() {
    AppFixture fx;
    QtPlatform platform;
    for (const LanguageChoice choice : {LanguageChoice::English, LanguageChoice::Japanese}) {
        fx.app->languages().setChoice(choice);
        settle();
        QStringList texts;
        QTimer::singleShot(0, &fx.mainWindow(), [&texts] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                texts = shownTexts(dialog);
                dialog->reject();
            }
        });
        (void)platform.chooseOpenFiles({QStringLiteral("Open"), QDir::currentPath(), {}});
        QVERIFY2(!texts.isEmpty(), "no file dialog was shown");
        const bool japanese = std::any_of(texts.begin(), texts.end(),
                                          [](const QString& t) { return hasJapanese(t); });
        QVERIFY2(japanese == (choice == LanguageChoice::Japanese), qPrintable(texts.join(u'|')));
    }
}

// The favourites list and a package are the same bytes whichever language wrote them.
void TestLanguage::filesSameInEitherLanguage() {
    QByteArray lists[2];
    QByteArray packageLists[2];
    int run = 0;
    for (const LanguageChoice choice : {LanguageChoice::English, LanguageChoice::Japanese}) {
        AppFixture fx;
        fx.app->languages().setChoice(choice);
        settle();
        // Three pictures as cells, one with a Japanese name, registered as favourites and
        // converted into a package.
        const QStringList names{QStringLiteral("a.bmp"), QStringLiteral("鳥.bmp"),
                                QStringLiteral("c.bmp")};
        fx.state().chooseCustomCount(int(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            const QString path =
                test::writePicture(fx.cwd.file(QStringLiteral("src/") + names[i]), Qt::red);
            fx.state().setCell(i, QDir::toNativeSeparators(path), names[i]);
        }
        QWidget* favourites = test::openWindow(*fx.app, QStringLiteral("Form6"));
        test::clickButton(favourites, test::names::favourites::registerButton);
        // Each run has its own folder: the same name in both.
        lists[run] = test::readBytes(fx.cwd.file(QStringLiteral("my_anime")))
                         .replace(fx.cwd.path().toLocal8Bit(), "<folder>");

        QWidget* convert = test::openWindow(*fx.app, QStringLiteral("Form7"));
        auto* name = convert->findChild<QLineEdit*>(test::names::packageExport::nameEdit);
        QVERIFY(name);
        name->setText(QStringLiteral("pkg"));
        test::clickButton(convert, test::names::packageExport::startButton);
        packageLists[run] = test::readBytes(fx.cwd.file(QStringLiteral("pkg.kfm")));
        ++run;
    }
    QVERIFY(lists[0] != "<missing>" && !lists[0].isEmpty());
    QCOMPARE(lists[0], lists[1]);
    QVERIFY(packageLists[0] != "<missing>" && !packageLists[0].isEmpty());
    QCOMPARE(packageLists[0], packageLists[1]);
}

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
