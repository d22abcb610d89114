// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pp {

// Whether the absolute `path` lies inside the absolute `folder` with every symbolic link on the
// way followed, and is not itself a link: what another user's package names may reach. A path
// that does not exist and is no link counts as inside; reading it fails on its own.
bool staysInsideFolder(const QString& path, const QString& folder);

}  // namespace pp
