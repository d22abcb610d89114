// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "transactions/pickload.h"
#include "windows/secondarywindow.h"

#include <QImage>

class QLabel;
class QPushButton;

namespace pp {

class DriveList;
class FileList;
class FolderList;
class PictureBox;

// The cell picker: browse to a picture, see it in the preview and take it as the next cell.
class CellPicker : public SecondaryWindow {
    Q_OBJECT

public:
    explicit CellPicker(AppContext& context);

    void initialise() override;

protected:
    void resetOnClose() override;
    void retranslate() override;

private:
    void openChosenDrive();
    void openChosenFolder();
    void previewChosenFile();
    void takeCell();
    void stepBack();
    void buildControls();
    // The counter: the 1-based number of the cell 「決定！」 fills next.
    void showCounter();
    // Lists a folder and shows it in the folder and file lists, no file chosen. Nothing changes
    // when the folder cannot be read.
    void openFolder(const QString& path);
    // Shows the start picture in the preview (left empty when it is missing or unreadable).
    void showOpeningPicture();
    // The full path of the chosen file, or of the folder when none is chosen.
    QString chosenPath() const;
    // The full path of a file of the file list.
    QString pathOfRow(int row) const;
    // Takes several chosen files, in list order, as the next cells: all of them or none.
    void takeCells(const QList<int>& rows);
    // After a take: a completed load hides the picker and puts the start picture back.
    void afterTake(PickStep step);

    QLabel* counterLabel_;
    QLabel* driveCaption_ = nullptr;
    QLabel* folderCaption_ = nullptr;
    QLabel* fileCaption_ = nullptr;
    QLabel* previewCaption_ = nullptr;
    QLabel* takeCaption_ = nullptr;
    DriveList* driveList_ = nullptr;
    FolderList* folderList_ = nullptr;
    FileList* fileList_ = nullptr;
    PictureBox* preview_ = nullptr;
    QPushButton* takeButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    // The file the preview last showed, so a failed preview can put the choice back.
    int previewedRow_ = -1;
    // The absolute path of the file the preview's picture was read from: what a taken cell
    // records as its slot's source.
    QString previewSource_;
};

}  // namespace pp
