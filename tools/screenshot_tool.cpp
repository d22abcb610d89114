// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's screenshots from the real program: the real windows on the real platform,
// driven through their own menu items, buttons, lists and text boxes as a user would.
// Usage (on an X display, e.g. under xvfb-run): parapara_screenshot_tool OUTPUT_FOLDER
// Run it from a folder of drawings: the cell picker opens on the current folder.
#include "platform/qt/qtplatform.h"
#include "windows/application.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

template <class T>
T* find(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        fail(QStringLiteral("%1 has no %2").arg(window->objectName(), QString::fromLatin1(name)));
    }
    return found;
}

void waitUntilShown(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) {
        fail(QStringLiteral("%1 did not appear").arg(window->objectName()));
    }
    QTest::qWait(200);  // first paint and the hourglass gone
}

void click(QWidget* window, const char* name) {
    auto* button = find<QAbstractButton>(window, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void chooseMenuItem(QWidget* window, const char* name) {
    auto* item = find<QAction>(window, name);
    if (!item->isEnabled()) {
        fail(QStringLiteral("menu item %1 is disabled").arg(QString::fromLatin1(name)));
    }
    item->trigger();
}

void save(QWidget* window, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (!window->grab().save(path, "PNG")) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    std::printf("%s\n", qPrintable(path));
}

void takeScreenshots(pp::ParaparaApp& app, const QString& out) {
    pp::MainWindow& main = app.mainWindow();
    waitUntilShown(&main);

    // Sample 2, the bird, playing.
    chooseMenuItem(&main, "m111");
    QWidget* samples = &app.windows().sampleDialog.get();
    waitUntilShown(samples);
    click(samples, "Option(1)");
    click(samples, "Command1");
    click(&main, "Command1");
    QTest::qWait(750);  // a few frames in, the bird on its way
    save(&main, out, QStringLiteral("main-window.png"));
    click(&main, "Command2");

    // The cell picker on the folder of drawings, one picture previewed.
    chooseMenuItem(&main, "m1st");
    QWidget* picker = &app.windows().cellPicker.get();
    waitUntilShown(picker);
    auto* files = find<QAbstractItemView>(picker, "File1");
    const QModelIndex third = files->model()->index(2, 0, files->rootIndex());
    if (!third.isValid()) {
        fail(QStringLiteral("the file list shows fewer than three pictures"));
    }
    files->scrollTo(third);
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(third).center());
    QTest::qWait(300);
    save(picker, out, QStringLiteral("cell-picker.png"));
    picker->close();

    // The convert window with a package name typed in.
    chooseMenuItem(&main, "m32");
    QWidget* convert = &app.windows().packageExport.get();
    waitUntilShown(convert);
    auto* name = find<QLineEdit>(convert, "Text1");
    // Japanese comes from the input method, committed into the focused box.
    name->setFocus();
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("とりのアニメ"));
    QApplication::sendEvent(name, &typed);
    QTest::qWait(100);
    save(convert, out, QStringLiteral("convert.png"));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = QApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: parapara_screenshot_tool OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QDir(args.at(1)).absolutePath();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(out));
        return 1;
    }

    // A message box would wait for a click that never comes: give up instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &qapp, [] {
        std::fprintf(stderr, "screenshots: no progress for a minute (a message box?)\n");
        std::_Exit(1);
    });
    watchdog.start(60000);

    pp::QtPlatform platform;
    pp::ParaparaApp app(platform);
    app.start();
    try {
        takeScreenshots(app, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "screenshots: %s\n", e.what());
        return 1;
    }
    return 0;
}
