// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace pp::bench {

// The monotonic clock is untouched by changes to wall time; its readings are compared as
// differences, or across processes on the same machine, never as dates.
std::int64_t nowNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// User plus system CPU time of the whole process, summed over all its threads.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& tv) { return double(tv.tv_sec) + double(tv.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

namespace {

// A size line of /proc/self/status ("VmHWM:", "VmRSS:") in megabytes, or -1.
double statusMb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            // The status file gives these sizes in kB: "VmHWM:   245760 kB" leaves "245760" after
            // the key is cut and the rest trimmed, and 245760 / 1024 = 240 MB.
            return line.mid(qsizetype(std::strlen(key))).trimmed().split(' ').value(0).toDouble() /
                   1024.0;
        }
    }
    return -1;
}

}  // namespace

double peakRssMb() {
    return statusMb("VmHWM:");
}

double rssMb() {
    return statusMb("VmRSS:");
}

// Both images must be 32-bit RGB and at least the frame's size. Squared differences of R, G and B
// are averaged over 3·width·height values; if every channel is off by 1, mse = 1 and PSNR =
// 10·log10(65025) ≈ 48.1 dB.
double psnr(const QImage& frame, const QImage& source) {
    double squares = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            const double dr = qRed(a[x]) - qRed(b[x]);
            const double dg = qGreen(a[x]) - qGreen(b[x]);
            const double db = qBlue(a[x]) - qBlue(b[x]);
            squares += dr * dr + dg * dg + db * db;
        }
    }
    const double mse = squares / (3.0 * frame.width() * frame.height());
    // Identical images would give infinity, so they count as 100 dB.
    return mse == 0 ? 100.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

// One time per line to the file named by BENCH_TICK_LOG; if the variable is unset or empty, or the
// file cannot be opened, nothing is written.
void writeTickLog(const std::vector<std::int64_t>& tickTimesNs) {
    const QByteArray path = qgetenv("BENCH_TICK_LOG");
    if (path.isEmpty()) {
        return;
    }
    if (FILE* f = std::fopen(path.constData(), "w")) {
        for (const std::int64_t t : tickTimesNs) {
            std::fprintf(f, "%lld\n", static_cast<long long>(t));
        }
        std::fclose(f);
    }
}

// Each gap between consecutive ticks is compared with the expected interval, e.g. ticks at 0, 16
// and 34 ms against 16.667 ms give deviations 0.667 and 1.333. The value at index ceil(0.99·n) − 1
// is taken: for n = 100 that is the 99th smallest, for n = 2 the largest. Fewer than two ticks
// give 0.
double p99TickDeviationMs(const std::vector<std::int64_t>& tickTimesNs, double intervalMs) {
    std::vector<double> deviations;
    for (std::size_t i = 1; i < tickTimesNs.size(); ++i) {
        deviations.push_back(
            std::abs(double(tickTimesNs[i] - tickTimesNs[i - 1]) / 1e6 - intervalMs));
    }
    if (deviations.empty()) {
        return 0;
    }
    std::sort(deviations.begin(), deviations.end());
    return deviations[std::min(deviations.size() - 1,
                               std::size_t(std::ceil(0.99 * double(deviations.size()))) - 1)];
}

void printResult(const char* key, double value) {
    // Flushed at once because exitOnFirstPaint ends the process with _exit, which skips the stdio
    // flush.
    std::printf("RESULT %s %.6f\n", key, value);
    std::fflush(stdout);
}

QStringList filesIn(const QString& folder, const QString& suffix) {
    QDir dir(folder);
    QStringList files;
    // Only plain files in name order; the suffix match ignores case.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(suffix, Qt::CaseInsensitive)) {
            files << dir.absoluteFilePath(name);
        }
    }
    return files;
}

QStringList requireArguments(int minimum, const char* usage) {
    const QStringList args = QCoreApplication::arguments();
    // The count includes the program's own name as the first argument; too few arguments end the
    // program with status 2.
    if (args.size() < minimum) {
        std::fprintf(stderr, "usage: %s\n", usage);
        std::exit(2);
    }
    return args;
}

bool PaintCounter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints;
    }
    // Returning false lets every paint still reach its widget.
    return false;
}

namespace {

// Installed on the application, so it sees events for every object; it reacts to a paint of the
// window or of any widget inside it, once only.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, const char* key)
        : QObject(window), window_(window), key_(key) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ &&
            (watched == window_ ||
             (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window_))) {
            seen_ = true;
            // Stamped after the paint that is under way has reached the screen.
            QTimer::singleShot(0, this, [key = key_] {
                printResult(key, double(nowNs()));
                // _exit skips destructors and exit handlers; the result line has already been
                // flushed.
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget* window_;
    const char* key_;
    bool seen_ = false;
};

}  // namespace

void exitOnFirstPaint(QWidget* window, const char* key) {
    // The watcher is parented to the window and is deleted along with it.
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(window, key));
}

}  // namespace pp::bench
