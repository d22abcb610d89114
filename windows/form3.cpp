/*
 * Dialog for a custom cell count, built in code. The constructor makes two labels and eight
 * buttons from a table, chains the buttons in tab order and focuses the first. The six step
 * buttons add ±1, ±10 or ±100 to the number shown in Label1, saturating at the int range. 決定
 * accepts only 2 to 500: outside that range it shows a message and stays open, otherwise it hands
 * the count to the state and hides. やめる hides without changing anything.
 */
#include "form3.h"

#include "animationstate.h"
#include "dialogcontrols.h"
#include "platform.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace pp {

namespace {

// 決定 enforces these bounds; the step buttons do not.
constexpr int kMinCount = 2;
constexpr int kMaxCount = 500;

}  // namespace

Form3::Form3(AppContext& context)
    : Form(context, QStringLiteral("Form3"), QStringLiteral("セル枚数の設定"),
           twipsSize(3510, 1905)) {
    setFixedSize(twipsSize(3510, 1905));

    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("セル枚数は？"),
              twipsRect(120, 120, 1215, 255), bgrColour(0x00C0E0FF));
    label1_ = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("2"),
                        twipsRect(240, 600, 975, 255), bgrColour(0x00FFFFFF));
    label1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label1_->setLineWidth(1);
    label1_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    struct Design {
        const char16_t* name;
        const char16_t* caption;
        QRect geometry;
        void (Form3::*handler)();
    };
    // In tab order: the arrows of one step, 「決定」, the larger steps, 「やめる」.
    const Design designs[] = {
        {u"Command1", u"↑", twipsRect(1440, 480, 375, 255), &Form3::Command1_Click},
        {u"Command2", u"↓", twipsRect(1440, 840, 375, 225), &Form3::Command2_Click},
        {u"Command3", u"決定", twipsRect(1080, 1440, 1095, 375), &Form3::Command3_Click},
        {u"Command4", u"↑↑", twipsRect(1920, 480, 615, 255), &Form3::Command4_Click},
        {u"Command5", u"↓↓", twipsRect(1920, 840, 615, 225), &Form3::Command5_Click},
        {u"Command6", u"↑↑↑", twipsRect(2640, 480, 735, 255), &Form3::Command6_Click},
        {u"Command7", u"↓↓↓", twipsRect(2640, 840, 735, 225), &Form3::Command7_Click},
        {u"Command8", u"やめる", twipsRect(2400, 1440, 975, 375), &Form3::Command8_Click},
    };
    QPushButton* previous = nullptr;
    // Each row's handler is connected through the guard, and the table's order becomes the tab
    // order.
    for (const Design& d : designs) {
        QPushButton* button =
            makeButton(this, QString::fromUtf16(d.name), QString::fromUtf16(d.caption), d.geometry);
        connectHandler(context_.guard, button, &QPushButton::clicked, this, d.handler);
        if (previous) {
            setTabOrder(previous, button);
        } else {
            // The first row, ↑, gets the focus.
            button->setFocus();
        }
        previous = button;
    }
}

int Form3::number() const {
    // toInt gives 0 for text that is not a number.
    return label1_->text().toInt();
}

void Form3::setNumber(int number) {
    label1_->setText(QString::number(number));
}

void Form3::step(int amount) {
    // Unbounded as far as a user can click; only saturate where an int would wrap.
    const long long next = (long long)number() + amount;
    const long long limit = std::numeric_limits<int>::max();
    setNumber(int(std::clamp(next, -limit, limit)));
}

void Form3::Command1_Click() {
    step(1);
}
void Form3::Command2_Click() {
    step(-1);
}
void Form3::Command4_Click() {
    step(10);
}
void Form3::Command5_Click() {
    step(-10);
}
void Form3::Command6_Click() {
    step(100);
}
void Form3::Command7_Click() {
    step(-100);
}

void Form3::Command3_Click() {
    const int n = number();
    // Too large is checked first. Either failure returns with the dialog open and the number kept,
    // so the user can adjust it.
    if (n > kMaxCount) {
        context_.platform.showMessage(QStringLiteral("セル枚数は５００枚以下にしてください"),
                                      QStringLiteral("ちょっと多いですね(^^l"));
        return;
    }
    if (n < kMinCount) {
        context_.platform.showMessage(QStringLiteral("セル枚数は２枚以上にしてください"),
                                      QStringLiteral("枚数エラー"));
        return;
    }
    context_.state.chooseCustomCount(n);
    hide();
}

void Form3::Command8_Click() {
    // Hiding keeps Label1's text, and nothing in this class resets it.
    hide();
}

}  // namespace pp
