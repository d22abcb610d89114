// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, as app/main.cpp does it, stopped at the main window's first
// paint: every frame slot is made by then, as they are made with the animation state.
#include "bench/benchsupport.h"
#include "platform/qt/qtplatform.h"
#include "windows/application.h"
#include "windows/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication::setDesktopFileName(QStringLiteral("parapara"));
    QApplication::setQuitOnLastWindowClosed(false);

    pp::QtPlatform platform;
    pp::ParaparaApp parapara(platform);
    pp::bench::exitOnFirstPaint(&parapara.mainWindow(), "first_paint_ns");
    parapara.start();
    return app.exec();
}
