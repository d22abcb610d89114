// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layers below the windows translate their texts where they make them. A test that calls
// them without the program's application object gets, through this, the translation the
// program would install at its start: the desktop's language, Japanese in the C locale.

#include "platform/language.h"

#include <QCoreApplication>

namespace {

pp::Translations* translations = nullptr;

void useDesktopLanguage() {
    translations = new pp::Translations;
    translations->use(pp::desktopLanguage(pp::LanguageChoice::Automatic));
    // Taken out while the application object still exists, as translators are.
    qAddPostRoutine([] {
        delete translations;
        translations = nullptr;
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(useDesktopLanguage)
