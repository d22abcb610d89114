// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pp::formats {

// The list files are shared with copies of this program on Japanese Windows systems, which read
// them in code page 932 (Shift_JIS with the Windows extensions; 0x5C is "\").

// The text as code page 932 bytes, or nothing when a character has no code there or would not
// read back as itself.
std::optional<QByteArray> encodeCodePage932(const QString& text);
// The bytes as text, or nothing when they are not valid code page 932.
std::optional<QString> decodeCodePage932(const QByteArray& bytes);
// Whether the text survives a trip through code page 932 unchanged.
bool codePage932Holds(const QString& text);
// The first character of the text that code page 932 cannot hold, for messages; empty when
// every character fits.
QString firstCharacterOutsideCodePage932(const QString& text);

}  // namespace pp::formats
