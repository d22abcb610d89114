// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Header only, the standard library and the error type alone: the video module uses it too.

#include "formats/error.h"
#include "platform/taskrunner.h"

#include <cassert>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace pp {

// Work given in order, done on a runner's threads ahead of the one who takes the results, and
// taken in the order it was given, however the threads finish it. At most `depth` pieces are in
// flight (begun or waiting to be taken), whatever the runner's thread count: that bound is what
// the memory of an export's frames is planned by. A piece that fails ends the work: what has
// not begun is dropped, and its error is all that is taken from then on.
template <class T>
class WorkAhead {
public:
    using Work = std::function<Result<T>()>;

    WorkAhead(TaskRunner& runner, int depth) : depth_(depth > 0 ? depth : 1), group_(runner) {}
    // Drops the work that has not begun and waits for what has.
    ~WorkAhead() = default;
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    int depth() const { return depth_; }
    bool full() const { return int(slots_.size()) >= depth_; }
    bool empty() const { return slots_.empty(); }

    // Starts `work` after the work given before; a null one stands for T() without a task.
    // Only while !full().
    void push(Work work) {
        assert(!full());
        auto slot = std::make_shared<Slot>();
        slots_.push_back(slot);
        if (failure_) {
            return;
        }
        if (!work) {
            slot->result.emplace(T());
            return;
        }
        group_.start([slot, work = std::move(work)] {
            Result<T> made = work();
            const std::lock_guard lock(slot->mutex);
            slot->result.emplace(std::move(made));
            slot->ready.notify_all();
        });
    }

    // The result of the oldest work, once it is done. Never from the runner's own threads: the
    // work waited for could be queued behind the thread that waits.
    Result<T> takeOldest() {
        assert(!group_.runner().isOwnThread());
        if (failure_) {
            if (!slots_.empty()) {
                slots_.pop_front();
            }
            return *failure_;
        }
        assert(!slots_.empty());
        const std::shared_ptr<Slot> slot = std::move(slots_.front());
        slots_.pop_front();
        std::unique_lock lock(slot->mutex);
        slot->ready.wait(lock, [&slot] { return slot->result.has_value(); });
        Result<T> result = std::move(*slot->result);
        lock.unlock();
        if (!result.ok()) {
            failure_ = result.error();
            group_.dropWaiting();
        }
        return result;
    }

private:
    struct Slot {
        std::mutex mutex;
        std::condition_variable ready;
        std::optional<Result<T>> result;
    };

    int depth_;
    std::deque<std::shared_ptr<Slot>> slots_;
    std::optional<Error> failure_;
    // Last, so that it goes first: no task writes into a slot once the reader is gone.
    TaskGroup group_;
};

}  // namespace pp
