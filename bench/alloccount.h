// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace pp::bench {

// Counts the memory allocations (malloc and everything built on it, operator new included)
// made by the thread that switched counting on, while it is on. Linking alloccount.cpp into a
// benchmark replaces the allocator entry points of that program only.
void startCountingAllocations();
void stopCountingAllocations();
std::int64_t allocationCount();
// With tracing on, every counted allocation prints a backtrace to standard error.
void setAllocationTracing(bool on);

}  // namespace pp::bench
