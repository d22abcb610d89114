// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pp {

// Why a file operation failed, from the error number the system reported: a sentence of this
// program's own for the causes a user can act on (full disk, quota, read-only disk, missing
// permission, a file too large), with the system's words in brackets; the system's words alone
// for the rest. Decided by the number, so it reads the same in every locale.
QString explainSystemError(int errorNumber);

}  // namespace pp
