// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folderbounds.h"

#include <QFileInfo>

namespace pp {

bool staysInsideFolder(const QString& path, const QString& folder) {
    const QFileInfo entry(path);
    // Tested before existence, so a dangling link, which does not exist, is still refused.
    if (entry.isSymLink()) {
        return false;
    }
    if (!entry.exists()) {
        return true;
    }
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString real = entry.canonicalFilePath();
    // The slash keeps /data/pack2 from counting as inside /data/pack; a folder that cannot be
    // resolved gives an empty path and false.
    return !realFolder.isEmpty() &&
           real.startsWith(realFolder.endsWith(u'/') ? realFolder : realFolder + u'/');
}

}  // namespace pp
