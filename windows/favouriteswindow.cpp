// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/favouriteswindow.h"

#include "animation/animationstate.h"
#include "platform/platform.h"
#include "transactions/favourites.h"
#include "transactions/recentlist.h"
#include "windows/busycursor.h"
#include "windows/dialogcontrols.h"
#include "windows/twips.h"

#include <QLabel>
#include <QPushButton>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form6");
const QString registerButton = QStringLiteral("Command1");
const QString dismissButton = QStringLiteral("Command2");
const QString readButton = QStringLiteral("Command3");
const QString explanation = QStringLiteral("Label1");
const QString warning = QStringLiteral("Label2");
}  // namespace names

}  // namespace

FavouritesWindow::FavouritesWindow(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(3225, 3315)),
      registerButton_(makeButton(this, names::registerButton, {}, twipsRect(240, 1200, 1215, 375))),
      dismissButton_(makeButton(this, names::dismissButton, {}, twipsRect(1080, 2880, 975, 375))),
      explanation_(makeLabel(this, names::explanation, {}, twipsRect(240, 120, 2655, 975),
                             QColor(0xE0, 0xE0, 0xE0))),
      readButton_(makeButton(this, names::readButton, {}, twipsRect(1680, 1200, 1215, 375))),
      warning_(makeLabel(this, names::warning, {}, twipsRect(120, 1680, 3015, 975),
                         QColor(0xFF, 0xC0, 0xC0))) {
    retranslate();
    // Not resizable, close box only.
    setFixedSize(twipsSize(3225, 3315));
    setBackColour(this, QColor(0xC0, 0xC0, 0xC0));
    explanation_->setWordWrap(true);

    setTabOrder(registerButton_, dismissButton_);
    setTabOrder(dismissButton_, readButton_);

    on(registerButton_, &QPushButton::clicked, &FavouritesWindow::registerCells);
    on(dismissButton_, &QPushButton::clicked, &FavouritesWindow::dismiss);
    on(readButton_, &QPushButton::clicked, &FavouritesWindow::readFavourites);
}

void FavouritesWindow::retranslate() {
    setWindowTitle(tr("Favourite cells"));
    //: Adds the cells to the favourites.
    registerButton_->setText(tr("Add"));
    dismissButton_->setText(tr("Cancel"));
    //: Wraps in a box of about 30 characters by 4 lines.
    explanation_->setText(
        tr("Loading cells one by one is tedious. When you have made an "
           "animation you like, add it to your favourites and load it in "
           "one go."));
    //: Loads the favourites.
    readButton_->setText(tr("Load"));
    //: Five lines, each as wide as the window.
    warning_->setText(
        tr("Please note\n"
           "Once the cells are added, do not\n"
           "move their picture files.\n"
           "Empty cells may be added too,\n"
           "so take care when adding."));
}

void FavouritesWindow::initialise() {
    SecondaryWindow::initialise();
    registerButton_->setFocus();
}

void FavouritesWindow::registerCells() {
    // The list names the files: they hold the last stroke (a new copy exists) before it does.
    context_.document.writeDrawings();
    registerFavourites(context_.platform, context_.document.state().data()).check();
    context_.platform.showMessage(tr("Saved."), tr("Confirmation"));
    dismiss();
}

void FavouritesWindow::dismiss() {
    hide();
}

void FavouritesWindow::readFavourites() {
    //: An undo step: Undo: Load favourites.
    context_.guard.recordStep(stepNamed<FavouritesWindow>(QT_TR_NOOP("Load favourites")));
    {
        // The window takes no input and shows the hourglass while the pictures are read; both
        // end before the message box, so the box is not answered under an hourglass.
        const BusyCursor busy(this);
        pp::readFavourites(context_.platform, context_.document.state()).check();
    }
    context_.document.recent().add(
        {RecentEntry::Kind::Favourites, {context_.platform.resolvePath(kFavouritesFile)}});
    context_.platform.showMessage(tr("Loaded."), tr("Confirmation"));
    dismiss();
}

}  // namespace pp
