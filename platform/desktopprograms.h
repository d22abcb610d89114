// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

namespace pp {

// The programs the desktop recommends for files of `mimeType`, in its order, those in
// `category` of its menus only (GIO's list, from the .desktop files under the XDG data
// folders); none where GIO is not built in.
QList<DesktopProgram> desktopPrograms(const QString& mimeType, const QString& category);

}  // namespace pp
