// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/commandline.h"
#include "platform/consoleplatform.h"
#include "platform/language.h"
#include "platform/qt/qtplatform.h"
#include "platform/workpools.h"
#include "transactions/commandlineexport.h"
#include "windows/application.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// Help, version and usage errors: printed without opening a window, so they work without a
// display too.
int answerWithoutWindow(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    pp::ConsolePlatform platform;
    // Without a window the texts still follow the language the user chose, or the desktop's.
    pp::Translations translations;
    translations.use(pp::desktopLanguage(pp::rememberedChoice(platform)));
    // Read again now that the help can be put in the user's language.
    const pp::formats::CommandLine commandLine =
        pp::formats::parseCommandLine(argumentList(argc, argv));
    const bool error = commandLine.action == pp::formats::CommandLine::Action::UsageError;
    std::fputs(qPrintable(commandLine.text), error ? stderr : stdout);
    return error ? pp::formats::kUsageExitStatus : 0;
}

// --export: the file is written by the same code as the menu item's, without a window or a
// display; one line on standard error when it cannot be.
int exportWithoutWindow(int argc, char* argv[], const pp::formats::CommandLine& commandLine) {
    const QCoreApplication core(argc, argv);
    pp::ConsolePlatform platform;
    // Without a window the texts still follow the language the user chose, or the desktop's.
    pp::Translations translations;
    translations.use(pp::desktopLanguage(pp::rememberedChoice(platform)));
    // No interface thread to yield to.
    pp::WorkPools workers(pp::WorkerPool::Priority::Normal);
    QString problem;
    const int status = pp::runCommandLineExport(platform, workers, commandLine, problem);
    if (status != 0) {
        platform.showMessage(problem, {});
    }
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("parapara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARAPARA_VERSION));
    const pp::formats::CommandLine commandLine =
        pp::formats::parseCommandLine(argumentList(argc, argv));
    if (commandLine.action == pp::formats::CommandLine::Action::Export) {
        return exportWithoutWindow(argc, argv, commandLine);
    }
    if (commandLine.action != pp::formats::CommandLine::Action::Run) {
        return answerWithoutWindow(argc, argv);
    }

    QApplication app(argc, argv);
    // The display name is the main window's, in the language chosen.
    QApplication::setDesktopFileName(QStringLiteral("parapara"));
    // The main window's close ends the program, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    pp::QtPlatform platform;
    pp::ParaparaApp parapara(platform);
    parapara.start();
    if (!commandLine.inputs.isEmpty()) {
        // Once the main window is on screen, so that a message box has it to stand over.
        QTimer::singleShot(0, &parapara.mainWindow(), [&] {
            (void)parapara.mainWindow().openFiles(commandLine.inputs, pp::printProblem);
        });
    }
    return app.exec();
}
