// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/sampledialog.h"

#include "animation/animationstate.h"
#include "platform/platform.h"
#include "transactions/samples.h"
#include "windows/cellcountdialog.h"
#include "windows/dialogcontrols.h"
#include "windows/secondarywindows.h"
#include "windows/twips.h"

#include <QPushButton>
#include <QRadioButton>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form5");
const QString option = QStringLiteral("Option(%1)");
const QString loadButton = QStringLiteral("Command1");
const QString dismissButton = QStringLiteral("Command2");
}  // namespace names

}  // namespace

SampleDialog::SampleDialog(AppContext& context)
    : SecondaryWindow(context, names::window, QStringLiteral("サンプルアニメのロード"),
                      twipsSize(2970, 2310)) {
    setFixedSize(twipsSize(2970, 2310));

    const std::pair<const char16_t*, QRect> options[] = {
        {u"サンプル１\u3000転がる顔", twipsRect(360, 360, 2415, 255)},
        {u"サンプル２\u3000鳥", twipsRect(360, 720, 2415, 375)},
        {u"サンプル３", twipsRect(360, 1200, 2415, 375)},
    };
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(options[i].first), this);
        option->setObjectName(names::option.arg(i));
        option->setGeometry(options[i].second);
        options_[std::size_t(i)] = option;
        // One group: the three share this window as parent, so choosing one clears the others.
        on(option, &QRadioButton::toggled, [this, i, option] {
            if (option->isChecked()) {
                chooseSample(i);
            }
        });
    }
    setBackColour(options_[0], bgrColour(0x00C0C0C0));

    QPushButton* loadButton = makeButton(this, names::loadButton, QStringLiteral("決定"),
                                         twipsRect(600, 1800, 1095, 375));
    QPushButton* dismissButton = makeButton(this, names::dismissButton, QStringLiteral("やめる"),
                                            twipsRect(1800, 1800, 1095, 375));
    on(loadButton, &QPushButton::clicked, &SampleDialog::loadChosenSample);
    on(dismissButton, &QPushButton::clicked, &SampleDialog::dismiss);

    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], options_[2]);
    setTabOrder(options_[2], loadButton);
    setTabOrder(loadButton, dismissButton);
    options_[0]->setFocus();
}

void SampleDialog::chooseSample(int index) {
    context_.vars.chosenSample = index + 1;
}

void SampleDialog::loadChosenSample() {
    context_.guard.recordStep(QStringLiteral("サンプルアニメのロード"));
    const int sample = context_.vars.chosenSample;
    if (sampleFiles(sample).isEmpty()) {
        // 「サンプル３」 has nothing behind it, and without a choice there is nothing to load.
        return;
    }
    loadSample(context_.platform, context_.state, sample).check();
    if (sample == 2) {
        // The count dialog offers the same number next time; made hidden if it does not exist.
        // Written after the state, which a failure would put back while a window would keep it.
        context_.windows->cellCountDialog.get().setNumber(context_.state.cellCount());
    }
    hide();
}

void SampleDialog::dismiss() {
    hide();
}

}  // namespace pp
