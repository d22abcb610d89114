// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animexport/exporttypes.h"
#include "formats/error.h"

#include <QSize>

class QIODevice;

namespace pp {

class TaskRunner;

// A lossless animated WebP in full colour.
Status writeWebp(const ExportJob& job, QSize frameSize, QIODevice& out,
                 const ExportControl& control, TaskRunner& workers);

}  // namespace pp
