// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sampledialog.h"

#include "animationstate.h"
#include "cellcountdialog.h"
#include "dialogcontrols.h"
#include "platform.h"
#include "secondarywindows.h"
#include "twips.h"

#include <QPushButton>
#include <QRadioButton>

namespace pp {

SampleDialog::SampleDialog(AppContext& context)
    : SecondaryWindow(context, QStringLiteral("Form5"), QStringLiteral("サンプルアニメのロード"),
                      twipsSize(2970, 2310)) {
    setFixedSize(twipsSize(2970, 2310));

    const std::pair<const char16_t*, QRect> options[] = {
        {u"サンプル１\u3000転がる顔", twipsRect(360, 360, 2415, 255)},
        {u"サンプル２\u3000鳥", twipsRect(360, 720, 2415, 375)},
        {u"サンプル３", twipsRect(360, 1200, 2415, 375)},
    };
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(options[i].first), this);
        option->setObjectName(QStringLiteral("Option(%1)").arg(i));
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

    QPushButton* loadButton = makeButton(this, QStringLiteral("Command1"), QStringLiteral("決定"),
                                         twipsRect(600, 1800, 1095, 375));
    QPushButton* dismissButton =
        makeButton(this, QStringLiteral("Command2"), QStringLiteral("やめる"),
                   twipsRect(1800, 1800, 1095, 375));
    connectHandler(context_.guard, loadButton, &QPushButton::clicked, this,
                   &SampleDialog::loadChosenSample);
    connectHandler(context_.guard, dismissButton, &QPushButton::clicked, this,
                   &SampleDialog::dismiss);

    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], options_[2]);
    setTabOrder(options_[2], loadButton);
    setTabOrder(loadButton, dismissButton);
    options_[0]->setFocus();
}

QStringList SampleDialog::sample1Files() {
    QStringList files;
    for (int i = 1; i <= 5; ++i) {
        files << QStringLiteral("sample1/kao%1.bmp").arg(i);
    }
    return files;
}

QStringList SampleDialog::sample2Files() {
    // The first four pictures stay on screen for two frames each: a slower start.
    QStringList files;
    for (int i = 1; i <= 13; ++i) {
        const QString file = QStringLiteral("sample2/bird%1.bmp").arg(i);
        files << file;
        if (i <= 4) {
            files << file;
        }
    }
    return files;
}

void SampleDialog::chooseSample(int index) {
    context_.vars.chosenSample = index + 1;
}

void SampleDialog::loadChosenSample() {
    switch (context_.vars.chosenSample) {
        case 1:
            loadSample1();
            break;
        case 2:
            loadSample2();
            break;
        default:
            // 「サンプル３」 has nothing behind it, and without a choice there is nothing to load.
            break;
    }
}

void SampleDialog::dismiss() {
    hide();
}

SampleDialog::Pictures SampleDialog::loadPictures(const QStringList& files) const {
    const Platform& platform = context_.platform;
    Pictures loaded;
    loaded.pictures.reserve(files.size());
    loaded.sources.reserve(files.size());
    for (const QString& file : files) {
        // Each slot gets its own load of its file.
        const QString path = platform.resolvePath(platform.dataFile(file));
        loaded.pictures << platform.loadPicture(path, context_.state.pictureTarget()).take();
        loaded.sources << path;
    }
    return loaded;
}

void SampleDialog::loadSample1() {
    const Pictures loaded = loadPictures(sample1Files());
    AnimationState& state = context_.state;
    state.choosePresetCount(int(loaded.pictures.size()));
    for (int i = 0; i < loaded.pictures.size(); ++i) {
        state.setPicture(i, loaded.pictures[i], loaded.sources[i]);
    }
    hide();
}

void SampleDialog::loadSample2() {
    const Pictures loaded = loadPictures(sample2Files());
    AnimationState& state = context_.state;
    state.chooseCustomCount(int(loaded.pictures.size()));
    // Plays at 10 frames a second, while the rate recorded in packages stays as it was.
    state.showRate(10);
    for (int i = 0; i < loaded.pictures.size(); ++i) {
        state.setPicture(i, loaded.pictures[i], loaded.sources[i]);
    }
    // The count dialog offers the same number next time; made hidden if it does not exist.
    // Written after the state, which a failure would put back while a window would keep it.
    context_.windows->cellCountDialog.get().setNumber(int(loaded.pictures.size()));
    hide();
}

}  // namespace pp
