// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"

#include <QString>

namespace pp::test {

// Exports `job` (its output in `folder`, where an earlier file of 50 KiB is put first) onto a
// disk that fills before the new file is whole, and checks what a user keeps: the earlier file
// byte for byte, no temporary file left, and a write failure that names the file and the disk's
// problem.
void verifyFullDiskKeepsEarlierFile(const QString& folder, ExportJob job);

// Exports `job` over an earlier file and cancels it after five steps: the export reports five
// steps, ends as cancelled, and leaves the earlier file as it was and no temporary file.
void verifyCancelKeepsEarlierFile(const ExportJob& job);

}  // namespace pp::test
