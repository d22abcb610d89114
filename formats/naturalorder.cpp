// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/naturalorder.h"

#include <QCollator>

#include <algorithm>

namespace pp::formats {

void sortNaturally(QStringList& names, const QLocale& locale) {
    // The C locale's collator compares code points, numbers digit by digit; a system set to it
    // gets the order of the language-neutral root collation instead.
    QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
}

}  // namespace pp::formats
