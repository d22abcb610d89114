// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workerpriority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace pp {

void yieldToTheInterface() {
#ifdef Q_OS_LINUX
    // thread_local, so each thread lowers its own priority once however often it calls. Threads
    // that never call keep theirs.
    thread_local bool lowered = false;
    if (!lowered) {
        lowered = true;
        (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    }
#endif
}

}  // namespace pp
