// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace pp::formats {

namespace {

// The converter name for both directions. If the toolkit has no converter by this name, isValid
// fails and every function here answers nothing or false.
constexpr const char* kCodePage932 = "windows-31j";

}  // namespace

std::optional<QByteArray> encodeCodePage932(const QString& text) {
    // Stateless, so each call converts its text on its own.
    QStringEncoder encoder(kCodePage932, QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) {
        return std::nullopt;
    }
    QByteArray bytes = encoder.encode(text);
    // A character with no code in the page sets the encoder's error state.
    if (encoder.hasError()) {
        return std::nullopt;
    }
    // A character mapped one way only (a "best fit") would read back as another one.
    const std::optional<QString> back = decodeCodePage932(bytes);
    // The bytes are kept only if they decode back to exactly the same text.
    if (!back || *back != text) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> decodeCodePage932(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage932, QStringConverter::Flag::Stateless);
    if (!decoder.isValid()) {
        return std::nullopt;
    }
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}

bool codePage932Holds(const QString& text) {
    return encodeCodePage932(text).has_value();
}

QString firstCharacterOutsideCodePage932(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is tested as one character; a high surrogate at the very end is tested
        // alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        // Characters are tested one at a time in order, so the first that fails is the one
        // answered.
        if (!codePage932Holds(character)) {
            return character;
        }
        i += length;
    }
    return {};
}

}  // namespace pp::formats
