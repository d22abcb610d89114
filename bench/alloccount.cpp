// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/alloccount.h"

#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>

extern "C" {
// These are the glibc allocator's own entry points; the replacements below forward to them because
// calling malloc and friends from inside malloc would re-enter the replacement itself.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace {

std::atomic<bool> g_counting{false};
std::atomic<std::int64_t> g_count{0};
pthread_t g_thread;
bool g_tracing = false;
// Per-thread guard: the backtrace calls made while tracing allocate too, and without this flag
// they would be counted and would trace themselves without end.
thread_local bool t_inHook = false;

// An allocation is counted only while counting is on, only on the thread that started it, and
// never from inside the tracing step.
void noteAllocation() {
    if (!g_counting.load(std::memory_order_relaxed) || !pthread_equal(pthread_self(), g_thread) ||
        t_inHook) {
        return;
    }
    // Relaxed order is enough for a plain tally that is read after counting stops; the count is
    // never reset here, so callers compare readings taken before and after.
    g_count.fetch_add(1, std::memory_order_relaxed);
    if (g_tracing) {
        t_inHook = true;
        void* frames[32];
        const int n = backtrace(frames, 32);
        static const char kLine[] = "---- allocation\n";
        (void)!write(STDERR_FILENO, kLine, sizeof kLine - 1);
        backtrace_symbols_fd(frames, n, STDERR_FILENO);
        t_inHook = false;
    }
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    noteAllocation();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    noteAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* old, std::size_t size) {
    noteAllocation();
    return __libc_realloc(old, size);
}
// Frees are passed through uncounted: only allocations are tallied.
void free(void* p) {
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) {
    noteAllocation();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    noteAllocation();
    return __libc_memalign(alignment, size);
}
// On failure `out` is left untouched and the error comes back as the return value, as
// posix_memalign reports it.
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    noteAllocation();
    void* p = __libc_memalign(alignment, size);
    if (!p) {
        return 12;  // ENOMEM
    }
    *out = p;
    return 0;
}

}  // extern "C"

namespace pp::bench {

void startCountingAllocations() {
    // The thread is recorded before the flag turns on, so the hook never compares against an unset
    // thread.
    g_thread = pthread_self();
    g_counting.store(true);
}

void stopCountingAllocations() {
    g_counting.store(false);
}

std::int64_t allocationCount() {
    return g_count.load();
}

void setAllocationTracing(bool on) {
    if (on) {
        // The first backtrace loads the unwinder, which allocates: do it before counting.
        void* frames[4];
        backtrace(frames, 4);
    }
    g_tracing = on;
}

}  // namespace pp::bench
