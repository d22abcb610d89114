// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

namespace pp {

// The program's icon: a flip book with a running figure on its top page, drawn at any size.
QImage drawAppIcon(int size);
QIcon appIcon();

}  // namespace pp
