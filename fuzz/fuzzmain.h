// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fuzz/fuzzchecks.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The libFuzzer entry points for one check: a core application for the image plugins, no
// toolkit warnings (the decoders warn about every broken file), and an abort when the check
// finds the answer unsound, so the fuzzer keeps the input.
#define PARAPARA_FUZZ_TARGET(check)                                                          \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                           \
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}); \
        static QCoreApplication app(*argc, *argv);                                           \
        return 0;                                                                            \
    }                                                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {      \
        const QString problem =                                                              \
            check(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));     \
        if (!problem.isEmpty()) {                                                            \
            std::fprintf(stderr, "unsound answer: %s\n", qPrintable(problem));               \
            std::abort();                                                                    \
        }                                                                                    \
        return 0;                                                                            \
    }
