// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packageloadwindow.h"

#include "animationstate.h"
#include "busycursor.h"
#include "cellloader.h"
#include "handlerguard.h"
#include "listfiles.h"
#include "platform.h"
#include "twips.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>

namespace pp {

namespace {

// A complaint about a package list file, with the file named.
Failure listFailure(const Platform& platform, const QString& listFile, Error error) {
    const QString file = QDir::toNativeSeparators(platform.resolvePath(listFile));
    error.detail = error.detail.isEmpty() ? file : file + u'\n' + error.detail;
    return Failure(std::move(error));
}

}  // namespace

PackageLoadWindow::PackageLoadWindow(AppContext& context)
    : SecondaryWindow(context, QStringLiteral("Form8"),
                      QStringLiteral("コンバートファイルのロード"), twipsSize(2160, 2340)),
      loadButton_(new QPushButton(QStringLiteral("読み出し"), this)),
      packageList_(new QListWidget(this)) {
    loadButton_->setObjectName(QStringLiteral("Command1"));
    loadButton_->setGeometry(twipsRect(240, 1920, 1695, 375));
    packageList_->setObjectName(QStringLiteral("File1"));
    packageList_->setGeometry(twipsRect(120, 120, 1935, 1710));
    packageList_->setSelectionMode(QAbstractItemView::SingleSelection);
    setTabOrder(loadButton_, packageList_);

    on(loadButton_, &QPushButton::clicked, &PackageLoadWindow::loadChosenPackage);
}

void PackageLoadWindow::initialise() {
    SecondaryWindow::initialise();
    // The list is read once, when the window is made: a package converted later shows up only
    // after the window was closed and opened again.
    const Platform& platform = context_.platform;
    Result<FolderListing> listing =
        platform.listFolder(platform.currentDirectory(), {QStringLiteral("*.kfm")});
    if (listing.ok()) {
        packageList_->addItems(listing.value().files);
    } else {
        // The window still opens, with an empty list, and says why it is empty.
        context_.platform.showMessage(HandlerGuard::messageText(listing.error()),
                                      HandlerGuard::messageTitle());
    }
    loadButton_->setFocus();
}

void PackageLoadWindow::loadChosenPackage() {
    const QListWidgetItem* selected = packageList_->currentItem();
    if (!selected || !selected->isSelected()) {
        context_.platform.showMessage(QStringLiteral("ファイルを選んでください"),
                                      QStringLiteral("エラー"));
        return;
    }
    const QString listFile = selected->text();
    context_.vars.packageBase = listFile.chopped(std::min<qsizetype>(4, listFile.size()));
    const BusyCursor busy(loadButton_);
    loadPackage(listFile);
    hide();
}

void PackageLoadWindow::loadPackage(const QString& listFile) {
    Platform& platform = context_.platform;
    AnimationState& state = context_.state;

    // A package comes from another user: everything in it is checked and every picture decoded
    // before the animation changes, so a package that cannot be read whole changes nothing.
    const QByteArray bytes = platform.readFile(listFile).take();
    Result<formats::PackageList> read = formats::readPackageList(bytes);
    if (!read.ok()) {
        throw listFailure(platform, listFile, read.error());
    }
    const formats::PackageList list = std::move(read).value();
    if (!isPresetRate(list.rate)) {
        throw listFailure(
            platform, listFile,
            Error{ErrorCode::BadRate, QStringLiteral("このコマ間隔では再生できません。"),
                  QStringLiteral("1秒間のコマ数: %1").arg(list.rate)});
    }
    if (list.names.size() > kSlotCount) {
        throw listFailure(
            platform, listFile,
            Error{ErrorCode::TooManyCells, QStringLiteral("セルが多すぎるため読み出せません。"),
                  QStringLiteral("%1 枚 (%2 枚まで)").arg(list.names.size()).arg(kSlotCount)});
    }
    // The pictures are looked up in the package folder beside the list file; a name that
    // would lead out of that folder is refused.
    const QString folder = platform.currentDirectory() + u'/' + context_.vars.packageBase;
    QStringList paths;
    paths.reserve(list.names.size());
    for (const QString& name : list.names) {
        if (!formats::isBareName(name)) {
            throw listFailure(platform, listFile,
                              Error{ErrorCode::BadName,
                                    QStringLiteral("パッケージのフォルダの中の絵を指していない"
                                                   "名前があります。"),
                                    QStringLiteral("「%1」").arg(name)});
        }
        paths.append(folder + u'/' + name);
    }
    const QList<QImage> pictures = decodePictures(platform, paths, state.pictureTarget()).take();

    // The cell table is left alone: it keeps the cells of the last picker load or favourites
    // read, which registering and converting use.
    const int count = int(pictures.size());
    state.setLoadStarted();
    state.chooseRate(list.rate);
    state.setPictures(0, pictures, resolvePaths(platform, paths));
    state.setCountWithMarks(count);
    state.setLoadedCount(count);
}

}  // namespace pp
