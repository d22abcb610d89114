// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error.h"

#include <QStringList>

#include <optional>

namespace pp {

// The pictures a command line names, in order: picture files as given, a folder's pictures
// (not its subfolders') in natural order, or the pictures of one package, with its rate.
struct ExportInputs {
    QStringList pictures;     // absolute paths
    std::optional<int> rate;  // the package's rate
};

// Between 2 and 500 pictures; a missing input, a package among pictures, two packages or an
// unreadable package list are refused, naming the reason.
Result<ExportInputs> resolveExportInputs(const QStringList& inputs);

}  // namespace pp
