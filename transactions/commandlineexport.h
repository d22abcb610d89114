// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/commandline.h"
#include "platform/platform.h"
#include "platform/workpools.h"

#include <QString>

namespace pp {

// `parapara --export OUT.gif|OUT.webp|OUT.mp4|OUT.webm|OUT.png [--rate R] [--loop] INPUT…`, without
// a window: reads the inputs as the program's own command line does (pictures, folders or one
// package), writes the file and returns the exit status: 0 and nothing printed when it is written,
// 1 with one line naming the problem in `problem` when it is not (nothing is written then).
// The export runs on the calling thread, its frames on `workers`' background pool, whose
// threads have all ended when it returns: the process ends right after.
int runCommandLineExport(const Platform& platform, WorkPools& workers,
                         const formats::CommandLine& request, QString& problem);

}  // namespace pp
