// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <memory>

class QTranslator;

namespace pp {

class Platform;

// The languages the interface is shown in. Japanese is the program's first language; English
// is the language of the source texts.
enum class Language { Japanese, English };

// The user's choice: follow the desktop, or one language whatever the desktop says.
enum class LanguageChoice { Automatic, Japanese, English };

// The language for `choice` on a desktop whose preferred languages are `uiLanguages`
// (QLocale::system().uiLanguages(), most preferred first). As gettext does, the first language
// the program has wins, so "fr:ja" gives Japanese; a run without a language (the C and POSIX
// locales, or none at all) is Japanese, as the program always was; any other is English.
Language languageFor(LanguageChoice choice, const QStringList& uiLanguages);

// The language for `choice` on this desktop (QLocale::system()).
Language desktopLanguage(LanguageChoice choice);

// The choice the user made, kept in the preferences as "auto", "ja" or "en"; Automatic when
// none was made (or the preference holds anything else).
LanguageChoice rememberedChoice(const Platform& platform);
void rememberChoice(Platform& platform, LanguageChoice choice);

// A language's name in itself, as desktops list the languages to choose from, so that a user
// who cannot read the language shown finds their own: the same in every language. From the
// toolkit's locale data: the sources' language by its name, a translation by its native name.
QString ownName(Language language);

// The translators of one language installed in the application: the program's own texts
// (compiled into the program) and the toolkit's (its dialogs and standard buttons, from Qt's
// translations folder). Installing them makes Qt send LanguageChange to every widget.
class Translations {
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // Installs the translators of `language` in place of the ones installed before. Returns
    // false, and installs nothing, when `language` is already in use.
    bool use(Language language);
    Language language() const { return language_; }

private:
    void removeAll();

    Language language_ = Language::English;  // the sources' language: nothing installed
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
};

}  // namespace pp
