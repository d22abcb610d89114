// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "packageloadwindow.h"

#include "animationstate.h"
#include "busycursor.h"
#include "handlerguard.h"
#include "packageload.h"
#include "platform.h"
#include "twips.h"

#include <QListWidget>
#include <QPushButton>

namespace pp {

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
    {
        const BusyCursor busy(loadButton_);
        loadPackage(context_.platform, context_.state, listFile,
                    packageFolderOf(context_.platform, listFile))
            .check();
    }
    hide();
}

}  // namespace pp
