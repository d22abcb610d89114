#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tells, for each late playback tick, whether the machine itself was late at that moment.

Input: a tick log (one CLOCK_MONOTONIC time in nanoseconds a line, as BENCH_TICK_LOG writes
it) and `perf script` output of a system-wide recording with `-k CLOCK_MONOTONIC` of the
events timer:hrtimer_start and timer:hrtimer_expire_entry.

Every kernel timer says when it should expire (hrtimer_start) and when its interrupt was
handled (hrtimer_expire_entry). A timer handled milliseconds after its time, on a core that
was idle or running a thread that never disables interrupts for that long, means the core
itself was not running: the host of a virtual machine had taken it. A tick late by about as
much as such a timer, at the same moment, was late for the same reason, whatever the program
did.

Usage: late_ticks.py TICK_LOG PERF_SCRIPT_OUTPUT [tick period ms, default 42]
"""
import re
import sys

START = re.compile(r"\[(\d+)\]\s+[\d.]+:\s+timer:hrtimer_start: hrtimer=(\S+) function=\S+ expires=(\d+)")
EXPIRE = re.compile(r"\[(\d+)\]\s+[\d.]+:\s+timer:hrtimer_expire_entry: hrtimer=(\S+) function=\S+ now=(\d+)")

# A tick counts as explained by the machine when a kernel timer due in the tick's window came
# within this much of the tick's own lateness (both are measured from their due times; a
# timer due a little before the tick's time was held by the same pause).
SLACK_MS = 1.0
# How far before a tick's due time a timer may be due and still share its pause: the larger
# views wake 2 ms before the tick.
LEAD_MS = 2.0


def timer_delays(lines):
    """(due, handled) in seconds for every kernel timer that expired."""
    armed = {}
    delays = []
    for line in lines:
        m = START.search(line)
        if m:
            armed[m.group(2)] = int(m.group(3))
            continue
        m = EXPIRE.search(line)
        if m and m.group(2) in armed:
            due = armed.pop(m.group(2))
            delays.append((due / 1e9, int(m.group(3)) / 1e9))
    return delays


def main():
    ticks = [int(x) / 1e9 for x in open(sys.argv[1]) if x.strip()]
    with open(sys.argv[2]) as script:
        delays = timer_delays(script)
    period = float(sys.argv[3]) / 1e3 if len(sys.argv) > 3 else 0.042
    if len(ticks) < 2:
        sys.exit("late_ticks: fewer than two ticks in the log")
    first, last = ticks[0], ticks[-1]
    during = [(due, handled) for due, handled in delays if first <= due <= last]
    if not during:
        sys.exit("late_ticks: no kernel timer events during the ticks (recorded with -k CLOCK_MONOTONIC?)")
    minutes = (last - first) / 60
    late_ms = [(handled - due) * 1e3 for due, handled in during]
    print(f"ticks {len(ticks)} over {last - first:.1f} s; kernel timers {len(during)}")
    for bound in (1, 5, 10):
        count = sum(1 for x in late_ms if x > bound)
        print(f"kernel timers handled over {bound} ms late: {count / minutes:.1f} a minute")
    print(f"longest kernel timer delay: {max(late_ms):.1f} ms")

    for bound in (2, 5):
        late = 0
        explained = 0
        for i in range(1, len(ticks)):
            due = ticks[i - 1] + period
            lateness = (ticks[i] - due) * 1e3
            if lateness <= bound:
                continue
            late += 1
            worst = max(
                ((handled - d) * 1e3 for d, handled in during if due - LEAD_MS / 1e3 <= d <= ticks[i]),
                default=0.0,
            )
            if worst >= lateness - SLACK_MS:
                explained += 1
            if bound == 5:
                print(f"  tick {i} late {lateness:.1f} ms; longest kernel timer delay then {worst:.1f} ms")
        print(f"ticks over {bound} ms late: {late}, of which a kernel timer was as late then: {explained}")


if __name__ == "__main__":
    main()
