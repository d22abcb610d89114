// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/howtowindow.h"

#include "platform/platform.h"
#include "windows/dialogcontrols.h"
#include "windows/handlerguard.h"
#include "windows/twips.h"

#include <QPushButton>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form4");
const QString dismissButton = QStringLiteral("Command1");
const QString paintButton = QStringLiteral("Command2");
const QString firstWords = QStringLiteral("Label1");
const QString steps = QStringLiteral("Label2");
const QString fileTypes = QStringLiteral("Label7");
const QString drawWords = QStringLiteral("Label8");
}  // namespace names

constexpr QColor kGreen = bgrColour(0x00C0FFC0);
constexpr QColor kGrey = bgrColour(0x00C0C0C0);
constexpr QColor kYellow = bgrColour(0x00C0FFFF);

const QString kSteps = QStringLiteral(
    "（画面サイズは250ピクセル×160ピクセルくらいです）\n"
    "\n"
    "そして、メニューの「アニメセルのロード」を選んで、\n"
    "\n"
    "１コマずつ、描いた絵を選択します。\n"
    "\n"
    "あとは、開始！ボタンを押すだけ！あなただけの\n"
    "\n"
    "オリジナルアニメーションの出来上がりです。");

}  // namespace

HowToWindow::HowToWindow(AppContext& context)
    : SecondaryWindow(context, names::window, QStringLiteral("遊び方"), twipsSize(4740, 3420)) {
    setFixedSize(twipsSize(4740, 3420));
    setBackColour(this, kGreen);

    makeLabel(this, names::firstWords, QStringLiteral("まず、"), twipsRect(240, 360, 495, 255),
              kGreen);
    QPushButton* paintButton = makeButton(
        this, names::paintButton, QStringLiteral("お絵描きソフト"), twipsRect(720, 240, 1335, 375));
    setBackColour(paintButton, kGrey);
    makeLabel(this, names::drawWords, QStringLiteral("で、セルとなる絵を描きましょう。"),
              twipsRect(2040, 360, 2535, 255), kGreen);
    placeLabel(new FixedPitchLabel(kSteps, this), names::steps, twipsRect(240, 720, 4215, 1815),
               kGreen);
    QPushButton* dismissButton = makeButton(this, names::dismissButton, QStringLiteral("わかった"),
                                            twipsRect(480, 2760, 1575, 495));
    setBackColour(dismissButton, kGrey);
    QLabel* fileTypes = makeLabel(this, names::fileTypes,
                                  QStringLiteral(".bmp .gif .jpg .jpeg    ファイルが使えます。"),
                                  twipsRect(2640, 2760, 1695, 495), kYellow);
    fileTypes->setWordWrap(true);

    setTabOrder(dismissButton, paintButton);
    dismissButton->setFocus();
    on(dismissButton, &QPushButton::clicked, &HowToWindow::dismiss);
    on(paintButton, &QPushButton::clicked, &HowToWindow::startPaintProgram);
}

QStringList HowToWindow::paintPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("pbrush.exe")};
#else
    return {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"), QStringLiteral("pinta"),
            QStringLiteral("gimp"), QStringLiteral("krita")};
#endif
}

QStringList HowToWindow::installedPaintPrograms(const Platform& platform) {
    QStringList installed;
    for (const DesktopProgram& program :
         platform.programsFor(QStringLiteral("image/png"), QStringLiteral("Graphics"))) {
        if (!installed.contains(program.executable)) {
            installed << program.executable;
        }
    }
    if (installed.isEmpty()) {
        for (const QString& program : paintPrograms()) {
            if (platform.programExists(program)) {
                installed << program;
            }
        }
    }
    return installed;
}

void HowToWindow::initialise() {
    move(px(1800), px(1800));
}

void HowToWindow::dismiss() {
    hide();
}

void HowToWindow::startPaintProgram() {
    // Every press starts one more; nothing checks whether one already runs.
    const QStringList programs = paintPrograms();
    QString reasons;
    for (const QString& program : installedPaintPrograms(context_.platform)) {
        const Status started = context_.platform.launchProgram(program);
        if (started.ok()) {
            return;
        }
        reasons += u'\n' + program + QStringLiteral(": ") + started.error().message;
    }
    context_.guard.showError(Error{ErrorCode::LaunchFailed,
                                   QStringLiteral("お絵描きソフトを起動できませんでした。"),
                                   QStringLiteral("次のソフトを探しました: ") +
                                       programs.join(QStringLiteral(", ")) + reasons});
}

}  // namespace pp
