// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "howtowindow.h"

#include "dialogcontrols.h"
#include "platform.h"
#include "twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace pp {

namespace {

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

// Lines at a fixed pitch: the nine lines of the steps share a box designed for a font of
// tighter line spacing than most fonts with Japanese glyphs have.
class LinesLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        const QStringList lines = text().split(u'\n');
        const QFontMetrics metrics = fontMetrics();
        const int pitch = std::min(metrics.lineSpacing(), height() / int(lines.size()));
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        for (int i = 0; i < lines.size(); ++i) {
            p.drawText(QPoint(0, i * pitch + metrics.ascent()), lines[i]);
        }
    }
};

// Whether every text of the window fits its designed box in this font.
bool textsFit(const QFont& font, const QList<QLabel*>& oneLine, const QLabel* steps,
              const QLabel* wrapped, const QPushButton* button) {
    const QFontMetrics metrics(font);
    for (const QLabel* label : oneLine) {
        if (metrics.horizontalAdvance(label->text()) > label->width()) {
            return false;
        }
    }
    for (const QString& line : steps->text().split(u'\n')) {
        if (metrics.horizontalAdvance(line) > steps->width()) {
            return false;
        }
    }
    const QRect box(0, 0, wrapped->width(), 10 * wrapped->height());
    if (metrics.boundingRect(box, Qt::TextWordWrap, wrapped->text()).height() > wrapped->height()) {
        return false;
    }
    return metrics.horizontalAdvance(button->text()) + 8 <= button->width();
}

}  // namespace

HowToWindow::HowToWindow(AppContext& context)
    : SecondaryWindow(context, QStringLiteral("Form4"), QStringLiteral("遊び方"),
                      twipsSize(4740, 3420)) {
    setFixedSize(twipsSize(4740, 3420));
    setBackColour(this, kGreen);

    QLabel* firstWords = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("まず、"),
                                   twipsRect(240, 360, 495, 255), kGreen);
    QPushButton* paintButton =
        makeButton(this, QStringLiteral("Command2"), QStringLiteral("お絵描きソフト"),
                   twipsRect(720, 240, 1335, 375));
    setBackColour(paintButton, kGrey);
    QLabel* drawWords = makeLabel(this, QStringLiteral("Label8"),
                                  QStringLiteral("で、セルとなる絵を描きましょう。"),
                                  twipsRect(2040, 360, 2535, 255), kGreen);
    QLabel* steps = placeLabel(new LinesLabel(kSteps, this), QStringLiteral("Label2"),
                               twipsRect(240, 720, 4215, 1815), kGreen);
    QPushButton* dismissButton =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("わかった"),
                   twipsRect(480, 2760, 1575, 495));
    setBackColour(dismissButton, kGrey);
    QLabel* fileTypes = makeLabel(this, QStringLiteral("Label7"),
                                  QStringLiteral(".bmp .gif .jpg .jpeg    ファイルが使えます。"),
                                  twipsRect(2640, 2760, 1695, 495), kYellow);
    fileTypes->setWordWrap(true);

    // The design's boxes were measured for a small system font (about 12 pixels): take the
    // largest size up to that at which every text fits its box.
    QFont font = this->font();
    const int largest = std::min(12, QFontInfo(font).pixelSize());
    for (int size = largest; size >= 9; --size) {
        font.setPixelSize(size);
        if (textsFit(font, {firstWords, drawWords}, steps, fileTypes, paintButton)) {
            break;
        }
    }
    setFont(font);

    setTabOrder(dismissButton, paintButton);
    dismissButton->setFocus();
    connectHandler(context_.guard, dismissButton, &QPushButton::clicked, this,
                   &HowToWindow::dismiss);
    connectHandler(context_.guard, paintButton, &QPushButton::clicked, this,
                   &HowToWindow::startPaintProgram);
}

QStringList HowToWindow::paintPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("pbrush.exe")};
#else
    return {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"), QStringLiteral("pinta"),
            QStringLiteral("gimp"), QStringLiteral("krita")};
#endif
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
    for (const QString& program : programs) {
        if (!context_.platform.programExists(program)) {
            continue;
        }
        const Status started = context_.platform.launchProgram(program);
        if (started.ok()) {
            return;
        }
        reasons += u'\n' + program + QStringLiteral(": ") + started.error().message;
    }
    context_.platform.showMessage(QStringLiteral("お絵描きソフトを起動できませんでした。\n"
                                                 "次のソフトを探しました: ") +
                                      programs.join(QStringLiteral(", ")) + reasons,
                                  QStringLiteral("エラー"));
}

}  // namespace pp
