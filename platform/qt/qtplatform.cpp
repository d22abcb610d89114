// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/qtplatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace pp {

namespace {

// Where bundled data is looked for after the current directory: beside the program, the build
// tree's and the installed share folder.
QStringList dataFolders() {
    // Directory of the running executable, from which the first two candidates are derived.
    const QString appDir = QCoreApplication::applicationDirPath();
    // Tried in this order: the share folder of an install prefix that holds the program's folder,
    // the program's own folder, then the configured install folder. For a program in /usr/bin the
    // first is /usr/share/parapara.
    QStringList folders{
        QDir::cleanPath(appDir + QStringLiteral("/../share/parapara")),
        appDir,
        QStringLiteral(PARAPARA_INSTALL_DATADIR),
    };
    // removeDuplicates keeps the first occurrence, so if the configured folder equals a derived
    // one, the earlier position is the one that stays.
    folders.removeDuplicates();
    return folders;
}

}  // namespace

QtPlatform::QtPlatform() : LocalPlatform(dataFolders()) {}

void QtPlatform::showMessage(const QString& text, const QString& title) {
    // Parented to the active window so it opens over it; with no active window the box has no
    // parent.
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

SaveFileAnswer QtPlatform::chooseSaveFile(const SaveFileRequest& request) {
    SaveFileAnswer answer;
    // Preselects the first filter; the dialog writes the chosen one back here. With no filters
    // this is an empty string.
    answer.filter = request.filters.value(0);
    answer.path = QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title,
                                               QDir(request.folder).filePath(request.proposedName),
                                               request.filters.join(u";;"), &answer.filter);
    return answer;
}

QStringList QtPlatform::chooseOpenFiles(const OpenFilesRequest& request) {
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), request.title,
                                         request.folder, request.filters.join(u";;"));
}

QColor QtPlatform::chooseColour(const QColor& current) {
    // Qt returns an invalid colour when the dialog is cancelled.
    return QColorDialog::getColor(current, QApplication::activeWindow());
}

}  // namespace pp
