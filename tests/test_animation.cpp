// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animationstate.h"
#include "playback.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace pp;

namespace {

// The slots visible now, as "0" or "3,7".
QString visibleSlots(const AnimationState& state) {
    QStringList shown;
    for (int i = 0; i < kSlotCount; ++i) {
        if (state.data().visible[std::size_t(i)]) {
            shown << QString::number(i);
        }
    }
    return shown.join(u',');
}

// The slot drawn on top: the highest visible one.
int topVisibleSlot(const AnimationState& state) {
    for (int i = kSlotCount - 1; i >= 0; --i) {
        if (state.data().visible[std::size_t(i)]) {
            return i;
        }
    }
    return -1;
}

// Ticks n times and records "visible/counter" after each tick.
QStringList run(AnimationState& state, Playback& playback, int ticks) {
    QStringList seen;
    for (int i = 0; i < ticks; ++i) {
        playback.tick();
        seen << visibleSlots(state) + u'/' + QString::number(playback.counter());
    }
    return seen;
}

}  // namespace

class TestAnimation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults();
    void intervalRule_data();
    void intervalRule();
    void presetsAndMarks_data();
    void presetsAndMarks();
    void continueRule_data();
    void continueRule();
    void ticks_data();
    void ticks();
    void stopMidPassThenStart();
    void loopSwitchedOffMidRun();
    void countLoweredWhileLaterCellShows();
    void largestCountsPlay_data();
    void largestCountsPlay();
    void timerIsPreciseAndFollowsRate();
};

void TestAnimation::defaults() {
    AnimationState state;
    const AnimationData& d = state.data();
    QCOMPARE(d.cellCount, 5);
    QCOMPARE(d.pickPos, 0);
    QCOMPARE(d.loadedCount, 0);
    QCOMPARE(d.frameRate, 1);
    QCOMPARE(d.loadStarted, false);
    QCOMPARE(d.countMark, 5);
    QCOMPARE(d.rateMark, 1);
    QCOMPARE(d.timerInterval, 1000);
    QCOMPARE(visibleSlots(state), QStringLiteral("0"));
    QCOMPARE(int(d.cellPath.size()), 501);
    QCOMPARE(int(d.pictures.size()), 500);
}

void TestAnimation::intervalRule_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("interval");  // -1: no interval
    QTest::newRow("1") << 1 << 1000;
    QTest::newRow("5") << 5 << 200;
    QTest::newRow("10") << 10 << 100;
    QTest::newRow("24 is 42, not 41") << 24 << 42;
    QTest::newRow("16 ties to even") << 16 << 62;
    QTest::newRow("80 ties to even") << 80 << 12;   // 12.5
    QTest::newRow("400 ties to even") << 400 << 2;  // 2.5
    QTest::newRow("3 rounds down") << 3 << 333;
    QTest::newRow("7 rounds up") << 7 << 143;  // 142.86
    QTest::newRow("0 is an error") << 0 << -1;
    QTest::newRow("negative is an error") << -5 << -1;
}

void TestAnimation::intervalRule() {
    QFETCH(int, rate);
    QFETCH(int, interval);
    const Result<int> r = timerIntervalForRate(rate);
    QCOMPARE(r.ok(), interval >= 0);
    if (r.ok()) {
        QCOMPARE(r.value(), interval);
    } else {
        QCOMPARE(r.error().code, ErrorCode::BadRate);
    }
}

void TestAnimation::presetsAndMarks_data() {
    QTest::addColumn<QString>("action");  // preset:n, custom:n, list:n, rate:n
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("countMark");
    QTest::addColumn<int>("rateMark");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("frameRate");
    QTest::newRow("preset 30") << "preset:30" << 30 << 30 << 1 << 1000 << 1;
    QTest::newRow("custom 10 marks custom")
        << "custom:10" << 10 << kCustomCountMark << 1 << 1000 << 1;
    QTest::newRow("list of 30 marks preset") << "list:30" << 30 << 30 << 1 << 1000 << 1;
    QTest::newRow("list of 7 marks custom") << "list:7" << 7 << kCustomCountMark << 1 << 1000 << 1;
    QTest::newRow("list of 0 marks custom") << "list:0" << 0 << kCustomCountMark << 1 << 1000 << 1;
    QTest::newRow("rate 24") << "rate:24" << 5 << 5 << 24 << 42 << 24;
    QTest::newRow("shown rate keeps recorded rate") << "show:10" << 5 << 5 << 10 << 100 << 1;
}

void TestAnimation::presetsAndMarks() {
    QFETCH(QString, action);
    QFETCH(int, count);
    QFETCH(int, countMark);
    QFETCH(int, rateMark);
    QFETCH(int, interval);
    QFETCH(int, frameRate);
    AnimationState state;
    const QString kind = action.section(u':', 0, 0);
    const int n = action.section(u':', 1).toInt();
    if (kind == u"preset") {
        state.choosePresetCount(n);
    } else if (kind == u"custom") {
        state.chooseCustomCount(n);
    } else if (kind == u"list") {
        state.setCountWithMarks(n);
    } else if (kind == u"rate") {
        state.chooseRate(n);
    } else {
        state.showRate(n);
    }
    QCOMPARE(state.data().cellCount, count);
    QCOMPARE(state.data().countMark, countMark);
    QCOMPARE(state.data().rateMark, rateMark);
    QCOMPARE(state.data().timerInterval, interval);
    QCOMPARE(state.data().frameRate, frameRate);
}

void TestAnimation::continueRule_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("offered");
    QTest::newRow("before any load, count 50") << false << 0 << 50 << false;
    QTest::newRow("started, nothing taken") << true << 0 << 5 << true;
    QTest::newRow("loaded 5 at count 5") << true << 5 << 5 << false;
    QTest::newRow("loaded 5, raised to 10") << true << 5 << 10 << true;
    QTest::newRow("loaded 10, lowered to 5") << true << 10 << 5 << false;
}

void TestAnimation::continueRule() {
    QFETCH(bool, started);
    QFETCH(int, loaded);
    QFETCH(int, count);
    QFETCH(bool, offered);
    AnimationState state;
    if (started) {
        state.setLoadStarted();
    }
    state.setLoadedCount(loaded);
    state.chooseCustomCount(count);
    QCOMPARE(state.canContinueLoad(), offered);
}

void TestAnimation::ticks_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<QStringList>("expected");  // visible slots/counter after each tick
    QTest::newRow("5 cells once") << 5 << false
                                  << QStringList{"1/2", "2/3", "3/4", "4/5", "0/1", "0/1"};
    QTest::newRow("5 cells looping") << 5 << true << QStringList{"1/2", "2/3", "3/4", "4/5", "0/1",
                                                                 "1/2", "2/3", "3/4", "4/5", "0/1"};
    QTest::newRow("2 cells looping") << 2 << true << QStringList{"1/2", "0/1", "1/2", "0/1", "1/2"};
}

void TestAnimation::ticks() {
    QFETCH(int, count);
    QFETCH(bool, loop);
    QFETCH(QStringList, expected);
    AnimationState state;
    state.chooseCustomCount(count);
    Playback playback(state);
    if (loop) {
        playback.toggleLoop();
    }
    playback.start();
    QVERIFY(playback.isPlaying());
    QStringList seen;
    for (int i = 0; i < expected.size(); ++i) {
        // A stopped timer gets no more ticks.
        if (playback.isPlaying()) {
            playback.tick();
        }
        seen << visibleSlots(state) + u'/' + QString::number(playback.counter());
    }
    QCOMPARE(seen, expected);
    QCOMPARE(playback.isPlaying(), loop);
}

void TestAnimation::stopMidPassThenStart() {
    AnimationState state;
    Playback playback(state);
    playback.start();
    QCOMPARE(run(state, playback, 3), (QStringList{"1/2", "2/3", "3/4"}));
    playback.stop();
    QVERIFY(!playback.isPlaying());
    QCOMPARE(visibleSlots(state), QStringLiteral("0"));
    QCOMPARE(playback.counter(), 1);
    // Stopping leaves the step alone: a tick now would go on from cell 4 ...
    playback.tick();
    QCOMPARE(visibleSlots(state), QStringLiteral("0,4"));
    QCOMPARE(playback.counter(), 5);
    // ... while 「開始」 starts again at cell 0.
    playback.stop();
    playback.start();
    QCOMPARE(run(state, playback, 2), (QStringList{"1/2", "2/3"}));
}

void TestAnimation::loopSwitchedOffMidRun() {
    AnimationState state;
    Playback playback(state);
    playback.toggleLoop();
    playback.start();
    run(state, playback, 7);  // into the second pass: cell 2 shows
    QCOMPARE(visibleSlots(state), QStringLiteral("2"));
    playback.toggleLoop();
    QCOMPARE(run(state, playback, 3), (QStringList{"3/4", "4/5", "0/1"}));
    QVERIFY(!playback.isPlaying());
}

void TestAnimation::countLoweredWhileLaterCellShows() {
    AnimationState state;
    state.choosePresetCount(10);
    Playback playback(state);
    playback.start();
    run(state, playback, 7);
    QCOMPARE(visibleSlots(state), QStringLiteral("7"));
    state.choosePresetCount(5);
    // Slot 8 is shown and hidden within the tick; the pass ends on cell 0.
    QCOMPARE(run(state, playback, 1), (QStringList{"0/1"}));
    QVERIFY(!playback.isPlaying());

    // 「ストップ！」 hides only the slots below the new count: slot 7 stays until a tick names it.
    state.choosePresetCount(10);
    playback.start();
    run(state, playback, 7);
    state.choosePresetCount(5);
    playback.stop();
    QCOMPARE(visibleSlots(state), QStringLiteral("0,7"));
    QCOMPARE(topVisibleSlot(state), 7);
}

void TestAnimation::largestCountsPlay_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loop");
    QTest::newRow("499 once") << 499 << false;
    QTest::newRow("500 once") << 500 << false;
    QTest::newRow("499 looping") << 499 << true;
    QTest::newRow("500 looping") << 500 << true;
}

void TestAnimation::largestCountsPlay() {
    QFETCH(int, count);
    QFETCH(bool, loop);
    AnimationState state;
    state.chooseCustomCount(count);
    Playback playback(state);
    if (loop) {
        playback.toggleLoop();
    }
    playback.start();
    for (int pass = 0; pass < 2; ++pass) {
        for (int cell = 1; cell < count; ++cell) {
            playback.tick();
            QCOMPARE(visibleSlots(state), QString::number(cell));
            QCOMPARE(playback.counter(), cell + 1);
        }
        playback.tick();
        QCOMPARE(visibleSlots(state), QStringLiteral("0"));
        QCOMPARE(playback.counter(), 1);
        QCOMPARE(playback.isPlaying(), loop);
        if (!loop) {
            break;
        }
    }
}

void TestAnimation::timerIsPreciseAndFollowsRate() {
    AnimationState state;
    Playback playback(state);
    const auto* timer = playback.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), 1000);
    playback.start();
    state.chooseRate(24);
    QCOMPARE(timer->interval(), 42);
    QVERIFY(playback.isPlaying());  // a running playback goes on at the new pace
    // Real timer events drive the ticks.
    QSignalSpy counter(&playback, &Playback::counterChanged);
    QVERIFY(counter.wait(5000));
}

QTEST_GUILESS_MAIN(TestAnimation)
#include "test_animation.moc"
