// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/cellpicker.h"

#include "animation/animationstate.h"
#include "platform/platform.h"
#include "transactions/openfiles.h"
#include "windows/busycursor.h"
#include "windows/dialogcontrols.h"
#include "windows/folderlists.h"
#include "windows/picturebox.h"
#include "windows/twips.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form2");
const QString takeButton = QStringLiteral("Command1");
const QString backButton = QStringLiteral("Command2");
const QString driveList = QStringLiteral("Drive1");
const QString folderList = QStringLiteral("Dir1");
const QString fileList = QStringLiteral("File1");
const QString preview = QStringLiteral("Image1");
const QString takeCaption = QStringLiteral("Label1");
const QString counterLabel = QStringLiteral("Label2");
const QString fileCaption = QStringLiteral("Label3");
const QString previewCaption = QStringLiteral("Label4");
const QString folderCaption = QStringLiteral("Label5");
const QString driveCaption = QStringLiteral("Label6");
}  // namespace names

// The picker's captions sit centred in the height of their boxes, where dialogcontrols'
// makeLabel puts text at the top; hence a label of its own.
QLabel* makeCaption(const QString& name, QRect geometry, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

CellPicker::CellPicker(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(5160, 4635)),
      counterLabel_(new QLabel(this)) {
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    counterLabel_->setObjectName(names::counterLabel);
    counterLabel_->setGeometry(twipsRect(2640, 3240, 495, 255));
    counterLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showCounter();
    buildControls();
    retranslate();
    connect(&context_.document.state(), &AnimationState::pickPosChanged, this,
            &CellPicker::showCounter);
}

void CellPicker::buildControls() {
    driveCaption_ = makeCaption(names::driveCaption, twipsRect(240, 120, 975, 255), this);
    driveList_ = new DriveList(this);
    driveList_->setObjectName(names::driveList);
    driveList_->setGeometry(twipsRect(120, 360, 2295, 300));

    folderCaption_ = makeCaption(names::folderCaption, twipsRect(240, 720, 975, 255), this);
    folderList_ = new FolderList(this);
    folderList_->setObjectName(names::folderList);
    folderList_->setGeometry(twipsRect(120, 960, 2295, 1350));

    fileCaption_ = makeCaption(names::fileCaption, twipsRect(240, 2400, 1095, 255), this);
    fileList_ = new FileList(this);
    fileList_->setObjectName(names::fileList);
    fileList_->setGeometry(twipsRect(120, 2640, 2295, 1890));

    previewCaption_ = makeCaption(names::previewCaption, twipsRect(2520, 840, 2535, 255), this);
    previewCaption_->setAlignment(Qt::AlignCenter);
    setBackColour(previewCaption_, QColor(0xFF, 0xC0, 0xC0));

    preview_ = new PictureBox(this);
    preview_->setObjectName(names::preview);
    preview_->setGeometry(twipsRect(2520, 1320, 2535, 1575));

    takeCaption_ = makeCaption(names::takeCaption, twipsRect(3240, 3240, 1695, 375), this);
    takeButton_ = makeButton(this, names::takeButton, {}, twipsRect(2520, 3720, 1095, 615));
    backButton_ = makeButton(this, names::backButton, {}, twipsRect(3840, 3720, 1095, 615));

    setTabOrder(driveList_, fileList_);
    setTabOrder(fileList_, folderList_);
    setTabOrder(folderList_, takeButton_);
    setTabOrder(takeButton_, backButton_);

    on(driveList_, &QComboBox::currentIndexChanged, &CellPicker::openChosenDrive);
    on(folderList_, &QListWidget::itemActivated, &CellPicker::openChosenFolder);
    on(fileList_, &QListWidget::itemSelectionChanged, &CellPicker::previewChosenFile);
    on(takeButton_, &QPushButton::clicked, &CellPicker::takeCell);
    on(backButton_, &QPushButton::clicked, &CellPicker::stepBack);
}

void CellPicker::retranslate() {
    //: The window that takes pictures as cells; also the menu item that opens it.
    setWindowTitle(tr("Load cells"));
    //: Above the drive list.
    driveCaption_->setText(tr("Drive↓"));
    //: Above the folder list.
    folderCaption_->setText(tr("Folder↓"));
    //: Above the file list.
    fileCaption_->setText(tr("Files↓"));
    previewCaption_->setText(tr("Preview"));
    //: Follows the number of the frame the next picture is taken for: "3 is the frame to fill".
    takeCaption_->setText(tr("is the frame to fill"));
    //: Takes the picture shown as the next cell.
    takeButton_->setText(tr("Take it!"));
    //: Goes back one cell.
    backButton_->setText(tr("Step back"));
}

void CellPicker::showCounter() {
    counterLabel_->setText(QString::number(pickCounter(context_.document.state().data())));
}

void CellPicker::initialise() {
    SecondaryWindow::initialise();
    showOpeningPicture();

    // The lists start at the current directory. The window must open even when that folder
    // cannot be read: the lists then stay empty and say why once.
    Platform& platform = context_.platform;
    const QString here = platform.currentDirectory();
    driveList_->setDrives(platform.drives());
    driveList_->setSource([&platform] { return platform.drives(); });
    driveList_->showDriveOf(here);
    Result<FolderListing> listing = platform.listFolder(here, pictureFilePatterns());
    if (listing) {
        folderList_->setFolder(here, listing.value().folders);
        fileList_->setFolder(here, listing.value().files);
    } else {
        folderList_->setFolder(here, {});
        fileList_->setFolder(here, {});
        context_.guard.showError(listing.error());
    }
    previewedRow_ = -1;
}

void CellPicker::showOpeningPicture() {
    // The start picture only decorates the preview; without it the picker still works.
    Platform& platform = context_.platform;
    const QString file = platform.resolvePath(platform.dataFile(QStringLiteral("opening.bmp")));
    Result<QImage> picture = platform.loadPicture(file, context_.document.state().pictureTarget());
    preview_->setPicture(picture ? picture.value() : QImage());
    previewSource_ = picture ? file : QString();
}

void CellPicker::openFolder(const QString& path) {
    FolderListing listing = context_.platform.listFolder(path, pictureFilePatterns()).take();
    folderList_->setFolder(path, listing.folders);
    fileList_->setFolder(path, listing.files);
    driveList_->showDriveOf(path);
    previewedRow_ = -1;
}

void CellPicker::openChosenDrive() {
    const QString wanted = driveList_->currentData().toString();
    try {
        openFolder(wanted);
    } catch (const Failure&) {
        // A volume that cannot be read: the drive list goes back to the folder still shown.
        driveList_->showDriveOf(folderList_->path());
        throw;
    }
}

void CellPicker::openChosenFolder() {
    // Opening the folder that is open reads it again, which shows files added meanwhile.
    const QString wanted = FolderList::itemPath(folderList_->currentItem());
    if (wanted.isEmpty()) {
        return;
    }
    try {
        openFolder(wanted);
    } catch (const Failure&) {
        // The folder list keeps showing the folder that is open.
        folderList_->setCurrentItem(folderList_->findFolder(folderList_->path()));
        throw;
    }
}

QString CellPicker::chosenPath() const {
    return joinFolderAndName(fileList_->path(), fileList_->fileName());
}

QString CellPicker::pathOfRow(int row) const {
    return joinFolderAndName(fileList_->path(), fileList_->item(row)->text());
}

void CellPicker::previewChosenFile() {
    const QList<int> rows = fileList_->chosenRows();
    if (rows.isEmpty()) {
        previewedRow_ = -1;
        return;
    }
    // The preview follows the file clicked or moved to last. When that one was just taken out
    // of a choice of several, a chosen file the preview shows stays, else the last chosen shows.
    int row = fileList_->currentRow();
    if (!rows.contains(row)) {
        if (rows.contains(previewedRow_)) {
            return;
        }
        row = rows.back();
    }
    const QString path = pathOfRow(row);
    Result<QImage> picture = [&] {
        const BusyCursor hourglass;
        return context_.platform.loadPicture(path, context_.document.state().pictureTarget());
    }();
    if (!picture) {
        // The preview keeps its picture, so the file leaves the choice and the file the preview
        // shows stays or becomes chosen and current: a following 「決定！」 of one file then
        // records the path of the picture it takes.
        fileList_->dropChoice(row, previewedRow_);
    }
    preview_->setPicture(std::move(picture).take());
    previewedRow_ = row;
    previewSource_ = context_.platform.resolvePath(path);
}

void CellPicker::takeCell() {
    // The cells of one load, taken one by one or several at once, are one step.
    //: An undo step: Undo: Load cells.
    // The same English as the window's title, another Japanese.
    static const char* const step[2] =
        QT_TRANSLATE_NOOP3("pp::CellPicker", "Load cells", "undo step");
    context_.guard.recordStep(stepNamed<CellPicker>(step[0], step[1]), true);
    const QList<int> rows = fileList_->chosenRows();
    if (rows.size() > 1 || (rows.size() == 1 && rows.front() != previewedRow_)) {
        takeCells(rows);
        return;
    }
    // The cell gets the picture the preview shows, whatever the list has chosen now.
    const PreviewedCell cell{chosenPath(), fileList_->fileName(), preview_->picture(),
                             previewSource_};
    afterTake(takePreviewedCell(context_.platform, context_.document.state(), cell).take());
}

void CellPicker::takeCells(const QList<int>& rows) {
    QStringList paths;
    QStringList names;
    for (int row : rows) {
        names.append(fileList_->item(row)->text());
        paths.append(pathOfRow(row));
    }
    Result<PickStep> step = [&] {
        const BusyCursor hourglass;
        return takeFiles(context_.platform, context_.document.state(), paths, names);
    }();
    afterTake(std::move(step).take());
}

void CellPicker::afterTake(PickStep step) {
    if (step == PickStep::Completed) {
        hide();
        showOpeningPicture();
    }
}

void CellPicker::stepBack() {
    stepBackPick(context_.document.state());
}

void CellPicker::resetOnClose() {
    restartPickLoad(context_.document.state());
    showOpeningPicture();
}

}  // namespace pp
