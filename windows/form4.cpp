/*
 * How-to window, built in code: a fixed-size green window with explanation labels and two grey
 * buttons. わかった hides it. お絵描きソフト tries the platform's list of paint programs in order, starts the
 * first one that exists and launches, and otherwise reports every failure in one message. formLoad
 * places the window at a fixed position instead of centring it.
 */
#include "form4.h"

#include "dialogcontrols.h"
#include "platform.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace pp {

namespace {

// Background colours in bgrColour's packed form, used for the window, the buttons and the
// file-type note.
constexpr QColor kGreen = bgrColour(0x00C0FFC0);
constexpr QColor kGrey = bgrColour(0x00C0C0C0);
constexpr QColor kYellow = bgrColour(0x00C0FFFF);

// Shown whole in Label2; lines break only at these newlines.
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

Form4::Form4(AppContext& context)
    : Form(context, QStringLiteral("Form4"), QStringLiteral("遊び方"), twipsSize(4740, 3420)) {
    setFixedSize(twipsSize(4740, 3420));
    setBackColour(this, kGreen);

    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("まず、"),
              twipsRect(240, 360, 495, 255), kGreen);
    QPushButton* command2 =
        makeButton(this, QStringLiteral("Command2"), QStringLiteral("お絵描きソフト"),
                   twipsRect(720, 240, 1335, 375));
    setBackColour(command2, kGrey);
    makeLabel(this, QStringLiteral("Label8"), QStringLiteral("で、セルとなる絵を描きましょう。"),
              twipsRect(2040, 360, 2535, 255), kGreen);
    makeLabel(this, QStringLiteral("Label2"), kSteps, twipsRect(240, 720, 4215, 1815), kGreen);
    QPushButton* command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("わかった"),
                                       twipsRect(480, 2760, 1575, 495));
    setBackColour(command1, kGrey);
    QLabel* label7 = makeLabel(this, QStringLiteral("Label7"),
                               QStringLiteral(".bmp .gif .jpg .jpeg    ファイルが使えます。"),
                               twipsRect(2640, 2760, 1695, 495), kYellow);
    // The note wraps within its own width instead of running past the window's edge.
    label7->setWordWrap(true);

    setTabOrder(command1, command2);
    command1->setFocus();
    connectHandler(context_.guard, command1, &QPushButton::clicked, this, &Form4::Command1_Click);
    connectHandler(context_.guard, command2, &QPushButton::clicked, this, &Form4::Command2_Click);
}

// Windows gets a single program; every other platform gets five names, tried in the order listed.
QStringList Form4::paintPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("pbrush.exe")};
#else
    return {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"), QStringLiteral("pinta"),
            QStringLiteral("gimp"), QStringLiteral("krita")};
#endif
}

void Form4::formLoad() {
    // Form::formLoad is not called, so the window is not centred.
    move(px(1800), px(1800));
}

void Form4::Command1_Click() {
    hide();
}

void Form4::Command2_Click() {
    // Every press starts one more; nothing checks whether one already runs.
    const QStringList programs = paintPrograms();
    QString reasons;
    for (const QString& program : programs) {
        // A program that is not found is skipped and adds no reason. If none is found, the message
        // lists only the names searched.
        if (!context_.platform.programExists(program)) {
            continue;
        }
        const Status started = context_.platform.launchProgram(program);
        if (started.ok()) {
            // The first successful launch ends the search without any message.
            return;
        }
        // Each launch failure adds a line of the form "name: message"; for example, two programs
        // that are found but fail add two lines.
        reasons += u'\n' + program + QStringLiteral(": ") + started.error().message;
    }
    context_.platform.showMessage(QStringLiteral("お絵描きソフトを起動できませんでした。\n"
                                                 "次のソフトを探しました: ") +
                                      programs.join(QStringLiteral(", ")) + reasons,
                                  QStringLiteral("エラー"));
}

}  // namespace pp
