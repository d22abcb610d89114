#pragma once

#include "form.h"

#include <QImage>

class QLabel;
class QPushButton;

namespace pp {

class DriveList;
class FileList;
class FolderList;
class PictureBox;

// The cell picker: browse to a picture, see it in the preview and take it as the next cell.
class Form2 : public Form {
    Q_OBJECT

public:
    explicit Form2(AppContext& context);

    // The counter: the 1-based number of the cell 「決定！」 fills next.
    void setCounter(int number);
    int counter() const;

    void formLoad() override;
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Command1_Click();
    void Command2_Click();

    // The picture files the file list offers.
    static QStringList filePatterns();

protected:
    void formUnload() override;

private:
    void buildControls();
    // Lists a folder and shows it in the folder and file lists, no file chosen. Nothing changes
    // when the folder cannot be read.
    void openFolder(const QString& path);
    // The start picture at the frame slot size; empty when it is missing or unreadable.
    QImage openingPicture() const;
    // The full path of the chosen file, or of the folder when none is chosen.
    QString chosenPath() const;

    QLabel* label2_;
    DriveList* drive1_ = nullptr;
    FolderList* dir1_ = nullptr;
    FileList* file1_ = nullptr;
    PictureBox* image1_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    // The file the preview last showed, so a failed preview can put the choice back.
    int previewedRow_ = -1;
};

}  // namespace pp
