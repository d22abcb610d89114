// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error.h"

#include <QString>

class QFileDevice;

namespace pp {

// The system's reason for a failed write, said plainly for the causes a user can act on; the
// system's own words follow in brackets.
QString explainWriteReason(const QString& systemText);

// The program's message for a file that could not be opened for writing (`opening`) or written
// to the end. On a read-only disk the toolkit blames the file; the disk is what the user must
// change, so that is what the message says.
Error writeFailure(const QString& absolutePath, const QFileDevice& file, bool opening);

}  // namespace pp
