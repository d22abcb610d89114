// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pauses the machine itself puts into a running thread: one thread per processor, each
// pinned to its processor, reads the clock as fast as it can for the given time, and every gap
// between two readings over 1 ms is a time the thread was not running although it never
// slept. On a quiet machine these come from the system or, in a virtual machine, from the
// host taking the processor away; no tick on that processor can be steadier than them.
// Usage: bench_machinepauses [seconds]
#include "bench/benchsupport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

struct Pauses {
    int overOneMs = 0;
    std::int64_t longestNs = 0;
};

Pauses watch(int cpu, double seconds) {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    (void)sched_setaffinity(0, sizeof set, &set);
#else
    (void)cpu;
#endif
    Pauses pauses;
    const std::int64_t start = pp::bench::nowNs();
    const std::int64_t end = start + std::int64_t(seconds * 1e9);
    std::int64_t previous = start;
    for (;;) {
        const std::int64_t now = pp::bench::nowNs();
        const std::int64_t gap = now - previous;
        if (gap > 1000000) {
            ++pauses.overOneMs;
            pauses.longestNs = std::max(pauses.longestNs, gap);
        }
        previous = now;
        if (now > end) {
            return pauses;
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20.0;
    const int cpus = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<Pauses> found(std::size_t(cpus), Pauses{});
    std::vector<std::thread> watchers;
    for (int cpu = 0; cpu < cpus; ++cpu) {
        watchers.emplace_back(
            [&found, cpu, seconds] { found[std::size_t(cpu)] = watch(cpu, seconds); });
    }
    for (std::thread& w : watchers) {
        w.join();
    }
    int total = 0;
    std::int64_t longest = 0;
    for (const Pauses& p : found) {
        total += p.overOneMs;
        longest = std::max(longest, p.longestNs);
    }
    pp::bench::printResult("machine_pauses_over_1ms_per_minute_per_cpu",
                           double(total) / cpus / seconds * 60.0);
    pp::bench::printResult("machine_longest_pause_ms", double(longest) / 1e6);
    return 0;
}
