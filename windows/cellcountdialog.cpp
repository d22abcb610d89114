// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/cellcountdialog.h"

#include "animation/animationstate.h"
#include "platform/platform.h"
#include "windows/dialogcontrols.h"
#include "windows/twips.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form3");
const QString numberLabel = QStringLiteral("Label1");
const QString question = QStringLiteral("Label2");
}  // namespace names

}  // namespace

bool refuseCellCount(Platform& platform, int count) {
    if (count > kMaxCellCount) {
        platform.showMessage(CellCountDialog::tr("Please choose at most 500 cells."),
                             //: The title of the message for more than 500 cells: light-hearted.
                             CellCountDialog::tr("That's a few too many"));
        return true;
    }
    if (count < kMinCellCount) {
        platform.showMessage(CellCountDialog::tr("Please choose at least 2 cells."),
                             CellCountDialog::tr("Cell count error"));
        return true;
    }
    return false;
}

CellCountDialog::CellCountDialog(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(3510, 1905)) {
    setFixedSize(twipsSize(3510, 1905));

    question_ =
        makeLabel(this, names::question, {}, twipsRect(120, 120, 1215, 255), bgrColour(0x00C0E0FF));
    numberLabel_ = makeLabel(this, names::numberLabel, QStringLiteral("2"),
                             twipsRect(240, 600, 975, 255), bgrColour(0x00FFFFFF));
    numberLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    numberLabel_->setLineWidth(1);
    numberLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // In tab order: the arrows of one step, 「決定」, the larger steps, 「やめる」. A step button
    // adds its amount and shows arrows, the same in every language; the other two have handlers
    // and texts of their own.
    struct Design {
        const char16_t* name;
        const char16_t* arrows;
        QRect geometry;
        int amount;
        void (CellCountDialog::*handler)();
        QPushButton* CellCountDialog::*member;
    };
    const Design designs[] = {
        {u"Command1", u"↑", twipsRect(1440, 480, 375, 255), 1, nullptr, nullptr},
        {u"Command2", u"↓", twipsRect(1440, 840, 375, 225), -1, nullptr, nullptr},
        {u"Command3", nullptr, twipsRect(1080, 1440, 1095, 375), 0, &CellCountDialog::applyCount,
         &CellCountDialog::acceptButton_},
        {u"Command4", u"↑↑", twipsRect(1920, 480, 615, 255), 10, nullptr, nullptr},
        {u"Command5", u"↓↓", twipsRect(1920, 840, 615, 225), -10, nullptr, nullptr},
        {u"Command6", u"↑↑↑", twipsRect(2640, 480, 735, 255), 100, nullptr, nullptr},
        {u"Command7", u"↓↓↓", twipsRect(2640, 840, 735, 225), -100, nullptr, nullptr},
        {u"Command8", nullptr, twipsRect(2400, 1440, 975, 375), 0, &CellCountDialog::dismiss,
         &CellCountDialog::dismissButton_},
    };
    QPushButton* previous = nullptr;
    for (const Design& d : designs) {
        QPushButton* button =
            makeButton(this, QString::fromUtf16(d.name),
                       d.arrows ? QString::fromUtf16(d.arrows) : QString(), d.geometry);
        if (d.member) {
            this->*d.member = button;
        }
        if (d.handler) {
            on(button, &QPushButton::clicked, d.handler);
        } else {
            on(button, &QPushButton::clicked, [this, amount = d.amount] { stepBy(amount); });
        }
        if (previous) {
            setTabOrder(previous, button);
        } else {
            button->setFocus();
        }
        previous = button;
    }
    retranslate();
}

void CellCountDialog::retranslate() {
    setWindowTitle(tr("Set cell count"));
    question_->setText(tr("Cell count?"));
    //: Applies the count chosen.
    acceptButton_->setText(tr("OK"));
    dismissButton_->setText(tr("Cancel"));
}

int CellCountDialog::number() const {
    return numberLabel_->text().toInt();
}

void CellCountDialog::setNumber(int number) {
    numberLabel_->setText(QString::number(number));
}

void CellCountDialog::stepBy(int amount) {
    // Unbounded as far as a user can click; only saturate where an int would wrap.
    const long long next = (long long)number() + amount;
    const long long limit = std::numeric_limits<int>::max();
    setNumber(int(std::clamp(next, -limit, limit)));
}

void CellCountDialog::applyCount() {
    //: An undo step: Undo: Cell count.
    context_.guard.recordStep(stepNamed<CellCountDialog>(QT_TR_NOOP("Cell count")));
    const int n = number();
    if (refuseCellCount(context_.platform, n)) {
        return;
    }
    context_.document.state().chooseCustomCount(n);
    hide();
}

void CellCountDialog::dismiss() {
    hide();
}

}  // namespace pp
