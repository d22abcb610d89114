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

// The options' texts, in the order of their object names.
const char* const kOptionTexts[] = {
    //: The first built-in animation: a face that rolls along.
    QT_TRANSLATE_NOOP("pp::SampleDialog", "Sample 1: rolling face"),
    //: The second built-in animation: a bird.
    QT_TRANSLATE_NOOP("pp::SampleDialog", "Sample 2: bird"),
    //: The third option, which has no animation behind it.
    QT_TRANSLATE_NOOP("pp::SampleDialog", "Sample 3"),
};

}  // namespace

SampleDialog::SampleDialog(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(2970, 2310)) {
    setFixedSize(twipsSize(2970, 2310));

    const QRect places[] = {twipsRect(360, 360, 2415, 255), twipsRect(360, 720, 2415, 375),
                            twipsRect(360, 1200, 2415, 375)};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(this);
        option->setObjectName(names::option.arg(i));
        option->setGeometry(places[i]);
        options_[std::size_t(i)] = option;
        // One group: the three share this window as parent, so choosing one clears the others.
        on(option, &QRadioButton::toggled, [this, i, option] {
            if (option->isChecked()) {
                chooseSample(i);
            }
        });
    }
    setBackColour(options_[0], bgrColour(0x00C0C0C0));

    loadButton_ = makeButton(this, names::loadButton, {}, twipsRect(600, 1800, 1095, 375));
    dismissButton_ = makeButton(this, names::dismissButton, {}, twipsRect(1800, 1800, 1095, 375));
    retranslate();
    on(loadButton_, &QPushButton::clicked, &SampleDialog::loadChosenSample);
    on(dismissButton_, &QPushButton::clicked, &SampleDialog::dismiss);

    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], options_[2]);
    setTabOrder(options_[2], loadButton_);
    setTabOrder(loadButton_, dismissButton_);
    options_[0]->setFocus();
}

void SampleDialog::retranslate() {
    //: Also its undo step: Undo: Load a sample.
    setWindowTitle(tr("Load a sample"));
    for (std::size_t i = 0; i < options_.size(); ++i) {
        options_[i]->setText(tr(kOptionTexts[i]));
    }
    //: Loads the sample chosen.
    loadButton_->setText(tr("OK"));
    dismissButton_->setText(tr("Cancel"));
}

void SampleDialog::chooseSample(int index) {
    context_.vars.chosenSample = index + 1;
}

void SampleDialog::loadChosenSample() {
    context_.guard.recordStep(stepNamed<SampleDialog>(QT_TR_NOOP("Load a sample")));
    const int sample = context_.vars.chosenSample;
    if (sampleFiles(sample).isEmpty()) {
        // 「サンプル３」 has nothing behind it, and without a choice there is nothing to load.
        return;
    }
    loadSample(context_.platform, context_.document.state(), sample).check();
    if (sample == 2) {
        // The count dialog offers the same number next time; made hidden if it does not exist.
        // Written after the state, which a failure would put back while a window would keep it.
        context_.windows.cellCountDialog.get().setNumber(context_.document.state().cellCount());
    }
    hide();
}

void SampleDialog::dismiss() {
    hide();
}

}  // namespace pp
