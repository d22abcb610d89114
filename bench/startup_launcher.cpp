// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a program and reports the time from just before it was started to its first paint,
// which the program prints as "RESULT first_paint_ns <monotonic ns>", and the program's peak
// resident memory by then (<key>_peak_rss_mb).
// Usage: bench_startup <key> <program> [arguments...]
#include "bench/benchsupport.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s key program [arguments...]\n", argv[0]);
        return 2;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        std::perror("pipe");
        return 1;
    }
    const std::int64_t started = pp::bench::nowNs();
    const pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execv(argv[2], argv + 2);
        std::perror("execv");
        _exit(127);
    }
    close(fds[1]);
    std::string output;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        output.append(buffer, std::size_t(n));
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const auto at = output.find("RESULT first_paint_ns ");
    if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first paint reported\n", argv[2]);
        return 1;
    }
    const double painted =
        std::strtod(output.c_str() + at + std::strlen("RESULT first_paint_ns "), nullptr);
    pp::bench::printResult(argv[1], (painted - double(started)) / 1e6);
    const std::string rssKey = std::string(argv[1]) + "_peak_rss_mb";
    pp::bench::printResult(rssKey.c_str(), double(usage.ru_maxrss) / 1024.0);
    return 0;
}
