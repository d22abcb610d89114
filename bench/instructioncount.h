// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Marks the stretches whose instructions callgrind counts, when a benchmark runs under
// `valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no` (scripts/bench does, see
// count_instructions there). Processor time on a shared machine moves by half from run to run;
// the instructions of the same stretch, counted, do not. Outside valgrind each mark is a few
// instructions and does nothing.
//
// Every stretch ends with a dump of its own named "<key>:<units>": the script adds up the dumps
// of one key and divides by their units (frames, clicks), giving "RESULT <key> <per unit>".

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define PARAPARA_HAVE_CALLGRIND 1
#endif

#include <QByteArray>

namespace pp::bench {

inline void beginInstructionCount() {
#ifdef PARAPARA_HAVE_CALLGRIND
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
#endif
}

inline void endInstructionCount(const char* key, int units) {
#ifdef PARAPARA_HAVE_CALLGRIND
    CALLGRIND_TOGGLE_COLLECT;
    const QByteArray name = QByteArray(key) + ':' + QByteArray::number(units);
    CALLGRIND_DUMP_STATS_AT(name.constData());
#else
    (void)key;
    (void)units;
#endif
}

}  // namespace pp::bench
