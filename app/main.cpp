// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "qtplatform.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication::setApplicationDisplayName(QStringLiteral("ぽてりこアニメーション"));
    QApplication::setDesktopFileName(QStringLiteral("parapara"));
    // The main window's close ends the program, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);

    pp::QtPlatform platform;
    pp::ParaparaApp parapara(platform);
    parapara.start();
    return app.exec();
}
