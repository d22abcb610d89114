// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QStringList>

namespace pp::formats {

// Sorts file and folder names as a file manager does: numbers by their value ("bird2" before
// "bird10"), letter case ignored, the rest in the order of the locale's language. Names that
// compare equal that way ("a" and "A", "01" and "1") keep one fixed order between them.
void sortNaturally(QStringList& names, const QLocale& locale = QLocale());

}  // namespace pp::formats
