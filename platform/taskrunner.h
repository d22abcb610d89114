// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Header only, the standard library alone: the video module, which links none of the program's
// libraries, runs its per-frame work through these too.

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace pp {

// Threads that run tasks in the order they are given (see WorkPools for which is which).
class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Runs `task` on one of the threads, later.
    virtual void start(std::function<void()> task) = 0;
    // Whether the calling thread is one of these threads: whoever waits for tasks of a runner
    // must not be, or the task it waits for may be queued behind itself.
    virtual bool isOwnThread() const = 0;
    // The most tasks that run at once.
    virtual int maxThreadCount() const = 0;
};

// The tasks one owner started on a shared runner, waited for together: an owner that goes
// away first waits for the tasks that use it, and drops those that have not begun.
class TaskGroup {
public:
    explicit TaskGroup(TaskRunner& runner) : runner_(runner), state_(std::make_shared<State>()) {}
    ~TaskGroup() {
        dropWaiting();
        wait();
    }
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;

    TaskRunner& runner() const { return runner_; }

    void start(std::function<void()> task) {
        {
            const std::lock_guard lock(state_->mutex);
            ++state_->waiting;
        }
        runner_.start([state = state_, task = std::move(task)] {
            {
                const std::lock_guard lock(state->mutex);
                --state->waiting;
                if (state->dropping) {
                    state->done.notify_all();
                    return;
                }
                ++state->running;
            }
            task();
            const std::lock_guard lock(state->mutex);
            --state->running;
            state->done.notify_all();
        });
    }

    // Tasks that have not begun never will; from then on none that is started runs either.
    void dropWaiting() {
        const std::lock_guard lock(state_->mutex);
        state_->dropping = true;
    }

    // Until every task started so far has run, or, once dropping, until those running end (the
    // dropped ones need not be reached by the runner). Never from the runner's own threads.
    void wait() {
        std::unique_lock lock(state_->mutex);
        state_->done.wait(lock, [this] {
            return state_->running == 0 && (state_->dropping || state_->waiting == 0);
        });
    }

private:
    // Shared with the tasks in the runner's queue, which may outlive the group once dropped.
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        int waiting = 0;  // started, not begun
        int running = 0;
        bool dropping = false;
    };

    TaskRunner& runner_;
    std::shared_ptr<State> state_;
};

}  // namespace pp
