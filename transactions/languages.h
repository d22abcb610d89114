// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/language.h"

#include <QObject>

namespace pp {

class Platform;

// The language the interface speaks: the user's choice, remembered in the preferences, and the
// translators it puts in. A new choice takes effect at once: Qt tells every widget, shown or
// hidden, to put its texts in the new language.
class Languages : public QObject {
    Q_OBJECT
public:
    // Applies the remembered choice; the desktop's language when none was made.
    explicit Languages(Platform& platform, QObject* parent = nullptr);

    LanguageChoice choice() const { return choice_; }
    Language language() const { return translations_.language(); }

    // Remembers `choice` and speaks its language.
    void setChoice(LanguageChoice choice);

signals:
    void choiceChanged(pp::LanguageChoice choice);
    void languageChanged(pp::Language language);

private:
    Platform& platform_;
    LanguageChoice choice_ = LanguageChoice::Automatic;
    Translations translations_;
};

}  // namespace pp
