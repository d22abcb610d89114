// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/packageloadwindow.h"

#include "animation/animationstate.h"
#include "formats/listfiles.h"
#include "platform/platform.h"
#include "transactions/packageload.h"
#include "transactions/recentlist.h"
#include "windows/busycursor.h"
#include "windows/dialogcontrols.h"
#include "windows/handlerguard.h"
#include "windows/twips.h"

#include <QListWidget>
#include <QPushButton>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form8");
const QString loadButton = QStringLiteral("Command1");
const QString packageList = QStringLiteral("File1");
}  // namespace names

}  // namespace

PackageLoadWindow::PackageLoadWindow(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(2160, 2340)),
      loadButton_(makeButton(this, names::loadButton, {}, twipsRect(240, 1920, 1695, 375))),
      packageList_(new QListWidget(this)) {
    retranslate();
    packageList_->setObjectName(names::packageList);
    packageList_->setGeometry(twipsRect(120, 120, 1935, 1710));
    packageList_->setSelectionMode(QAbstractItemView::SingleSelection);
    setTabOrder(loadButton_, packageList_);

    on(loadButton_, &QPushButton::clicked, &PackageLoadWindow::loadChosenPackage);
}

void PackageLoadWindow::retranslate() {
    //: Loads a package made with "Convert"; also its undo step: Undo: Load a package.
    setWindowTitle(tr("Load a package"));
    loadButton_->setText(tr("Load"));
}

void PackageLoadWindow::initialise() {
    SecondaryWindow::initialise();
    // The list is read once, when the window is made: a package converted later shows up only
    // after the window was closed and opened again.
    const Platform& platform = context_.platform;
    Result<FolderListing> listing =
        platform.listFolder(platform.currentDirectory(), {u'*' + formats::kPackageExtension});
    if (listing.ok()) {
        packageList_->addItems(listing.value().files);
    } else {
        // The window still opens, with an empty list, and says why it is empty.
        context_.guard.showError(listing.error());
    }
    loadButton_->setFocus();
}

void PackageLoadWindow::loadChosenPackage() {
    context_.guard.recordStep(stepNamed<PackageLoadWindow>(QT_TR_NOOP("Load a package")));
    const QListWidgetItem* selected = packageList_->currentItem();
    if (!selected || !selected->isSelected()) {
        context_.platform.showMessage(tr("Please choose a file."), HandlerGuard::messageTitle());
        return;
    }
    const QString listFile = selected->text();
    {
        const BusyCursor busy(loadButton_);
        loadPackage(context_.platform, context_.document.state(), listFile,
                    packageFolderOf(context_.platform, listFile))
            .check();
    }
    context_.document.recent().add(
        {RecentEntry::Kind::Package, {context_.platform.resolvePath(listFile)}});
    hide();
}

}  // namespace pp
