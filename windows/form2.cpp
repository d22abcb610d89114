#include "form2.h"

#include "busycursor.h"

#include "animationstate.h"
#include "dialogcontrols.h"
#include "folderlists.h"
#include "picturebox.h"
#include "platform.h"
#include "twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace pp {

namespace {

// The picker's captions sit centred in the height of their boxes, where dialogcontrols'
// makeLabel puts text at the top; hence a label of its own.
QLabel* makeCaption(const QString& name, const QString& text, QRect geometry, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

Form2::Form2(AppContext& context)
    : Form(context, QStringLiteral("Form2"), QStringLiteral("アニメセルのロード"),
           twipsSize(5160, 4635)),
      label2_(new QLabel(QStringLiteral("1"), this)) {
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint) & ~Qt::WindowMaximizeButtonHint);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(twipsRect(2640, 3240, 495, 255));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buildControls();
}

void Form2::buildControls() {
    makeCaption(QStringLiteral("Label6"), QStringLiteral("ドライブ↓"),
                twipsRect(240, 120, 975, 255), this);
    drive1_ = new DriveList(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setGeometry(twipsRect(120, 360, 2295, 300));

    makeCaption(QStringLiteral("Label5"), QStringLiteral("フォルダ↓"),
                twipsRect(240, 720, 975, 255), this);
    dir1_ = new FolderList(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setGeometry(twipsRect(120, 960, 2295, 1350));

    makeCaption(QStringLiteral("Label3"), QStringLiteral("ファイル↓"),
                twipsRect(240, 2400, 1095, 255), this);
    file1_ = new FileList(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(twipsRect(120, 2640, 2295, 1890));

    QLabel* label4 = makeCaption(QStringLiteral("Label4"), QStringLiteral("プレビュー"),
                                 twipsRect(2520, 840, 2535, 255), this);
    label4->setAlignment(Qt::AlignCenter);
    label4->setAutoFillBackground(true);
    QPalette palette = label4->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0xC0));
    label4->setPalette(palette);

    image1_ = new PictureBox(this);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(twipsRect(2520, 1320, 2535, 1575));

    makeCaption(QStringLiteral("Label1"), QStringLiteral("コマ目はどれにする？"),
                twipsRect(3240, 3240, 1695, 375), this);
    command1_ = makeButton(this, QStringLiteral("Command1"), QStringLiteral("決定！"),
                           twipsRect(2520, 3720, 1095, 615));
    command2_ = makeButton(this, QStringLiteral("Command2"), QStringLiteral("１つ戻る"),
                           twipsRect(3840, 3720, 1095, 615));

    setTabOrder(drive1_, file1_);
    setTabOrder(file1_, dir1_);
    setTabOrder(dir1_, command1_);
    setTabOrder(command1_, command2_);

    on(drive1_, &QComboBox::currentIndexChanged, &Form2::Drive1_Change);
    on(dir1_, &QListWidget::itemActivated, &Form2::Dir1_Change);
    on(file1_, &QListWidget::itemSelectionChanged, &Form2::File1_Click);
    on(command1_, &QPushButton::clicked, &Form2::Command1_Click);
    on(command2_, &QPushButton::clicked, &Form2::Command2_Click);
}

QStringList Form2::filePatterns() {
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
            QStringLiteral("*.jpeg")};
}

void Form2::setCounter(int number) {
    label2_->setText(QString::number(number));
}

int Form2::counter() const {
    return label2_->text().toInt();
}

void Form2::formLoad() {
    Form::formLoad();
    image1_->setPicture(openingPicture());

    // The lists start at the current directory. The window must open even when that folder
    // cannot be read: the lists then stay empty and say why once.
    Platform& platform = context_.platform;
    const QString here = platform.currentDirectory();
    drive1_->setDrives(platform.drives());
    drive1_->setSource([&platform] { return platform.drives(); });
    drive1_->showDriveOf(here);
    Result<FolderListing> listing = platform.listFolder(here, filePatterns());
    if (listing) {
        dir1_->setFolder(here, listing.value().folders);
        file1_->setFolder(here, listing.value().files);
    } else {
        dir1_->setFolder(here, {});
        file1_->setFolder(here, {});
        platform.showMessage(HandlerGuard::messageText(listing.error()),
                             HandlerGuard::messageTitle());
    }
    previewedRow_ = -1;
}

QImage Form2::openingPicture() const {
    // The start picture only decorates the preview; without it the picker still works.
    Result<QImage> picture = context_.platform.loadPicture(
        context_.platform.dataFile(QStringLiteral("opening.bmp")), context_.state.pictureTarget());
    return picture ? picture.value() : QImage();
}

void Form2::openFolder(const QString& path) {
    FolderListing listing = context_.platform.listFolder(path, filePatterns()).take();
    dir1_->setFolder(path, listing.folders);
    file1_->setFolder(path, listing.files);
    drive1_->showDriveOf(path);
    previewedRow_ = -1;
}

void Form2::Drive1_Change() {
    const QString wanted = drive1_->currentData().toString();
    try {
        openFolder(wanted);
    } catch (const Failure&) {
        // A volume that cannot be read: the drive list goes back to the folder still shown.
        drive1_->showDriveOf(dir1_->path());
        throw;
    }
}

void Form2::Dir1_Change() {
    // Opening the folder that is open reads it again, which shows files added meanwhile.
    const QString wanted = FolderList::itemPath(dir1_->currentItem());
    if (wanted.isEmpty()) {
        return;
    }
    try {
        openFolder(wanted);
    } catch (const Failure&) {
        // The folder list keeps showing the folder that is open.
        dir1_->setCurrentItem(dir1_->findFolder(dir1_->path()));
        throw;
    }
}

QString Form2::chosenPath() const {
    return joinFolderAndName(file1_->path(), file1_->fileName());
}

void Form2::File1_Click() {
    const int row = file1_->chosenRow();
    if (row < 0) {
        previewedRow_ = -1;
        return;
    }
    const QString path = chosenPath();
    Result<QImage> picture = [&] {
        const BusyCursor hourglass;
        return context_.platform.loadPicture(path, context_.state.pictureTarget());
    }();
    if (!picture) {
        // The preview keeps its picture, so the choice goes back to the file it shows: a
        // following 「決定！」 then records the path of the picture it takes.
        file1_->setChosenRow(previewedRow_);
    }
    image1_->setPicture(std::move(picture).take());
    previewedRow_ = row;
}

void Form2::Command1_Click() {
    AnimationState& state = context_.state;
    const int pos = state.data().pickPos;
    // The cell records the file's path, which registering and converting use later: a file
    // removed since its preview is refused rather than recorded.
    if (!file1_->fileName().isEmpty() && !context_.platform.exists(chosenPath())) {
        throw Failure(Error{ErrorCode::FileMissing,
                            QStringLiteral("選んだ画像ファイルが見つかりません。削除されたか、"
                                           "移動されたようです。"),
                            QDir::toNativeSeparators(chosenPath())});
    }
    // The slot gets the picture the preview shows, shared, not read again.
    state.setCell(pos, chosenPath(), file1_->fileName());
    state.setPicture(pos, image1_->picture());
    setCounter(counter() + 1);
    state.setPickPos(pos + 1);
    if (pos + 1 > state.cellCount() - 1) {
        state.setLoadedCount(state.cellCount());
        hide();
        state.setPickPos(0);
        setCounter(1);
        image1_->setPicture(openingPicture());
    }
}

void Form2::Command2_Click() {
    AnimationState& state = context_.state;
    const int pos = state.data().pickPos;
    if (pos > 0) {
        state.setPickPos(pos - 1);
        setCounter(counter() - 1);
    }
}

void Form2::formUnload() {
    context_.state.setPickPos(0);
    setCounter(1);
    image1_->setPicture(openingPicture());
}

}  // namespace pp
