// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include <functional>

namespace pp {

// Paths here are absolute with "/" between folders and end in "/" only at a root, as the
// platform gives them.

// The drive list: the file system roots and mounted volumes; the chosen one is `drive()`.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    void setDrives(const QStringList& roots);
    // Where the list is read again each time it drops down, so that a volume mounted while the
    // window is open can be chosen.
    void setSource(std::function<QStringList()> source) { source_ = std::move(source); }
    QString drive() const { return currentText(); }
    // Chooses the drive that holds `path` (the deepest volume it lies on) without raising a
    // change; a path on no listed drive adds its root.
    void showDriveOf(const QString& path);

    // The deepest of `roots` that holds `path`, or an empty string.
    static QString driveOf(const QString& path, const QStringList& roots);

    void showPopup() override;

private:
    std::function<QStringList()> source_;
};

// The folder list: the open folder's ancestors from the root down, the open folder itself
// (highlighted), then its subfolders. Opening an entry is up to the window.
class FolderList : public QListWidget {
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    void setFolder(const QString& path, const QStringList& subfolders);
    QString path() const { return path_; }
    // The folder an entry stands for.
    static QString itemPath(const QListWidgetItem* item);
    // The entry for a folder, or null.
    QListWidgetItem* findFolder(const QString& path) const;

private:
    QString path_;
};

// The file list: the matching files of one folder; any number chosen, with Shift- and
// Ctrl-click, Shift+arrows or Ctrl+A.
class FileList : public QListWidget {
    Q_OBJECT

public:
    explicit FileList(QWidget* parent = nullptr);

    // Shows another folder's files with none chosen; raises no selection change.
    void setFolder(const QString& path, const QStringList& files);
    QString path() const { return path_; }
    // The chosen file's name, or an empty string when none or several are chosen.
    QString fileName() const;
    // The one chosen row, or -1 when none or several are chosen.
    int chosenRow() const;
    // Every chosen row, in list order.
    QList<int> chosenRows() const;
    // Chooses a row (-1: none) without raising a selection change.
    void setChosenRow(int row);
    // Takes a row out of the choice and makes another the current one, without raising a
    // selection change; when that other row is not among those still chosen, it alone is.
    void dropChoice(int row, int fallback);

private:
    QString path_;
};

// A folder and a name joined with the host's separator, which is never doubled at a root:
// "/" and "a.bmp" give "/a.bmp", "/pics" and "a.bmp" give "/pics/a.bmp".
QString joinFolderAndName(const QString& folder, const QString& name);

}  // namespace pp
