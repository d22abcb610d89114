// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QImage;
class QWidget;

namespace pp::bench {

// Monotonic clock in nanoseconds, the same clock in every benchmark process.
std::int64_t nowNs();
// Processor time of this process, user and system, in seconds.
double cpuSeconds();
// Peak resident memory of this process (VmHWM) in megabytes.
double peakRssMb();
// Resident memory of this process now (VmRSS) in megabytes.
double rssMb();

// Peak signal-to-noise ratio of a frame against its source picture, both RGB32 of one size, in
// dB (100 when they are equal).
double psnr(const QImage& frame, const QImage& source);

// The 99th percentile of |period - interval| over consecutive tick times, in milliseconds.
double p99TickDeviationMs(const std::vector<std::int64_t>& tickTimesNs, double intervalMs);

// With BENCH_TICK_LOG set, writes the tick times (ns, this monotonic clock) to that file, one a
// line, for a closer look at the late ones.
void writeTickLog(const std::vector<std::int64_t>& tickTimesNs);

// One figure for scripts/bench: a line "RESULT key value" on standard output.
void printResult(const char* key, double value);

// Absolute paths of the files in a folder whose names end in the suffix, sorted by name.
QStringList filesIn(const QString& folder, const QString& suffix);

// Prints the time of the first finished paint of the window as "RESULT key <ns>" and ends the
// process at once, so that the figure is the time to the first picture and nothing else.
void exitOnFirstPaint(QWidget* window, const char* key);

// The program's arguments after checking that there are at least `minimum` of them (the
// program's name included); otherwise prints the usage line and ends with status 2.
QStringList requireArguments(int minimum, const char* usage);

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
public:
    using QObject::QObject;
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pp::bench
