// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/packageexportwindow.h"

#include "transactions/recentlist.h"
#include "windows/busycursor.h"

#include "animation/animationstate.h"
#include "platform/platform.h"
#include "transactions/packageexport.h"
#include "windows/dialogcontrols.h"
#include "windows/twips.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form7");
const QString startButton = QStringLiteral("Command1");
const QString explanation = QStringLiteral("Label1");
const QString nameCaption = QStringLiteral("Label2");
const QString nameEdit = QStringLiteral("Text1");
}  // namespace names

}  // namespace

PackageExportWindow::PackageExportWindow(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(4635, 2520)) {
    explanation_ =
        makeLabel(this, names::explanation, {}, twipsRect(120, 120, 4455, 1335), Qt::white);
    nameCaption_ =
        makeLabel(this, names::nameCaption, {}, twipsRect(120, 1560, 1215, 255), Qt::white);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(names::nameEdit);
    nameEdit_->setGeometry(twipsRect(1440, 1560, 1815, 270));
    startButton_ = makeButton(this, names::startButton, {}, twipsRect(1440, 1920, 1815, 495));
    retranslate();
    setTabOrder(nameEdit_, startButton_);
    setFocusProxy(nameEdit_);

    on(startButton_, &QPushButton::clicked, &PackageExportWindow::exportPackage);
}

void PackageExportWindow::retranslate() {
    //: The window that makes a package of the animation, for another user to load.
    setWindowTitle(tr("Convert"));
    //: Seven lines as broken here (the second empty), each no wider than the window. "Start
    //: converting" is the window's button; a .kfm file is the package's list file.
    explanation_->setText(
        tr("Convert your animation\n"
           "\n"
           "Converting lets you show the animation you made\n"
           "to other people.\n"
           "Type a folder name and press \"Start converting\".\n"
           "A .kfm file and a folder with the pictures of the\n"
           "cells are made in the same folder as this program."));
    nameCaption_->setText(tr("Folder name"));
    startButton_->setText(tr("Start converting"));
}

void PackageExportWindow::initialise() {
    SecondaryWindow::initialise();
    nameEdit_->setFocus();
}

void PackageExportWindow::showAlreadyMade() {
    context_.platform.showMessage(tr("This folder already exists.\n"
                                     "Please choose another folder name."),
                                  tr("Error"));
}

void PackageExportWindow::exportPackage() {
    Result<PackageExport> made = [this] {
        const BusyCursor hourglass;
        // The package copies the files: they hold the last stroke first.
        context_.document.writeDrawings();
        return pp::exportPackage(context_.platform, context_.document.state().data(),
                                 nameEdit_->text(), context_.vars.lastPackageFolder);
    }();
    const PackageExport package = std::move(made).take();
    if (package.alreadyMade) {
        showAlreadyMade();
        return;
    }
    context_.vars.lastPackageFolder = package.folder;
    context_.document.recent().add(
        {RecentEntry::Kind::Package,
         {QDir::fromNativeSeparators(package.folder) + QStringLiteral(".kfm")}});
    hide();
}

}  // namespace pp
