// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/workerpool.h"

#include "platform/workerpriority.h"

#include <algorithm>
#include <cassert>

namespace pp {
namespace {

// The pool whose task the calling thread runs, if any.
thread_local const WorkerPool* ownPool = nullptr;

}  // namespace

WorkerPool::WorkerPool(int maxThreads, Priority priority)
    : maxThreads_(std::max(1, maxThreads)), priority_(priority) {}

WorkerPool::~WorkerPool() {
    waitForDone();
}

void WorkerPool::start(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(task));
    // A thread more only when the idle ones cannot take everything queued: an idle thread
    // woken but not yet running still counts as idle.
    if (int(queue_.size()) > idle_ && int(threads_.size()) < maxThreads_) {
        threads_.emplace_back(&WorkerPool::work, this);
    } else {
        wake_.notify_one();
    }
}

bool WorkerPool::isOwnThread() const {
    return ownPool == this;
}

int WorkerPool::threadCount() const {
    const std::lock_guard lock(mutex_);
    return int(threads_.size());
}

void WorkerPool::waitForDone() {
    assert(!isOwnThread());
    std::vector<std::thread> ending;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
        ending.swap(threads_);
        wake_.notify_all();
    }
    for (std::thread& thread : ending) {
        thread.join();
    }
    const std::lock_guard lock(mutex_);
    ending_ = false;
    // Tasks started meanwhile by another thread found no thread to wake.
    while (int(threads_.size()) < std::min<int>(maxThreads_, int(queue_.size()))) {
        threads_.emplace_back(&WorkerPool::work, this);
    }
}

void WorkerPool::work() {
    ownPool = this;
    if (priority_ == Priority::Low) {
        yieldToTheInterface();
    }
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return !queue_.empty() || ending_; });
        --idle_;
        if (queue_.empty()) {
            return;
        }
        std::function<void()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        task();
        // The task's captures go before the next wait, not when the next task replaces it.
        task = nullptr;
        lock.lock();
    }
}

}  // namespace pp
