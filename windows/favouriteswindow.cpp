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
    : SecondaryWindow(context, names::window, QStringLiteral("自作セルの登録"),
                      twipsSize(3225, 3315)),
      registerButton_(makeButton(this, names::registerButton, QStringLiteral("登録する"),
                                 twipsRect(240, 1200, 1215, 375))),
      dismissButton_(makeButton(this, names::dismissButton, QStringLiteral("やめる"),
                                twipsRect(1080, 2880, 975, 375))),
      explanation_(
          makeLabel(this, names::explanation,
                    QStringLiteral("いちいちロードするのは面倒です。お気に入りのアニメーション"
                                   "が作れたら、登録しましょう。　　　　　　　　登録しておけ"
                                   "ば、ロードの手間が　はぶけます。"),
                    twipsRect(240, 120, 2655, 975), QColor(0xE0, 0xE0, 0xE0))),
      readButton_(makeButton(this, names::readButton, QStringLiteral("読み出し"),
                             twipsRect(1680, 1200, 1215, 375))),
      warning_(makeLabel(this, names::warning,
                         QStringLiteral("登録の際の注意\n"
                                        "登録した後は絵のファイルを\n"
                                        "移動させないようにしてください\n"
                                        "また、空白を登録してしまう可能性も\n"
                                        "ありますので注意して登録してください"),
                         twipsRect(120, 1680, 3015, 975), QColor(0xFF, 0xC0, 0xC0))) {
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

void FavouritesWindow::initialise() {
    SecondaryWindow::initialise();
    registerButton_->setFocus();
}

void FavouritesWindow::registerCells() {
    // The list names the files: they hold the last stroke (a new copy exists) before it does.
    context_.writeDrawings();
    registerFavourites(context_.platform, context_.state.data()).check();
    context_.platform.showMessage(QStringLiteral("保存しました"), QStringLiteral("確認"));
    dismiss();
}

void FavouritesWindow::dismiss() {
    hide();
}

void FavouritesWindow::readFavourites() {
    context_.guard.recordStep(QStringLiteral("読み出し"));
    {
        // The window takes no input and shows the hourglass while the pictures are read; both
        // end before the message box, so the box is not answered under an hourglass.
        const BusyCursor busy(this);
        pp::readFavourites(context_.platform, context_.state).check();
    }
    context_.recent->add(
        {RecentEntry::Kind::Favourites, {context_.platform.resolvePath(kFavouritesFile)}});
    context_.platform.showMessage(QStringLiteral("読み出しました"), QStringLiteral("確認"));
    dismiss();
}

}  // namespace pp
