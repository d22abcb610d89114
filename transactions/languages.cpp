// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/languages.h"

#include "platform/platform.h"

#include <QLocale>

namespace pp {

namespace {

const QString kLanguageKey = QStringLiteral("language");

Language languageOf(LanguageChoice choice) {
    return languageFor(choice, QLocale::system().uiLanguages());
}

}  // namespace

Languages::Languages(Platform& platform, QObject* parent)
    : QObject(parent),
      platform_(platform),
      choice_(languageChoiceFrom(platform.preference(kLanguageKey, {}))) {
    translations_.use(languageOf(choice_));
}

void Languages::setChoice(LanguageChoice choice) {
    if (choice == choice_) {
        return;
    }
    choice_ = choice;
    platform_.setPreference(kLanguageKey, preferenceValue(choice));
    emit choiceChanged(choice);
    if (translations_.use(languageOf(choice))) {
        emit languageChanged(translations_.language());
    }
}

}  // namespace pp
