// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/language.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pp {

namespace {

// "ja", "ja-JP", "ja_JP": the language of a tag, whatever its country.
bool isLanguage(const QString& tag, QStringView code) {
    // The prefix test ignores case, so "JA_JP" passes; "jam" matches the prefix but fails below,
    // its next character being neither '-' nor '_'.
    if (!tag.startsWith(code, Qt::CaseInsensitive)) {
        return false;
    }
    return tag.size() == code.size() || tag[code.size()] == u'-' || tag[code.size()] == u'_';
}

// The one key shared by rememberedChoice and rememberChoice.
const QString kChoiceKey = QStringLiteral("language");

// Only "ja" and "en" are read back by rememberedChoice; "auto" falls through to Automatic there as
// any other text would.
QString preferenceValue(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return QStringLiteral("ja");
        case LanguageChoice::English:
            return QStringLiteral("en");
        case LanguageChoice::Automatic:
            break;
    }
    return QStringLiteral("auto");
}

}  // namespace

Language languageFor(LanguageChoice choice, const QStringList& uiLanguages) {
    switch (choice) {
        case LanguageChoice::Japanese:
            return Language::Japanese;
        case LanguageChoice::English:
            return Language::English;
        case LanguageChoice::Automatic:
            break;
    }
    // Tags are taken in order of preference and the first known one decides: ["fr-FR", "en-US",
    // "ja"] skips fr-FR and stops at en-US, giving English.
    for (const QString& tag : uiLanguages) {
        if (tag.isEmpty() || tag == u"C" || tag == u"POSIX" || isLanguage(tag, u"ja")) {
            return Language::Japanese;
        }
        if (isLanguage(tag, u"en")) {
            return Language::English;
        }
    }
    // Reached only when no tag is known: ["fr", "de"] gives English, an empty list Japanese.
    return uiLanguages.isEmpty() ? Language::Japanese : Language::English;
}

Language desktopLanguage(LanguageChoice choice) {
    return languageFor(choice, QLocale::system().uiLanguages());
}

LanguageChoice rememberedChoice(const Platform& platform) {
    // A missing preference gives an empty text, which matches neither code and so reads as
    // Automatic.
    const QString text = platform.preference(kChoiceKey, {}).toString();
    if (text == u"ja") {
        return LanguageChoice::Japanese;
    }
    if (text == u"en") {
        return LanguageChoice::English;
    }
    return LanguageChoice::Automatic;
}

void rememberChoice(Platform& platform, LanguageChoice choice) {
    platform.setPreference(kChoiceKey, preferenceValue(choice));
}

QString ownName(Language language) {
    // The locale data names English by a country ("American English").
    return language == Language::English ? QLocale::languageToString(QLocale::English)
                                         : QLocale(QLocale::Japanese).nativeLanguageName();
}

Translations::Translations() = default;

Translations::~Translations() {
    removeAll();
}

// Each translator is taken out of the application before it is freed, so the application never
// holds a freed one.
void Translations::removeAll() {
    for (auto* translator : {&program_, &toolkit_}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}

bool Translations::use(Language language) {
    // `first` means nothing is installed yet; language_ starts as English, so without it a first
    // call for English would return false and install no program translator.
    const bool first = !program_;
    if (!first && language == language_) {
        return false;
    }
    // Both are loaded before either is installed, so that the windows retranslate once, to
    // the whole new language.
    const QString code =
        language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
    auto program = std::make_unique<QTranslator>();
    (void)program->load(QStringLiteral(":/i18n/parapara_%1.qm").arg(code));
    std::unique_ptr<QTranslator> toolkit;
    // No toolkit translator for English, the toolkit's own language.
    if (language != Language::English) {
        toolkit = std::make_unique<QTranslator>();
        if (!toolkit->load(QStringLiteral("qtbase_%1").arg(code),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            // A toolkit translation that cannot be found is dropped rather than installed empty.
            toolkit.reset();
        }
    }
    // The old translators are removed only after the new ones have loaded.
    removeAll();
    program_ = std::move(program);
    toolkit_ = std::move(toolkit);
    // Qt searches the translator installed last first, so the program's texts are installed after
    // the toolkit's and win where both translate the same source text.
    if (toolkit_) {
        QCoreApplication::installTranslator(toolkit_.get());
    }
    QCoreApplication::installTranslator(program_.get());
    language_ = language;
    return true;
}

}  // namespace pp
