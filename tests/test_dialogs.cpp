// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell count dialog, the sample animations and the how-to window, driven as a user does.

#include "platform/qt/qtplatform.h"
#include "tests/support/objectnames.h"
#include "tests/support/testenv.h"
#include "windows/cellcountdialog.h"
#include "windows/dialogcontrols.h"
#include "windows/howtowindow.h"
#include "windows/mainwindow.h"
#include "windows/sampledialog.h"
#include "windows/secondarywindows.h"
#include "windows/twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <QTimer>

using namespace pp;
namespace names = pp::test::names;
using pp::test::AppFixture;

namespace {

QString countDisplay(AppFixture& f) {
    // The count as the main window shows it to the user, read from its label.
    return f.mainWindow().findChild<QLabel*>(names::mainWindow::countLabel)->text();
}

template <class T>
T* child(QWidget* window, const QString& name) {
    T* widget = window->findChild<T*>(name);
    // A missing child is logged with both names and null is returned. The caller's QVERIFY or
    // dereference then fails at that point.
    if (!widget) {
        qWarning("no %s in %s", qPrintable(name), qPrintable(window->objectName()));
    }
    return widget;
}

// Closes a window with its close box and lets the discarded controls go.
void closeBox(QWidget* window) {
    window->close();
    // Delivering deferred deletes now destroys the closed window's controls, so
    // windows().X.exists() is false straight after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString label1(CellCountDialog* form) {
    // The number the count dialog currently shows.
    return child<QLabel>(form, names::countDialog::numberLabel)->text();
}

// The picture the program loads for a bundled file, decoded afresh.
QImage bundled(AppFixture& f, const QString& file) {
    // The picture is loaded through the platform at the state's picture target, separately from
    // the app's own load, so frames can be compared against it.
    return f.platform.loadPicture(f.platform.dataFile(file), f.state().pictureTarget()).take();
}

// The desktop the paint programs come from: data and configuration folders of the test's own,
// where GIO reads the .desktop files of the programs for PNG pictures. glib learns where those
// folders are once, at its first use, and lists the entries there once, so the desktop is made
// before anything starts (TestDialogs::initMain) and a test changes what the entries say, never
// which entries there are. Each entry starts a script that does nothing.
class TestDesktop {
public:
    // The user's default for PNG pictures, then the others in the order the desktop's index
    // lists them, the default last.
    static inline const QString defaultId = QStringLiteral("parapara-default");
    static inline const QString firstId = QStringLiteral("parapara-first");
    static inline const QString secondId = QStringLiteral("parapara-second");

    // Builds the whole desktop once: three runnable scripts, their entries, the PNG index and the
    // user's default.
    TestDesktop() {
        QByteArray listed;
        // The loop order sets the index order: first, second, then the default last.
        for (const QString& id : {firstId, secondId, defaultId}) {
            // Each script only exits, so starting an entry for real would have no effect.
            test::writeBytes(executable(id), "#!/bin/sh\nexit 0\n");
            QFile::setPermissions(executable(id),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            describe(id, QStringLiteral("Graphics;Viewer;"));
            // Accumulates "id.desktop;" for each program, in loop order, for the image/png line
            // below.
            listed += id.toUtf8() + ".desktop;";
        }
        // What update-desktop-database writes as programs are installed, and the user's choice.
        test::writeBytes(dir_.filePath(QStringLiteral("data/applications/mimeinfo.cache")),
                         "[MIME Cache]\nimage/png=" + listed + '\n');
        // Makes the default program the user's choice for image/png.
        test::writeBytes(dir_.filePath(QStringLiteral("config/mimeapps.list")),
                         "[Default Applications]\nimage/png=" + defaultId.toUtf8() + ".desktop;\n");
        // An empty folder for the system-wide search paths below.
        QDir().mkpath(dir_.filePath(QStringLiteral("none")));
        // Only these folders: the machine's own programs and choices stay out.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir_.filePath(QStringLiteral("none"))));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath(QStringLiteral("none"))));
    }

    // Writes the entry of program `id` anew with these menu categories ("Graphics;Viewer;").
    void describe(const QString& id, const QString& categories) {
        // Rewrites the whole entry file. The Exec line runs the script with the picture as %f, and
        // only Categories varies between calls.
        test::writeBytes(dir_.filePath(QStringLiteral("data/applications/%1.desktop").arg(id)),
                         QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\n"
                                        "Exec=%2 %f\nMimeType=image/png;\nCategories=%3\n")
                             .arg(id, executable(id), categories)
                             .toUtf8());
    }

    QString executable(const QString& id) const {
        // The script path for an id, under "bin/" in the temporary folder.
        return dir_.filePath(QStringLiteral("bin/") + id);
    }

private:
    // Holds every file above and is removed when the desktop is destroyed at program exit.
    QTemporaryDir dir_;
};

TestDesktop& testDesktop() {
    // Made on first call and kept until exit. initMain makes the first call, so the environment is
    // set before the application object exists.
    static TestDesktop desktop;
    return desktop;
}

// Menu categories as desktop entries give them: a picture viewer's, a program in the Graphics
// menu alone (as ImageMagick's display is), a paint program's.
const QString kViewer = QStringLiteral("Graphics;2DGraphics;RasterGraphics;Viewer;");
// The data rows expect viewer entries, entries in the Graphics menu alone, and plain
// "Graphics;Viewer;" to be passed over, and painter entries to be started.
const QString kGraphicsOnly = QStringLiteral("Graphics;");
const QString kPainter = QStringLiteral("Graphics;2DGraphics;RasterGraphics;");

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

public:
    // Before the application object, so that glib finds the test's desktop at its first use.
    static void initMain() { testDesktop(); }

private Q_SLOTS:
    void colourFromDesign();

    // Cell count dialog
    void countDesign();
    void countRange_data();
    void countRange();
    void acceptedCountMarksCustom();
    void cancelKeepsNumberCloseBoxResets();

    // Sample animations
    void sampleDesign();
    void sample1();
    void sample2();
    void sample2SetsOpenDialog();
    void nothingToLoad_data();
    void nothingToLoad();
    void missingPicture_data();
    void missingPicture();
    void missingDataFolder();
    void choiceOutlivesCloseBox();
    void cancelKeepsChoice();

    // How-to window
    void howToDesign();
    void howToPosition();
    void paintProgram_data();
    void paintProgram();
    void paintProgramsInOrder();
    void paintProgramFromTheDesktop_data();
    void paintProgramFromTheDesktop();
    void paintProgramFoundOnThePathAndStarted();
};

void TestDialogs::colourFromDesign() {
    // The colour is read little-end first: 0x00C0E0FF gives red 0xFF, green 0xE0 and blue 0xC0.
    QCOMPARE(bgrColour(0x00C0E0FF), QColor(0xFF, 0xE0, 0xC0));
    QCOMPARE(bgrColour(0x00C0FFC0), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(bgrColour(0x00C0FFFF), QColor(0xFF, 0xFF, 0xC0));
}

// ---- Cell count dialog ---------------------------------------------------------------------

void TestDialogs::countDesign() {
    AppFixture f;
    test::chooseMenu(f, "m212");
    CellCountDialog* form = f.app->windows().cellCountDialog.ifExists();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("セル枚数の設定"));
    // A fixed size: the minimum and maximum match.
    QCOMPARE(form->size(), twipsSize(3510, 1905));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(label1(form), QStringLiteral("2"));
    QCOMPARE(child<QLabel>(form, names::countDialog::question)->text(),
             QStringLiteral("セル枚数は？"));
    // The question's background equals bgrColour(0x00C0E0FF) from the check above.
    QCOMPARE(child<QLabel>(form, names::countDialog::question)->palette().color(QPalette::Window),
             QColor(0xFF, 0xE0, 0xC0));

    // Command1 to Command8 in order.
    const QStringList captions = QStringLiteral("↑ ↓ 決定 ↑↑ ↓↓ ↑↑↑ ↓↓↓ やめる").split(u' ');
    QWidget* previous = nullptr;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = child<QPushButton>(form, QStringLiteral("Command%1").arg(i + 1));
        QVERIFY(button);
        QCOMPARE(button->text(), captions[i]);
        // No button is default or auto-default, so Enter does not press one on its own.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        // Tab order follows the numbers of the buttons.
        if (previous) {
            // Walks the focus chain past any widgets that are not buttons, to the next button,
            // which must be the next in the numbering.
            QWidget* next = previous->nextInFocusChain();
            while (next && !qobject_cast<QPushButton*>(next)) {
                next = next->nextInFocusChain();
            }
            QCOMPARE(next, button);
        }
        previous = button;
    }
    // Focus starts on the single up button.
    QCOMPARE(form->focusWidget(), child<QPushButton>(form, names::countDialog::upOne));
}

void TestDialogs::countRange_data() {
    QTest::addColumn<QString>("clicks");  // digits: the number of the button clicked
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("messageText");
    QTest::addColumn<QString>("messageTitle");

    const QString tooMany = QStringLiteral("セル枚数は５００枚以下にしてください");
    const QString tooManyTitle = QStringLiteral("ちょっと多いですね(^^l");
    const QString tooFew = QStringLiteral("セル枚数は２枚以上にしてください");
    const QString tooFewTitle = QStringLiteral("枚数エラー");
    // 2 + 4 x 100 + 9 x 10 + 8 x 1 = 500
    const QString to500 = QStringLiteral("6666") + QString(9, u'4') + QString(8, u'1');

    // The clicks column holds digits naming Command buttons: 1 adds 1, 2 subtracts 1, 4 adds 10, 5
    // subtracts 10, 6 adds 100 and 7 subtracts 100, from a start of 2. For "-98", button 7 gives 2
    // - 100.
    QTest::newRow("2 as opened") << QString() << "2" << QString() << QString();
    QTest::newRow("1") << "2"
                       << "1" << tooFew << tooFewTitle;
    QTest::newRow("-98") << "7"
                         << "-98" << tooFew << tooFewTitle;
    QTest::newRow("-8 down by ten") << "5"
                                    << "-8" << tooFew << tooFewTitle;
    QTest::newRow("500") << to500 << "500" << QString() << QString();
    QTest::newRow("501") << to500 + u'1' << "501" << tooMany << tooManyTitle;
    // 2 + 5 x 100 = 502; the display passes 500 freely while clicking.
    QTest::newRow("502") << "66666"
                         << "502" << tooMany << tooManyTitle;
    // 2 + 500 - 500 - 1 = 1: going over the bound and back is not remembered; only the number at
    // 「決定」 counts.
    QTest::newRow("up and down to 1") << "66666777772"
                                      << "1" << tooFew << tooFewTitle;
    QTest::newRow("12") << "4"
                        << "12" << QString() << QString();
}

void TestDialogs::countRange() {
    QFETCH(QString, clicks);
    QFETCH(QString, shown);
    QFETCH(QString, messageText);
    QFETCH(QString, messageTitle);

    AppFixture f;
    test::chooseMenu(f, "m212");
    CellCountDialog* form = f.app->windows().cellCountDialog.ifExists();
    QVERIFY(form);
    for (QChar digit : clicks) {
        test::clickButton(form, QStringLiteral("Command") + digit);
    }
    QCOMPARE(label1(form), shown);  // no bound until 「決定」
    test::clickButton(form, names::countDialog::acceptButton);

    // A refused number stays on display for the user to correct.
    QCOMPARE(label1(form), shown);
    if (messageText.isEmpty()) {
        QVERIFY(f.platform.messages.isEmpty());
        // Accepting sets the count, the main window's display and the custom menu mark, and hides
        // the dialog.
        QCOMPARE(f.state().cellCount(), shown.toInt());
        QCOMPARE(countDisplay(f), shown);
        QVERIFY(test::menuChecked(f, "m212"));
        QVERIFY(!form->isVisible());
    } else {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].text, messageText);
        QCOMPARE(f.platform.messages[0].title, messageTitle);
        // Refused: the fixture's starting count of 5 and its preset mark stay, m212 stays
        // unmarked, and the dialog stays open.
        QCOMPARE(f.state().cellCount(), 5);
        QCOMPARE(countDisplay(f), QStringLiteral("5"));
        QVERIFY(test::menuChecked(f, "m211(5)"));
        QVERIFY(!test::menuChecked(f, "m212"));
        QVERIFY(form->isVisible());
    }
}

void TestDialogs::acceptedCountMarksCustom() {
    AppFixture f;
    test::chooseMenu(f, "m221(5)");
    test::chooseMenu(f, "m211(30)");
    // pickPos and loadedCount are made non-zero, so the check below shows that accepting leaves
    // them alone.
    f.state().setPickPos(3);
    f.state().setLoadedCount(4);
    test::chooseMenu(f, "m212");
    CellCountDialog* form = f.app->windows().cellCountDialog.ifExists();
    // 2 + 10 - 1 - 1 = 10: a preset value, still marked as chosen in the dialog.
    for (const QString& button :
         {names::countDialog::upTen, names::countDialog::downOne, names::countDialog::downOne}) {
        test::clickButton(form, button);
    }
    QCOMPARE(label1(form), QStringLiteral("10"));
    test::clickButton(form, names::countDialog::acceptButton);

    const AnimationData& d = f.state().data();
    QCOMPARE(d.cellCount, 10);
    QCOMPARE(countDisplay(f), QStringLiteral("10"));
    QVERIFY(test::menuChecked(f, "m212"));
    // Even though 10 matches a preset, the presets stay unmarked, because the number came from the
    // dialog.
    for (const char* preset : {"m211(5)", "m211(10)", "m211(30)", "m211(50)"}) {
        QVERIFY2(!test::menuChecked(f, preset), preset);
    }
    // Nothing else moves.
    QCOMPARE(d.pickPos, 3);
    QCOMPARE(d.loadedCount, 4);
    // Rate 5 from m221(5) goes with an interval of 200.
    QCOMPARE(d.frameRate, 5);
    QCOMPARE(d.timerInterval, 200);
    QVERIFY(test::menuChecked(f, "m221(5)"));
    QVERIFY(!form->isVisible());
    // The hidden dialog keeps showing the accepted number.
    QCOMPARE(label1(form), QStringLiteral("10"));

    // The next opening shows the accepted number.
    test::chooseMenu(f, "m212");
    // Opened again through the menu, the same object is returned, not a new one.
    QCOMPARE(f.app->windows().cellCountDialog.ifExists(), form);
    QCOMPARE(label1(form), QStringLiteral("10"));
}

void TestDialogs::cancelKeepsNumberCloseBoxResets() {
    AppFixture f;
    test::chooseMenu(f, "m211(50)");
    test::chooseMenu(f, "m212");
    CellCountDialog* form = f.app->windows().cellCountDialog.ifExists();
    // 2 + 100 + 1 = 103 on display, never accepted.
    test::clickButton(form, names::countDialog::upHundred);
    test::clickButton(form, names::countDialog::upOne);
    test::clickButton(form, names::countDialog::dismissButton);
    QVERIFY(!form->isVisible());
    // 「やめる」 hides the dialog without applying the number.
    QCOMPARE(f.state().cellCount(), 50);
    QVERIFY(test::menuChecked(f, "m211(50)"));
    QVERIFY(!test::menuChecked(f, "m212"));

    test::chooseMenu(f, "m212");
    QCOMPARE(f.app->windows().cellCountDialog.ifExists(), form);
    QVERIFY(form->isVisible());
    // The hidden dialog kept 103.
    QCOMPARE(label1(form), QStringLiteral("103"));

    closeBox(form);
    // The close box destroys the dialog, so the next opening builds a new one.
    QVERIFY(!f.app->windows().cellCountDialog.exists());
    QCOMPARE(f.state().cellCount(), 50);
    QCOMPARE(countDisplay(f), QStringLiteral("50"));
    QVERIFY(test::menuChecked(f, "m211(50)"));
    QVERIFY(f.platform.messages.isEmpty());

    test::chooseMenu(f, "m212");
    form = f.app->windows().cellCountDialog.ifExists();
    QVERIFY(form && form->isVisible());
    // A new dialog starts at 2, whatever the count is.
    QCOMPARE(label1(form), QStringLiteral("2"));
}

// ---- Sample animations ---------------------------------------------------------------------

void TestDialogs::sampleDesign() {
    AppFixture f;
    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("サンプルアニメのロード"));
    QCOMPARE(form->size(), twipsSize(2970, 2310));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // Each caption joins the sample name and its title with an ideographic space (U+3000).
    const QStringList captions = {QStringLiteral("サンプル１\u3000転がる顔"),
                                  QStringLiteral("サンプル２\u3000鳥"),
                                  QStringLiteral("サンプル３")};
    for (int i = 0; i < 3; ++i) {
        auto* option = child<QRadioButton>(form, QStringLiteral("Option(%1)").arg(i));
        QVERIFY(option);
        QCOMPARE(option->text(), captions[i]);
        QVERIFY(!option->isChecked());
    }
    QCOMPARE(child<QPushButton>(form, names::sampleDialog::loadButton)->text(),
             QStringLiteral("決定"));
    QCOMPARE(child<QPushButton>(form, names::sampleDialog::dismissButton)->text(),
             QStringLiteral("やめる"));
    // No sample is chosen before the first click.
    QCOMPARE(f.app->context().vars.chosenSample, 0);

    // One group: choosing one clears the others.
    test::clickButton(form, names::sampleDialog::faceOption);
    // The radio buttons form one group, and a click records its sample number in the context
    // variables at once.
    test::clickButton(form, names::sampleDialog::thirdOption);
    QVERIFY(!child<QRadioButton>(form, names::sampleDialog::faceOption)->isChecked());
    QCOMPARE(f.app->context().vars.chosenSample, 3);
}

void TestDialogs::sample1() {
    AppFixture f;
    test::chooseMenu(f, "m221(24)");
    test::chooseMenu(f, "m212");
    test::clickButton(f.app->windows().cellCountDialog.ifExists(),
                      names::countDialog::acceptButton);  // count 2, 「自分で決める」
    // Frame 5 lies past sample 1's five frames, so it must survive the load unchanged.
    const QImage before5 = f.state().data().frames.at(5).picture;

    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::faceOption);
    QCOMPARE(f.app->context().vars.chosenSample, 1);
    test::clickButton(form, names::sampleDialog::loadButton);

    QVERIFY(f.platform.messages.isEmpty());
    const AnimationData& d = f.state().data();
    QCOMPARE(d.cellCount, 5);
    QCOMPARE(countDisplay(f), QStringLiteral("5"));
    QVERIFY(test::menuChecked(f, "m211(5)"));
    QVERIFY(!test::menuChecked(f, "m212"));
    for (int i = 0; i < 5; ++i) {
        const QImage expected = bundled(f, QStringLiteral("sample1/kao%1.bmp").arg(i + 1));
        QVERIFY(!expected.isNull());
        QCOMPARE(d.frames.at(std::size_t(i)).picture, expected);
        // Each frame's source is the platform's resolved path of the bundled file, and it must be
        // absolute.
        QCOMPARE(d.frames.at(std::size_t(i)).source,
                 f.platform.resolvePath(
                     f.platform.dataFile(QStringLiteral("sample1/kao%1.bmp").arg(i + 1))));
        QVERIFY(QFileInfo(d.frames.at(std::size_t(i)).source).isAbsolute());
    }
    QVERIFY(d.frames.at(0).picture != d.frames.at(1).picture);
    QCOMPARE(d.frames.at(5).picture, before5);
    // The rate stays as chosen last.
    QCOMPARE(d.timerInterval, 42);
    QCOMPARE(d.frameRate, 24);
    QVERIFY(test::menuChecked(f, "m221(24)"));
    QVERIFY(d.frames.at(0).cellPath.isEmpty());
    QVERIFY(!form->isVisible());
}

void TestDialogs::sample2() {
    AppFixture f;
    test::chooseMenu(f, "m211(30)");
    // Load bookkeeping and cell 0 are given values, to show below that loading a sample does not
    // touch them.
    f.state().setLoadedCount(7);
    f.state().setCell(0, QStringLiteral("/pictures/a.bmp"), QStringLiteral("a.bmp"));
    const QImage before17 = f.state().data().frames.at(17).picture;

    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::birdOption);
    QCOMPARE(f.app->context().vars.chosenSample, 2);
    // The count dialog does not exist yet; loading sample 2 has to create it.
    QVERIFY(!f.app->windows().cellCountDialog.exists());
    test::clickButton(form, names::sampleDialog::loadButton);

    QVERIFY(f.platform.messages.isEmpty());
    const AnimationData& d = f.state().data();
    QCOMPARE(d.cellCount, 17);
    QCOMPARE(countDisplay(f), QStringLiteral("17"));
    QVERIFY(test::menuChecked(f, "m212"));
    QVERIFY(!test::menuChecked(f, "m211(30)"));
    // After sample 2 the interval is 100, m221(10) is marked instead of m221(1), and frameRate
    // holds 1.
    QCOMPARE(d.timerInterval, 100);
    QVERIFY(test::menuChecked(f, "m221(10)"));
    QVERIFY(!test::menuChecked(f, "m221(1)"));
    QCOMPARE(d.frameRate, 1);  // what a package made now records

    // Frame i shows bird number birds[i]: birds 1 to 4 twice each, then 5 to 13 once each, 8 + 9 =
    // 17 frames.
    const int birds[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int i = 0; i < 17; ++i) {
        const QImage expected = bundled(f, QStringLiteral("sample2/bird%1.bmp").arg(birds[i]));
        QVERIFY(!expected.isNull());
        QCOMPARE(d.frames.at(std::size_t(i)).picture, expected);
        QVERIFY(d.frames.at(std::size_t(i))
                    .source.endsWith(QStringLiteral("/sample2/bird%1.bmp").arg(birds[i])));
    }
    // Frames 2 and 4 are bird2 and bird3, so they must differ.
    QVERIFY(d.frames.at(2).picture != d.frames.at(4).picture);
    QCOMPARE(d.frames.at(17).picture, before17);
    // Neither the cell table nor the load bookkeeping moves.
    QCOMPARE(d.frames.at(0).cellPath, QStringLiteral("/pictures/a.bmp"));
    QCOMPARE(d.loadedCount, 7);
    QCOMPARE(d.pickPos, 0);
    // The loaded sample does not count as a started load.
    QVERIFY(!d.loadStarted);
    QVERIFY(!form->isVisible());

    // The count dialog was made hidden for the number, and opens with it.
    CellCountDialog* count = f.app->windows().cellCountDialog.ifExists();
    QVERIFY(count);
    QVERIFY(!count->isVisible());
    test::chooseMenu(f, "m212");
    QCOMPARE(f.app->windows().cellCountDialog.ifExists(), count);
    QCOMPARE(label1(count), QStringLiteral("17"));

    // Sample 1 afterwards keeps the 10-frame interval and mark.
    test::chooseMenu(f, "m111");
    test::clickButton(form, names::sampleDialog::faceOption);
    test::clickButton(form, names::sampleDialog::loadButton);
    QCOMPARE(f.state().cellCount(), 5);
    QCOMPARE(f.state().data().timerInterval, 100);
    QVERIFY(test::menuChecked(f, "m221(10)"));
}

void TestDialogs::sample2SetsOpenDialog() {
    AppFixture f;
    test::chooseMenu(f, "m212");
    CellCountDialog* count = f.app->windows().cellCountDialog.ifExists();
    // The count dialog is left open showing 102 (2 + 100).
    test::clickButton(count, names::countDialog::upHundred);
    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::birdOption);
    test::clickButton(form, names::sampleDialog::loadButton);
    QCOMPARE(f.app->windows().cellCountDialog.ifExists(), count);
    // Loading sample 2 replaces the shown number with 17 and leaves the dialog open.
    QCOMPARE(label1(count), QStringLiteral("17"));
    QVERIFY(count->isVisible());
}

void TestDialogs::nothingToLoad_data() {
    QTest::addColumn<QString>("option");
    // 「決定」 with no choice made, or with sample 3, loads nothing.
    QTest::newRow("no choice") << QString();
    QTest::newRow("sample 3") << names::sampleDialog::thirdOption;
}

void TestDialogs::nothingToLoad() {
    QFETCH(QString, option);
    AppFixture f;
    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    if (!option.isEmpty()) {
        test::clickButton(form, option);
    }
    // The platform counts picture loads; an unchanged count proves nothing was read.
    const int loadsBefore = f.platform.pictureLoads;
    test::clickButton(form, names::sampleDialog::loadButton);
    QVERIFY(form->isVisible());
    QCOMPARE(f.platform.pictureLoads, loadsBefore);
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.state().cellCount(), 5);
    QVERIFY(test::menuChecked(f, "m211(5)"));
    // No message, no change to the count, no picture, and the dialog stays open.
    QVERIFY(f.state().data().frames.at(0).picture.isNull());
}

void TestDialogs::missingPicture_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("file");
    QTest::newRow("sample 1, third face")
        << names::sampleDialog::faceOption << QStringLiteral("kao3");
    QTest::newRow("sample 2, last bird")
        << names::sampleDialog::birdOption << QStringLiteral("bird13");
}

void TestDialogs::missingPicture() {
    QFETCH(QString, option);
    QFETCH(QString, file);
    AppFixture f;
    test::chooseMenu(f, "m211(30)");
    test::chooseMenu(f, "m221(5)");
    const QImage picture(8, 8, QImage::Format_RGB32);
    f.state().setPicture(0, picture, QString());
    // Loads fail only for a path containing that file name; the pictures before it load normally.
    f.platform.failOperation(TestPlatform::Op::LoadPicture, file);

    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, option);
    test::clickButton(form, names::sampleDialog::loadButton);

    QCOMPARE(f.platform.messages.size(), 1);
    // The message names the file that failed.
    QVERIFY2(f.platform.messages[0].text.contains(file), qPrintable(f.platform.messages[0].text));
    const AnimationData& d = f.state().data();
    QCOMPARE(d.cellCount, 30);
    QCOMPARE(countDisplay(f), QStringLiteral("30"));
    QVERIFY(test::menuChecked(f, "m211(30)"));
    QVERIFY(!test::menuChecked(f, "m212"));
    // Rate 5's interval of 200 and its mark stay as they were.
    QCOMPARE(d.timerInterval, 200);
    QVERIFY(test::menuChecked(f, "m221(5)"));
    // Frame 0 keeps the test's picture and frame 1 stays empty: a failed sample changes no frame
    // at all, not even the pictures loaded before the failure.
    QCOMPARE(d.frames.at(0).picture, picture);
    QVERIFY(d.frames.at(1).picture.isNull());
    // A failed load does not create the count dialog.
    QVERIFY(!f.app->windows().cellCountDialog.exists());
    QVERIFY(form->isVisible());
}

void TestDialogs::missingDataFolder() {
    // A program started where no sample pictures can be found.
    pp::test::TempCurrentDir cwd;
    // Built by hand instead of with AppFixture, in a fresh temporary current directory, and the
    // menu action is triggered directly.
    TestPlatform platform;
    ParaparaApp app(platform);
    app.start();
    app.mainWindow().findChild<QAction*>(QStringLiteral("m111"))->trigger();
    SampleDialog* form = app.windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::faceOption);
    test::clickButton(form, names::sampleDialog::loadButton);
    QCOMPARE(platform.messages.size(), 1);
    // The first picture of sample 1 is the one reported.
    QVERIFY2(platform.messages[0].text.contains(QStringLiteral("kao1.bmp")),
             qPrintable(platform.messages[0].text));
    QCOMPARE(app.document().state().cellCount(), 5);
    QVERIFY(app.document().state().data().frames.at(0).picture.isNull());
    QVERIFY(form->isVisible());
}

void TestDialogs::choiceOutlivesCloseBox() {
    AppFixture f;
    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::birdOption);
    // Closing with the close box destroys the dialog without loading anything.
    closeBox(form);
    QVERIFY(!f.app->windows().sampleDialog.exists());
    QCOMPARE(f.state().cellCount(), 5);

    test::chooseMenu(f, "m111");
    form = f.app->windows().sampleDialog.ifExists();
    QVERIFY(form && form->isVisible());
    // The new dialog shows no option checked.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!child<QRadioButton>(form, QStringLiteral("Option(%1)").arg(i))->isChecked());
    }
    // The choice lives in the context variables, so it outlived the dialog that made it.
    QCOMPARE(f.app->context().vars.chosenSample, 2);
    test::clickButton(form, names::sampleDialog::loadButton);
    // Loading uses that stored choice, sample 2 with 17 frames, even though no button is checked.
    QCOMPARE(f.state().cellCount(), 17);
    QVERIFY(!form->isVisible());
}

void TestDialogs::cancelKeepsChoice() {
    AppFixture f;
    test::chooseMenu(f, "m111");
    SampleDialog* form = f.app->windows().sampleDialog.ifExists();
    test::clickButton(form, names::sampleDialog::faceOption);
    // 「やめる」 hides the dialog without loading.
    test::clickButton(form, names::sampleDialog::dismissButton);
    QVERIFY(!form->isVisible());
    QCOMPARE(f.state().cellCount(), 5);
    QVERIFY(f.state().data().frames.at(0).picture.isNull());

    test::chooseMenu(f, "m111");
    QCOMPARE(f.app->windows().sampleDialog.ifExists(), form);
    // The hidden dialog is reused, and its option stays checked.
    QVERIFY(child<QRadioButton>(form, names::sampleDialog::faceOption)->isChecked());
}

// ---- How-to window -------------------------------------------------------------------------

void TestDialogs::howToDesign() {
    AppFixture f;
    test::chooseMenu(f, "m12");
    HowToWindow* form = f.app->windows().howTo.ifExists();
    QVERIFY(form && form->isVisible());
    QCOMPARE(form->windowTitle(), QStringLiteral("遊び方"));
    QCOMPARE(form->size(), twipsSize(4740, 3420));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // The background equals bgrColour(0x00C0FFC0).
    QCOMPARE(form->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));

    QCOMPARE(child<QLabel>(form, names::howTo::firstWords)->text(), QStringLiteral("まず、"));
    QCOMPARE(child<QLabel>(form, names::howTo::drawWords)->text(),
             QStringLiteral("で、セルとなる絵を描きましょう。"));
    QCOMPARE(child<QPushButton>(form, names::howTo::paintButton)->text(),
             QStringLiteral("お絵描きソフト"));
    QCOMPARE(child<QPushButton>(form, names::howTo::dismissButton)->text(),
             QStringLiteral("わかった"));
    QCOMPARE(child<QLabel>(form, names::howTo::fileTypes)->text(),
             QStringLiteral(".bmp .gif .jpg .jpeg    ファイルが使えます。"));
    const QStringList lines = child<QLabel>(form, names::howTo::steps)->text().split(u'\n');
    const QStringList expected = {
        QStringLiteral("（画面サイズは250ピクセル×160ピクセルくらいです）"),
        QString(),
        QStringLiteral("そして、メニューの「アニメセルのロード」を選んで、"),
        QString(),
        QStringLiteral("１コマずつ、描いた絵を選択します。"),
        QString(),
        QStringLiteral("あとは、開始！ボタンを押すだけ！あなただけの"),
        QString(),
        QStringLiteral("オリジナルアニメーションの出来上がりです。")};
    QCOMPARE(lines, expected);
    QCOMPARE(child<QLabel>(form, names::howTo::steps)->geometry(), twipsRect(240, 720, 4215, 1815));
    // Whatever the system font, the texts fit the designed boxes.
    const QFontMetrics metrics(form->font());
    for (const QString& line : lines) {
        // Each line of the steps, measured in the window's font, must fit the width of the steps
        // label's box.
        QVERIFY2(metrics.horizontalAdvance(line) <= px(4215), qPrintable(line));
    }
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("で、セルとなる絵を描きましょう。")) <=
            px(2535));
    // Focus starts on 「わかった」.
    QCOMPARE(form->focusWidget(), child<QPushButton>(form, names::howTo::dismissButton));
}

void TestDialogs::howToPosition() {
    AppFixture f;
    test::chooseMenu(f, "m12");
    HowToWindow* form = f.app->windows().howTo.ifExists();
    // A newly loaded window opens at (120, 120).
    QCOMPARE(form->pos(), QPoint(120, 120));

    // Hidden and shown again: no new load, so it stays where the user put it.
    form->move(300, 200);
    test::clickButton(form, names::howTo::dismissButton);
    QVERIFY(!form->isVisible());
    test::chooseMenu(f, "m12");
    QCOMPARE(f.app->windows().howTo.ifExists(), form);
    QVERIFY(form->isVisible());
    // The same window is shown again and keeps the position the user gave it.
    QCOMPARE(form->pos(), QPoint(300, 200));

    // Closed with the close box: loaded afresh at its place.
    closeBox(form);
    QVERIFY(!f.app->windows().howTo.exists());
    test::chooseMenu(f, "m12");
    form = f.app->windows().howTo.ifExists();
    QVERIFY(form && form->isVisible());
    // A new window opens at (120, 120) again.
    QCOMPARE(form->pos(), QPoint(120, 120));
}

namespace {
// The paint programs tried, in order: the simplest first, which opens a BMP at once.
const QStringList kPaintPrograms = {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"),
                                    QStringLiteral("pinta"), QStringLiteral("gimp"),
                                    QStringLiteral("krita")};
}  // namespace

void TestDialogs::paintProgramsInOrder() {
    // The fixed list's order, which the platform tries from first to last.
    QCOMPARE(HowToWindow::paintPrograms(), kPaintPrograms);
}

// The programs the desktop offers for PNG pictures, read by GIO from the test's desktop entries:
// the first whose entry says it paints starts, in the desktop's order with the user's default
// first, then the how-to window's own list on the PATH (here mtpaint).
void TestDialogs::paintProgramFromTheDesktop_data() {
    QTest::addColumn<QString>("defaultCategories");
    QTest::addColumn<QString>("firstCategories");
    QTest::addColumn<QString>("secondCategories");
    QTest::addColumn<QString>("failing");  // a program whose start fails
    QTest::addColumn<QString>("started");
    const TestDesktop& desktop = testDesktop();
    const QString byDefault = desktop.executable(TestDesktop::defaultId);
    const QString first = desktop.executable(TestDesktop::firstId);
    const QString second = desktop.executable(TestDesktop::secondId);
    const QString onThePath = QStringLiteral("mtpaint");
    // The default is a viewer and the first entry is Graphics only, so the second entry, a
    // painter, starts.
    QTest::newRow("a viewer is the default")
        << kViewer << kGraphicsOnly << kPainter << QString() << second;
    // When all three are painters, the user's default goes before the index order.
    QTest::newRow("a paint program is the default")
        << kPainter << kPainter << kPainter << QString() << byDefault;
    // After a default that does not paint, the index order applies: first starts before second.
    QTest::newRow("the desktop's order after the default")
        << kViewer << kPainter << kPainter << QString() << first;
    // No entry paints, so the test platform's only installed program, mtpaint, is started from the
    // how-to window's list.
    QTest::newRow("none paints") << kViewer << kGraphicsOnly << QStringLiteral("Graphics;Viewer;")
                                 << QString() << onThePath;
    // The only painting entry fails to start. The next candidate, mtpaint, starts, and no message
    // is shown.
    QTest::newRow("the desktop's paint program fails to start")
        << kViewer << kGraphicsOnly << kPainter << second << onThePath;
}

void TestDialogs::paintProgramFromTheDesktop() {
    QFETCH(QString, defaultCategories);
    QFETCH(QString, firstCategories);
    QFETCH(QString, secondCategories);
    QFETCH(QString, failing);
    QFETCH(QString, started);
    // Only the contents of the entries change between rows, never which entries exist.
    testDesktop().describe(TestDesktop::defaultId, defaultCategories);
    testDesktop().describe(TestDesktop::firstId, firstCategories);
    testDesktop().describe(TestDesktop::secondId, secondCategories);
    AppFixture f;
    // Tells the test platform to consult the desktop entries; programs lists what it treats as
    // installed.
    f.platform.readsDesktop = true;
    f.platform.programs = {QStringLiteral("mtpaint")};
    if (!failing.isEmpty()) {
        f.platform.failOperation(TestPlatform::Op::Launch, failing);
    }
    test::chooseMenu(f, "m12");
    HowToWindow* form = f.app->windows().howTo.ifExists();
    QVERIFY(form);
    test::clickButton(form, names::howTo::paintButton);

    QVERIFY(f.platform.messages.isEmpty());
    // Exactly one launch, of the expected program.
    QCOMPARE(f.platform.launches, QStringList{started});
}

// The real platform looks the programs up on the PATH and starts one: here small scripts that
// leave a marker file. The first in the list is there but may not be run, so the second starts.
void TestDialogs::paintProgramFoundOnThePathAndStarted() {
    test::TempCurrentDir cwd;
    const QString bin = cwd.file(QStringLiteral("bin"));
    auto script = [&](const QString& name, QFile::Permissions permissions) {
        const QString path = bin + u'/' + name;
        // Each script writes its arguments into "<name>.started" in the current directory, so the
        // test can see which script ran and how.
        test::writeBytes(
            path, "#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(cwd.file(name)) + ".started'\n");
        QVERIFY(QFile::setPermissions(path, permissions));
    };
    const QFile::Permissions runnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                        QFile::ExeOther;
    // kolourpaint is present but cannot be run, having no execute permission.
    script(QStringLiteral("kolourpaint"), QFile::ReadOwner | QFile::WriteOwner);
    script(QStringLiteral("mtpaint"), runnable);
    script(QStringLiteral("gimp"), runnable);
    const QByteArray path = qgetenv("PATH");
    // PATH holds only the scripts' folder while the test runs; the scope guard puts the old value
    // back on every exit.
    qputenv("PATH", QFile::encodeName(bin));
    const auto restorePath = qScopeGuard([&] { qputenv("PATH", path); });
    // A desktop whose programs for PNG pictures do not paint: the how-to window's own list is
    // used.
    testDesktop().describe(TestDesktop::defaultId, kViewer);
    testDesktop().describe(TestDesktop::firstId, kGraphicsOnly);
    testDesktop().describe(TestDesktop::secondId, QStringLiteral("Graphics;Viewer;"));

    QtPlatform platform;
    ParaparaApp app(platform);
    app.start();
    // A message box of the real platform would wait for a click: close it and fail.
    QTimer modalGuard;
    bool boxShown = false;
    modalGuard.callOnTimeout([&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            boxShown = true;
            box->close();
        }
    });
    modalGuard.start(200);
    QVERIFY(app.mainWindow().findChild<QAction*>(QStringLiteral("m12")));
    app.mainWindow().findChild<QAction*>(QStringLiteral("m12"))->trigger();
    HowToWindow* form = app.windows().howTo.ifExists();
    QVERIFY(form);
    test::clickButton(form, names::howTo::paintButton);

    // Launching is asynchronous, so the file is polled for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cwd.file(QStringLiteral("mtpaint.started"))), 10000);
    // The shell makes the file before it writes the line into it.
    QTRY_COMPARE_WITH_TIMEOUT(test::readBytes(cwd.file(QStringLiteral("mtpaint.started"))),
                              QByteArray("\n"), 5000);
    // Waits a little so that a second, unwanted launch would have time to leave its file.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(cwd.file(QStringLiteral("gimp.started"))));
    QVERIFY(!QFile::exists(cwd.file(QStringLiteral("kolourpaint.started"))));
    QVERIFY(!boxShown);
    QVERIFY(form->isVisible());
}

void TestDialogs::paintProgram_data() {
    const QStringList& known = kPaintPrograms;
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("launchFails");
    QTest::addColumn<QString>("started");
    // kolourpaint is first and krita last in the list.
    QTest::newRow("one installed") << QStringList{known.last()} << false << known.last();
    QTest::newRow("first of the list wins") << known << false << known.first();
    QTest::newRow("none installed") << QStringList{} << false << QString();
    // kolourpaint is installed but every launch fails, so nothing starts.
    QTest::newRow("launch fails") << QStringList{known.first()} << true << QString();
}

void TestDialogs::paintProgram() {
    QFETCH(QStringList, installed);
    QFETCH(bool, launchFails);
    QFETCH(QString, started);
    AppFixture f;
    f.platform.programs = QSet<QString>(installed.begin(), installed.end());
    if (launchFails) {
        // Given no path fragment, failOperation fails every launch.
        f.platform.failOperation(TestPlatform::Op::Launch);
    }
    test::chooseMenu(f, "m12");
    HowToWindow* form = f.app->windows().howTo.ifExists();
    test::clickButton(form, names::howTo::paintButton);
    // The button is pressed twice, to show that each press acts again.
    test::clickButton(form, names::howTo::paintButton);

    QVERIFY(form->isVisible());
    // The window stays open and the program keeps running.
    QCOMPARE(f.platform.quitCalls, 0);
    if (started.isEmpty()) {
        QVERIFY(f.platform.launches.isEmpty());
        // One box per press, naming what was tried.
        QCOMPARE(f.platform.messages.size(), 2);
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("エラー"));
        QVERIFY(f.platform.messages[0].text.contains(QStringLiteral("お絵描きソフト")));
        // The message lists every program tried, joined by ", ".
        QVERIFY(f.platform.messages[0].text.contains(kPaintPrograms.join(QStringLiteral(", "))));
    } else {
        QVERIFY(f.platform.messages.isEmpty());
        // Each press starts the same first available program again.
        QCOMPARE(f.platform.launches, (QStringList{started, started}));
    }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
