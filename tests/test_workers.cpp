// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The work done ahead of its consumer: taken in order, bounded by its own depth, dropped when
// it is no longer wanted, ended by the first error.

#include "platform/workahead.h"
#include "platform/workerpool.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <vector>

using namespace pp;

namespace {

// A gate the work waits at until the test opens it.
class Gate {
public:
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void pass() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The pieces of work that began, by index.
class Begun {
public:
    void add(int i) {
        const std::lock_guard lock(mutex_);
        begun_.insert(i);
    }
    std::set<int> all() {
        const std::lock_guard lock(mutex_);
        return begun_;
    }

private:
    std::mutex mutex_;
    std::set<int> begun_;
};

Error failureOf(int i) {
    return Error{ErrorCode::FileUnreadable, QStringLiteral("broken"), QString::number(i)};
}

}  // namespace

class TestWorkers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void resultsComeInOrder_data();
    void resultsComeInOrder();
    void depthBoundsTheWorkInFlight_data();
    void depthBoundsTheWorkInFlight();
    void workNotBegunIsDroppedWithTheReader();
    void errorEndsTheWork();
};

void TestWorkers::resultsComeInOrder_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("depth");
    // With as many threads as pieces in flight, each even piece waits until the odd one after
    // it is done, so they finish out of order.
    QTest::newRow("2 threads, 2 deep") << 2 << 2;
    QTest::newRow("4 threads, 3 deep") << 4 << 3;
    QTest::newRow("8 threads, 8 deep") << 8 << 8;
    // One at a time: in order by itself.
    QTest::newRow("1 thread, 4 deep") << 1 << 4;
    QTest::newRow("3 threads, 1 deep") << 3 << 1;
}

void TestWorkers::resultsComeInOrder() {
    QFETCH(int, threads);
    QFETCH(int, depth);
    const bool overlap = threads >= depth && depth >= 2;
    constexpr int kCount = 30;
    WorkerPool pool(threads, WorkerPool::Priority::Normal);
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<int> finishOrder;
    const auto isFinished = [&](int i) {
        return std::find(finishOrder.begin(), finishOrder.end(), i) != finishOrder.end();
    };
    std::vector<int> taken;
    {
        WorkAhead<int> ahead(pool, depth);
        int given = 0;
        while (int(taken.size()) < kCount) {
            while (given < kCount && !ahead.full()) {
                const int i = given++;
                ahead.push([&, i, overlap]() -> Result<int> {
                    std::unique_lock lock(mutex);
                    if (overlap && i % 2 == 0 && i + 1 < kCount) {
                        finished.wait(lock, [&] { return isFinished(i + 1); });
                    }
                    finishOrder.push_back(i);
                    finished.notify_all();
                    return i;
                });
            }
            Result<int> next = ahead.takeOldest();
            QVERIFY(next.ok());
            taken.push_back(next.value());
        }
    }
    std::vector<int> inOrder(kCount);
    for (int i = 0; i < kCount; ++i) {
        inOrder[std::size_t(i)] = i;
    }
    QCOMPARE(taken, inOrder);
    QCOMPARE(finishOrder.size(), std::size_t(kCount));
    // Finished out of order where they could be: the order taken is the reader's own work.
    QCOMPARE(finishOrder != inOrder, overlap);
}

void TestWorkers::depthBoundsTheWorkInFlight_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("depth");
    QTest::newRow("more threads than depth") << 8 << 3;
    QTest::newRow("as many") << 4 << 4;
    QTest::newRow("one deep") << 4 << 1;
}

void TestWorkers::depthBoundsTheWorkInFlight() {
    QFETCH(int, threads);
    QFETCH(int, depth);
    constexpr int kCount = 25;
    WorkerPool pool(threads, WorkerPool::Priority::Normal);
    // In flight: begun and not yet taken, finished or not.
    std::atomic<int> inFlight = 0;
    std::atomic<int> most = 0;
    WorkAhead<int> ahead(pool, depth);
    int given = 0;
    for (int taken = 0; taken < kCount; ++taken) {
        while (given < kCount && !ahead.full()) {
            const int i = given++;
            ahead.push([&, i]() -> Result<int> {
                const int now = ++inFlight;
                int seen = most.load();
                while (now > seen && !most.compare_exchange_weak(seen, now)) {
                }
                return i;
            });
        }
        // Every piece given has begun: the reader does read ahead, as deep as it may.
        QTRY_COMPARE(inFlight.load(), std::min(depth, kCount - taken));
        Result<int> next = ahead.takeOldest();
        QVERIFY(next.ok());
        QCOMPARE(next.value(), taken);
        --inFlight;
    }
    QCOMPARE(most.load(), depth);
}

void TestWorkers::workNotBegunIsDroppedWithTheReader() {
    // One thread, kept busy: everything the reader gives waits in the queue.
    WorkerPool pool(1, WorkerPool::Priority::Normal);
    Gate gate;
    pool.start([&gate] { gate.pass(); });
    Begun begun;
    {
        WorkAhead<int> ahead(pool, 4);
        for (int i = 0; i < 4; ++i) {
            ahead.push([&begun, i]() -> Result<int> {
                begun.add(i);
                return i;
            });
        }
        // Going, it waits only for work that has begun: none has, so it does not wait for the
        // busy thread.
    }
    gate.open();
    pool.waitForDone();
    QCOMPARE(begun.all(), std::set<int>{});
}

void TestWorkers::errorEndsTheWork() {
    constexpr int kFailing = 3;
    constexpr int kDepth = 4;
    WorkerPool pool(1, WorkerPool::Priority::Normal);
    Gate gate;
    Begun begun;
    {
        WorkAhead<int> ahead(pool, kDepth);
        int given = 0;
        const auto fill = [&] {
            while (given < 20 && !ahead.full()) {
                const int i = given++;
                ahead.push([&begun, &gate, i]() -> Result<int> {
                    begun.add(i);
                    if (i == kFailing) {
                        return failureOf(i);
                    }
                    if (i > kFailing) {
                        // Holds the one thread until the test is done with the reader.
                        gate.pass();
                    }
                    return i;
                });
            }
        };
        for (int i = 0; i < kFailing; ++i) {
            fill();
            Result<int> next = ahead.takeOldest();
            QVERIFY(next.ok());
            QCOMPARE(next.value(), i);
        }
        fill();
        Result<int> failed = ahead.takeOldest();
        QVERIFY(!failed.ok());
        QCOMPARE(failed.error().detail, QString::number(kFailing));
        // From then on the error again, without waiting for the work still held at the gate.
        for (int i = 0; i < 2; ++i) {
            Result<int> again = ahead.takeOldest();
            QVERIFY(!again.ok());
            QCOMPARE(again.error().detail, QString::number(kFailing));
        }
        gate.open();
    }
    pool.waitForDone();
    // The error was seen while the piece after it held the only thread: nothing later began.
    const std::set<int> all = begun.all();
    QVERIFY(!all.empty());
    QVERIFY2(*all.rbegin() <= kFailing + 1, qPrintable(QString::number(*all.rbegin())));
}

QTEST_GUILESS_MAIN(TestWorkers)
#include "test_workers.moc"
