// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

namespace pp {

// The programs the desktop offers for files of `mimeType`, in its order of preference: the
// default first, then those it recommends (GIO's lists, from the .desktop files and mimeapps.list
// under the XDG folders); none where GIO is not built in.
QList<DesktopProgram> desktopPrograms(const QString& mimeType);

}  // namespace pp
