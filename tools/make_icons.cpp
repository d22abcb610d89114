// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon as PNG files for the hicolor icon theme, drawn by the same code the
// windows use, so the launcher and the title bars always show the same picture.
// Usage: parapara_make_icons OUTPUT_FOLDER SIZE...
// Each size N becomes OUTPUT_FOLDER/NxN/apps/parapara.png.
#include "windows/appicon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Drawing into an image needs no screen; this runs during the build, often without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: parapara_make_icons OUTPUT_FOLDER SIZE...\n");
        return 2;
    }
    const QString out = args.at(1);
    for (qsizetype i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args.at(i).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "not an icon size: %s\n", qPrintable(args.at(i)));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
        const QString file = folder + QStringLiteral("/parapara.png");
        if (!QDir().mkpath(folder) || !pp::drawAppIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
