// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints where the running program's platform finds each bundled data file named on the command
// line, one path per line. The install test puts this beside the installed program and runs it
// from an unrelated folder: it answers with the program's own lookup code, from the program's
// own place in the installed tree.
#include "platform/qt/qtplatform.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    pp::QtPlatform platform;
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        out << platform.dataFile(args.at(i)) << '\n';
    }
    return 0;
}
