#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The parapara authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Sorts late playback ticks by what held them: the ticking thread's core stopped, other threads.

Input: a tick log (one CLOCK_MONOTONIC time in nanoseconds a line, as BENCH_TICK_LOG writes
it) and `perf script -F comm,pid,tid,cpu,time,event,trace` output of a system-wide recording
with `-k CLOCK_MONOTONIC` of timer:hrtimer_start, timer:hrtimer_expire_entry and
sched:sched_switch.

Every kernel timer says when it should expire (hrtimer_start) and when its interrupt was
handled (hrtimer_expire_entry, on the core that handled it). A core does not take interrupts
between those two times only when it is not running at all (the host of a virtual machine has
taken it) or has them switched off, which the kernel never does for milliseconds. So a timer
handled late marks a time its core was stopped, whatever the programs on it did. (Only the
longest stretch without any recorded event on that core between the two counts: a stopped core
records nothing, and a lost event must not make a timer look late.) A tick is
held by a stopped core when its thread's core was stopped, so marked, for all of the tick's
lateness but SLACK_MS; else by other threads when they ran on the core it ticked on for that
long (the context switches say which); else by both when the two together cover it; else by
neither (the program's own work, or a stop no timer fell into).

Usage: late_ticks.py TICK_LOG PERF_SCRIPT_OUTPUT [program name, default bench_playback]
"""
import bisect
import re
import sys
from collections import defaultdict

START = re.compile(
    r"\[(\d+)\]\s+[\d.]+:\s+timer:hrtimer_start: hrtimer=(\S+) function=\S+ expires=(\d+) softexpires=\d+ mode=(0x[0-9a-f]+)"
)
# Timers that expire in a softirq may wait behind other softirq work; only those handled in
# the interrupt itself tell when the core took interrupts.
MODE_SOFT = 0x4
EXPIRE = re.compile(r"\[(\d+)\]\s+[\d.]+:\s+timer:hrtimer_expire_entry: hrtimer=(\S+) function=\S+ now=(\d+)")
ANY = re.compile(r"\[(\d+)\]\s+([\d.]+):")
SWITCH = re.compile(
    r"\[(\d+)\]\s+([\d.]+):\s+sched:sched_switch: prev_comm=.* prev_pid=\d+ .*==> next_comm=(.+) next_pid=(\d+)"
)

PERIOD = 0.042
SLACK_MS = 1.0


class Trace:
    """Kernel timers as (core, stopped from, stopped until); what ran on each core as
    (start, end, name, id)."""

    def __init__(self, lines):
        armed = {}
        expired = []
        events = defaultdict(list)
        self.runs = defaultdict(list)
        current = {}
        for line in lines:
            m = ANY.search(line)
            if m:
                events[int(m.group(1))].append(float(m.group(2)))
            m = START.search(line)
            if m:
                if int(m.group(4), 16) & MODE_SOFT:
                    armed.pop(m.group(2), None)
                else:
                    armed[m.group(2)] = int(m.group(3))
                continue
            m = EXPIRE.search(line)
            if m:
                due = armed.pop(m.group(2), None)
                if due is not None:
                    expired.append((int(m.group(1)), due / 1e9, int(m.group(3)) / 1e9))
                continue
            m = SWITCH.search(line)
            if m:
                core, when = int(m.group(1)), float(m.group(2))
                if core in current:
                    since, name, tid = current[core]
                    self.runs[core].append((since, when, name, tid))
                current[core] = (when, m.group(3).strip(), int(m.group(4)))
        for times in events.values():
            times.sort()
        self.timers = []
        for core, due, handled in expired:
            # The stop lies in the longest stretch the core recorded nothing between the
            # timer's due time and its handling.
            times = events[core]
            inside = times[bisect.bisect_right(times, due) : bisect.bisect_left(times, handled)]
            edges = [due] + inside + [handled]
            start, end = max(zip(edges, edges[1:]), key=lambda gap: gap[1] - gap[0])
            self.timers.append((core, start, end))

    def main_thread(self, program):
        """The process's first thread: of the threads with the program's name, the smallest id."""
        ids = [tid for runs in self.runs.values() for _, _, name, tid in runs if name == program]
        return min(ids) if ids else None

    def core_of(self, tid, when):
        """The core the thread last started running on before `when`, or None."""
        best = None
        for core, runs in self.runs.items():
            for start, _, _, t in runs:
                if t == tid and start <= when and (best is None or start > best[0]):
                    best = (start, core)
        return best[1] if best else None

    def stopped_ms(self, cores, begin, end):
        """How long a timer handled late shows one of the cores stopped within [begin, end]."""
        return max(
            (
                (min(handled, end) - max(due, begin)) * 1e3
                for core, due, handled in self.timers
                if core in cores and due < end and handled > begin
            ),
            default=0.0,
        )

    def held_ms(self, cores, core, tid, begin, end):
        """How much of [begin, end] the cores were stopped or other threads ran on the core."""
        spans = [(d, h) for c, d, h in self.timers if c in cores and d < end and h > begin]
        spans += [(a, b) for a, b, _, t in self.runs.get(core, []) if t not in (0, tid) and a < end and b > begin]
        total = 0.0
        reached = begin
        for a, b in sorted(spans):
            a, b = max(a, reached), min(b, end)
            if b > a:
                total += b - a
                reached = b
        return total * 1e3

    def others_ms(self, core, tid, begin, end):
        """Which other threads ran on the core within [begin, end], and for how long."""
        spent = defaultdict(float)
        for start, stop, name, t in self.runs.get(core, []):
            if t not in (0, tid) and start < end and stop > begin:
                spent[name] += (min(stop, end) - max(start, begin)) * 1e3
        return spent


def main():
    ticks = [int(x) / 1e9 for x in open(sys.argv[1]) if x.strip()]
    program = sys.argv[3] if len(sys.argv) > 3 else "bench_playback"
    with open(sys.argv[2]) as script:
        trace = Trace(script)
    if len(ticks) < 2:
        sys.exit("late_ticks: fewer than two ticks in the log")
    first, last = ticks[0], ticks[-1]
    during = [x for x in trace.timers if first <= x[1] <= last]
    tid = trace.main_thread(program)
    if not during or tid is None:
        sys.exit("late_ticks: no kernel timers or no runs of the program during the ticks")
    minutes = (last - first) / 60
    late_ms = [(handled - due) * 1e3 for _, due, handled in during]
    print(f"ticks {len(ticks)} over {last - first:.1f} s; kernel timers {len(during)}")
    for bound in (1, 5, 10):
        count = sum(1 for x in late_ms if x > bound)
        print(f"kernel timers handled over {bound} ms late: {count / minutes:.1f} a minute")
    print(f"longest kernel timer delay: {max(late_ms):.1f} ms")

    for bound in (2, 5):
        causes = defaultdict(int)
        for i in range(1, len(ticks)):
            due = ticks[i - 1] + PERIOD
            lateness = (ticks[i] - due) * 1e3
            if lateness <= bound:
                continue
            ticked_on = trace.core_of(tid, ticks[i])
            # The core it slept or ran on at the due time, and the one it ticked on.
            cores = {trace.core_of(tid, due), ticked_on}
            stopped = trace.stopped_ms(cores, due, ticks[i])
            others = trace.others_ms(ticked_on, tid, due, ticks[i])
            if stopped >= lateness - SLACK_MS:
                cause = "its core stopped"
            elif sum(others.values()) >= lateness - SLACK_MS:
                cause = "other threads: " + max(others, key=others.get)
            elif trace.held_ms(cores, ticked_on, tid, due, ticks[i]) >= lateness - SLACK_MS:
                cause = "its core stopped and other threads"
            else:
                cause = "neither"
            causes[cause.split(":")[0]] += 1
            if bound == 5:
                named = ", ".join(f"{n} {ms:.1f}" for n, ms in sorted(others.items(), key=lambda x: -x[1])[:3])
                print(f"  tick {i} late {lateness:.1f} ms: {cause} (stopped {stopped:.1f} ms; others {named or '-'})")
        total = sum(causes.values())
        print(f"ticks over {bound} ms late: {total}; " + ", ".join(f"{k} {v}" for k, v in sorted(causes.items())))


if __name__ == "__main__":
    main()
