// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workpools.h"

#include <QThread>

namespace pp {

// A count of zero or less gives one background thread per core. Exports always get one thread at
// normal priority.
WorkPools::WorkPools(WorkerPool::Priority background, int backgroundThreads)
    : background_(backgroundThreads > 0 ? backgroundThreads : QThread::idealThreadCount(),
                  background),
      exports_(1, WorkerPool::Priority::Normal) {}

void WorkPools::waitForDone() {
    // Exports first: their tasks start work on background, which is drained only once nothing more
    // can be added from there.
    exports_.waitForDone();
    background_.waitForDone();
}

}  // namespace pp
