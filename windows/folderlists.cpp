// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/folderlists.h"

#include "formats/listfiles.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace pp {

namespace {

#ifdef Q_OS_WIN
// Drive letters and folders on Windows match whatever their case.
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// A prefix match alone would let "/tmp" hold "/tmpfiles", so the character after the root must be
// a separator, or the root must end in one, as "/" and "C:/" do.
bool holds(const QString& root, const QString& path) {
    if (!path.startsWith(root, kPathCase)) {
        return false;
    }
    // "/tmp" holds "/tmp" and "/tmp/x" but not "/tmpfiles".
    return root.endsWith(u'/') || path.size() == root.size() || path.at(root.size()) == u'/';
}

// A root is its own parent, so the loops that climb with this stop there.
QString parentOf(const QString& path) {
    return QFileInfo(path).path();
}

QString displayName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    // A root has no file name, so it is shown whole, in the host's separators.
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

// Each folder entry keeps its full path here, apart from its indented text.
constexpr int kPathRole = Qt::UserRole;

}  // namespace

QString joinFolderAndName(const QString& folder, const QString& name) {
    return QDir::toNativeSeparators(formats::joinPath(folder, name));
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {}

void DriveList::setDrives(const QStringList& roots) {
    // Reloading raises no index change; each item shows the root in native separators and keeps it
    // as given in its data.
    const QSignalBlocker block(this);
    clear();
    for (const QString& root : roots) {
        addItem(QDir::toNativeSeparators(root), root);
    }
}

void DriveList::showPopup() {
    if (source_) {
        // The choice is read before the reload, which clears it, and chosen again afterwards;
        // without a source the list is left as it is.
        const QString chosen = currentData().toString();
        setDrives(source_());
        if (!chosen.isEmpty()) {
            showDriveOf(chosen);
        }
    }
    QComboBox::showPopup();
}

// The longest root wins: "/" and "/Volumes/Stick" both hold "/Volumes/Stick/a", and
// "/Volumes/Stick" is chosen; of roots of equal length, the first listed stays.
QString DriveList::driveOf(const QString& path, const QStringList& roots) {
    QString best;
    for (const QString& root : roots) {
        if (holds(root, path) && root.size() > best.size()) {
            best = root;
        }
    }
    return best;
}

void DriveList::showDriveOf(const QString& path) {
    QStringList roots;
    for (int i = 0; i < count(); ++i) {
        // Roots are read from the items' data, as given, not from the shown text.
        roots << itemData(i).toString();
    }
    QString root = driveOf(path, roots);
    const QSignalBlocker block(this);
    if (root.isEmpty()) {
        // A path on a volume mounted after the list was made.
        QString top = path;
        // Climbs to the path's root, such as "E:/" from "E:/pics/old".
        while (parentOf(top) != top) {
            top = parentOf(top);
        }
        addItem(QDir::toNativeSeparators(top), top);
        root = top;
    }
    setCurrentIndex(findData(root));
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FolderList::setFolder(const QString& path, const QStringList& subfolders) {
    const QSignalBlocker block(this);
    clear();
    path_ = path;
    QStringList chain{path};
    // Prepends each parent until the root, so "/a/b" gives "/", "/a", "/a/b", indented two spaces
    // a level; `current` ends on the open folder, the last of the chain.
    while (parentOf(chain.front()) != chain.front()) {
        chain.prepend(parentOf(chain.front()));
    }
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    QListWidgetItem* current = nullptr;
    for (const QString& folder : chain) {
        auto* item =
            new QListWidgetItem(open, QString(depth * 2, u' ') + displayName(folder), this);
        item->setData(kPathRole, folder);
        current = item;
        ++depth;
    }
    // Subfolders sit one level deeper than the open folder and keep their joined paths.
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closed, QString(depth * 2, u' ') + name, this);
        item->setData(kPathRole, formats::joinPath(path, name));
    }
    setCurrentItem(current);
    scrollToItem(current);
}

QString FolderList::itemPath(const QListWidgetItem* item) {
    // A null item gives an empty path.
    return item ? item->data(kPathRole).toString() : QString();
}

QListWidgetItem* FolderList::findFolder(const QString& folder) const {
    for (int i = 0; i < count(); ++i) {
        // Compares the stored paths exactly, with case, whatever kPathCase says.
        if (itemPath(item(i)) == folder) {
            return item(i);
        }
    }
    return nullptr;
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    // Shift and Ctrl choose several files, to take them as cells in one go.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileList::setFolder(const QString& path, const QStringList& files) {
    const QSignalBlocker block(this);
    clear();
    path_ = path;
    addItems(files);
}

QString FileList::fileName() const {
    const int row = chosenRow();
    return row >= 0 ? item(row)->text() : QString();
}

int FileList::chosenRow() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    // Several chosen rows count as none, as for fileName.
    return chosen.size() == 1 ? row(chosen.front()) : -1;
}

QList<int> FileList::chosenRows() const {
    QList<int> rows;
    for (const QListWidgetItem* item : selectedItems()) {
        rows.append(row(item));
    }
    // The selection lists items in the order they were chosen.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void FileList::setChosenRow(int row) {
    const QSignalBlocker block(this);
    clearSelection();
    // A row out of range leaves nothing chosen.
    if (row >= 0 && row < count()) {
        setCurrentRow(row);
        item(row)->setSelected(true);
    }
}

void FileList::dropChoice(int row, int fallback) {
    const QSignalBlocker block(this);
    // A row out of range is ignored here.
    if (QListWidgetItem* dropped = item(row)) {
        dropped->setSelected(false);
    }
    // When the fallback is still chosen, only the current row moves (NoUpdate keeps the rest of
    // the choice); otherwise setChosenRow clears everything and chooses the fallback alone.
    if (QListWidgetItem* kept = item(fallback); kept && kept->isSelected()) {
        setCurrentItem(kept, QItemSelectionModel::NoUpdate);
    } else {
        setChosenRow(fallback);
    }
}

}  // namespace pp
