// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A run of the whole program for the tests that need a process of their own (killed, or two at
// once): the real application and windows on the real file system, worked through the menus and
// keys by the steps named on the command line. Message boxes are printed instead of shown, so
// that the test reads them and none waits for a click.
//
//   keep_child STEP...
//   open=FILE,FILE…  the files opened as the command line opens them
//   rate=N           「設定」→「コマ間隔」's item for N
//   loop             「ループさせる」
//   end, left        the keys End and ←
//   wait             until the animation has been kept (at most 5 s)
//   settle           the events of 200 ms
//   restore          「拡張機能」→「前回のアニメを開く」
//   recent           one line "recent <name>|<name>…" of 「最近のアニメ」's items as it opens
//   recent=N         its N-th item (from 0)
//   print            one line "state <sources>|<count>|<rate>|<loop>|<counter>|<restore enabled>"
//   quit             「メニュー」→「終了」
//   kill             SIGKILL to itself
//   stay             prints "staying" and runs until killed
#include "platform/localplatform.h"
#include "transactions/keeper.h"
#include "windows/application.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

class PrintingPlatform final : public pp::LocalPlatform {
public:
    PrintingPlatform() : LocalPlatform({QStringLiteral(PARAPARA_SOURCE_DATADIR)}) {}
    void showMessage(const QString& text, const QString& title) override {
        QString line = text;
        line.replace(u'\n', u' ');
        std::printf("message %s: %s\n", qPrintable(title), qPrintable(line));
        std::fflush(stdout);
    }
    pp::SaveFileAnswer chooseSaveFile(const pp::SaveFileRequest&) override { return {}; }
    QStringList chooseOpenFiles(const pp::OpenFilesRequest&) override { return {}; }
    QColor chooseColour(const QColor& current) override { return current; }
};

void trigger(pp::MainWindow& window, const QString& name) {
    auto* item = window.findChild<QAction*>(name);
    if (item == nullptr) {
        qFatal("no menu item %s", qPrintable(name));
    }
    item->trigger();
}

void settle(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void print(pp::ParaparaApp& app) {
    const pp::AnimationData& d = app.document().state().data();
    QStringList sources;
    for (int i = 0; i < d.cellCount; ++i) {
        sources << d.frames.at(i).source;
    }
    pp::MainWindow& w = app.mainWindow();
    std::printf("state %s|%d|%d|%d|%d|%d\n", qPrintable(sources.join(u',')), d.cellCount,
                d.frameRate, app.document().playback().loopOn() ? 1 : 0,
                app.document().playback().counter(),
                w.findChild<QAction*>(QStringLiteral("actionRestoreLast"))->isEnabled() ? 1 : 0);
    std::fflush(stdout);
}

void run(pp::ParaparaApp& app, const QStringList& steps) {
    pp::MainWindow& w = app.mainWindow();
    // The window's keys reach it while it is the active window, as the user's do.
    w.activateWindow();
    (void)QTest::qWaitForWindowActive(&w);
    for (const QString& step : steps) {
        if (step.startsWith(u"open=")) {
            (void)w.openFiles(step.mid(5).split(u','));
        } else if (step.startsWith(u"rate=")) {
            trigger(w, QStringLiteral("m221(%1)").arg(step.mid(5)));
        } else if (step == u"loop") {
            trigger(w, QStringLiteral("m23"));
        } else if (step == u"end") {
            QTest::keyClick(&w, Qt::Key_End);
        } else if (step == u"left") {
            QTest::keyClick(&w, Qt::Key_Left);
        } else if (step == u"wait") {
            bool written = false;
            QObject::connect(&app.document().keeper(), &pp::AnimationKeeper::written, &w,
                             [&written] { written = true; });
            QElapsedTimer clock;
            clock.start();
            while (!written && clock.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            }
        } else if (step == u"settle") {
            settle(200);
        } else if (step == u"restore") {
            trigger(w, QStringLiteral("actionRestoreLast"));
        } else if (step == u"recent" || step.startsWith(u"recent=")) {
            auto* menu = w.findChild<QMenu*>(QStringLiteral("menuRecent"));
            Q_EMIT menu->aboutToShow();
            if (step == u"recent") {
                QStringList names;
                for (const QAction* item : menu->actions()) {
                    names << (item->isSeparator() ? QStringLiteral("-") : item->text());
                }
                std::printf("recent %s\n", qPrintable(names.join(u'|')));
                std::fflush(stdout);
            } else {
                menu->actions().at(step.mid(7).toInt())->trigger();
            }
        } else if (step == u"print") {
            print(app);
        } else if (step == u"quit") {
            trigger(w, QStringLiteral("m13"));
            return;
        } else if (step == u"kill") {
            std::raise(SIGKILL);
        } else if (step == u"stay") {
            std::printf("staying\n");
            std::fflush(stdout);
            return;
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication qapp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PrintingPlatform platform;
    pp::ParaparaApp app(platform);
    app.start();
    const QStringList steps = QCoreApplication::arguments().mid(1);
    // After the messages the start posts, as a user's first click would be.
    QTimer::singleShot(0, &app.mainWindow(),
                       [&] { QTimer::singleShot(0, &app.mainWindow(), [&] { run(app, steps); }); });
    return QApplication::exec();
}
