// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/windowdriver.h"

#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace pp::bench {

// Looks the action up by object name anywhere under the main window and triggers it. It then lets
// queued events run once before searching the top-level widgets; a window of that name that is
// hidden does not count.
QWidget* openWindow(QWidget& mainWindow, const QString& actionName, const QString& windowName) {
    auto* action = mainWindow.findChild<QAction*>(actionName);
    if (!action) {
        return nullptr;
    }
    action->trigger();
    // Without this pass, a window shown through a queued event would not yet be visible, and the
    // search would answer nullptr.
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == windowName && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

MessageCatcher::MessageCatcher() {
    QCoreApplication::instance()->installEventFilter(this);
}

MessageCatcher::~MessageCatcher() {
    QCoreApplication::instance()->removeEventFilter(this);
}

// Installed on the application, so it sees the Show event of every widget, but it acts only on
// message boxes. Returning false lets every event, the box's Show included, go on as usual.
bool MessageCatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // count grows with every box shown; only the first box's time and text are kept.
            if (count++ == 0) {
                firstShownNs = nowNs();
                firstText = box->text();
            }
            // Queued with the box as its context, so the accept runs from the event loop once the
            // Show has been handled, and is dropped if the box is gone by then.
            QTimer::singleShot(0, box, &QMessageBox::accept);
        }
    }
    return false;
}

FavouritesTimes readFavourites(BenchProgram& program, const QStringList& files) {
    // The list is written under a relative name, so the current directory is switched to a
    // temporary folder and put back at the end. The folder is removed when QTemporaryDir goes out
    // of scope, after the restore.
    const QString previous = QDir::currentPath();
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QByteArray list;
    for (const QString& file : files) {
        // Each file is quoted and given its own line ending in CR LF, with native separators, in
        // the local 8-bit encoding.
        list += '"' + QDir::toNativeSeparators(file).toLocal8Bit() + "\"\r\n";
    }
    QFile listFile(QStringLiteral("my_anime"));
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(list) != list.size()) {
        std::fprintf(stderr, "cannot write the favourites list\n");
        std::exit(1);
    }
    listFile.close();

    FavouritesTimes times;
    QWidget* form6 =
        openWindow(program.app().mainWindow(), QStringLiteral("m31"), QStringLiteral("Form6"));
    // With no favourites window or no button of that name, nothing is read and both times stay at
    // -1.
    auto* read = form6 ? form6->findChild<QPushButton*>(QStringLiteral("Command3")) : nullptr;
    if (read) {
        std::int64_t lastChange = 0;
        // The read writes the frames, then the count and the loaded count.
        const auto note = [&lastChange] { lastChange = nowNs(); };
        const QMetaObject::Connection watchFrames = QObject::connect(
            &program.state(), &AnimationState::framesChanged, &program.state(), note);
        const QMetaObject::Connection watchLoaded = QObject::connect(
            &program.state(), &AnimationState::loadedCountChanged, &program.state(), note);
        // Made before the click, so that the message box the read ends with is answered and
        // click() returns.
        MessageCatcher messages;
        const std::int64_t clicked = nowNs();
        read->click();
        QObject::disconnect(watchFrames);
        QObject::disconnect(watchLoaded);
        // The read counts as done only when the first message has the expected text and the state
        // holds one cell per file; anything else ends the process.
        if (messages.firstText != QStringLiteral("読み出しました") ||
            program.state().cellCount() != files.size()) {
            std::fprintf(stderr, "the favourites read failed: %s\n",
                         qPrintable(messages.firstText));
            std::exit(1);
        }
        // Both times are measured from the moment just before the click.
        times = {lastChange - clicked, messages.firstShownNs - clicked};
    }
    QDir::setCurrent(previous);
    return times;
}

void bringCells(BenchProgram& program, const QStringList& files) {
    // A negative time to the state means no read took place, so the cells are loaded directly
    // instead.
    if (readFavourites(program, files).toStateNs < 0) {
        program.loadCells(files);
    }
}

}  // namespace pp::bench
