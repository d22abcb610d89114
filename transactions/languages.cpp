// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/languages.h"

namespace pp {

Languages::Languages(Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform), choice_(rememberedChoice(platform)) {
    // No signal is sent at construction; the remembered choice's language is simply put in.
    translations_.use(desktopLanguage(choice_));
}

void Languages::setChoice(LanguageChoice choice) {
    if (choice == choice_) {
        return;
    }
    choice_ = choice;
    rememberChoice(platform_, choice);
    emit choiceChanged(choice);
    // choiceChanged follows every new choice. languageChanged is sent only when use() reports a
    // switch, so picking a choice whose language is already spoken changes nothing on screen.
    if (translations_.use(desktopLanguage(choice))) {
        emit languageChanged(translations_.language());
    }
}

}  // namespace pp
