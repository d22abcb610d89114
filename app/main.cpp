// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "commandline.h"
#include "qtplatform.h"

#include <QApplication>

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
    const pp::CommandLine commandLine = pp::parseCommandLine(QCoreApplication::arguments());
    const bool error = commandLine.action == pp::CommandLine::Action::UsageError;
    std::fputs(qPrintable(commandLine.text), error ? stderr : stdout);
    return error ? pp::kUsageExitStatus : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("parapara"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARAPARA_VERSION));
    if (pp::parseCommandLine(argumentList(argc, argv)).action != pp::CommandLine::Action::Run) {
        return answerWithoutWindow(argc, argv);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ぽてりこアニメーション"));
    QApplication::setDesktopFileName(QStringLiteral("parapara"));
    // The main window's close ends the program, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    pp::QtPlatform platform;
    pp::ParaparaApp parapara(platform);
    parapara.start();
    return app.exec();
}
