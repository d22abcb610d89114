// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/taskrunner.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pp {

// Threads of the program's own that run tasks in the order they were started, made as the
// work needs them up to a bound and kept until the pool ends or waitForDone(). They are
// joined, not left to end on their own: once waitForDone() returns, not one of them is left in
// the process (a command-line export ends right after its last frame).
class WorkerPool final : public TaskRunner {
public:
    enum class Priority {
        Normal,
        // Yields to the interface thread (yieldToTheInterface): for decoding while the
        // animation plays.
        Low,
    };

    WorkerPool(int maxThreads, Priority priority);
    // Runs what was started and joins every thread.
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void start(std::function<void()> task) override;
    bool isOwnThread() const override;
    int maxThreadCount() const override { return maxThreads_; }
    // The threads that exist now.
    int threadCount() const;
    // Until every task started so far has run, then joins every thread; later tasks make new
    // ones. Never from one of its own threads.
    void waitForDone();

private:
    void work();

    const int maxThreads_;
    const Priority priority_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    int idle_ = 0;
    bool ending_ = false;
};

}  // namespace pp
