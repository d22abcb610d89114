// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "animation/punctualtick.h"

#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <functional>

using namespace pp;

namespace {

// The slots visible now, as "0" or "3,7".
QString visibleSlots(const AnimationState& state) {
    // Slots are listed in ascending order, so the text is the same whatever order they became
    // visible in. No visible slot gives an empty string.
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
    // The scan runs from the highest slot down, so the first visible one found is the top one; -1
    // when none is visible.
    for (int i = kSlotCount - 1; i >= 0; --i) {
        if (state.data().visible[std::size_t(i)]) {
            return i;
        }
    }
    return -1;
}

// Every signal of the state, as "name value" in the order they came.
class SignalLog {
public:
    // Each connection uses the state as its context, and slots run synchronously when the signal
    // is emitted. So seen lists signals in exactly the order the state emitted them.
    explicit SignalLog(AnimationState& state) {
        // Builds one slot per signal name. The names are string literals, so capturing the pointer
        // is enough.
        const auto note = [this](const char* name) {
            return
                [this, name](int value) { seen << QStringLiteral("%1 %2").arg(name).arg(value); };
        };
        QObject::connect(&state, &AnimationState::cellCountChanged, &state, note("count"));
        QObject::connect(&state, &AnimationState::countMarkChanged, &state, note("countMark"));
        QObject::connect(&state, &AnimationState::frameRateChanged, &state, note("frameRate"));
        QObject::connect(&state, &AnimationState::rateMarkChanged, &state, note("rateMark"));
        QObject::connect(&state, &AnimationState::timerIntervalChanged, &state, note("interval"));
        QObject::connect(&state, &AnimationState::pickPosChanged, &state, note("pickPos"));
        QObject::connect(&state, &AnimationState::loadedCountChanged, &state, note("loaded"));
        QObject::connect(&state, &AnimationState::loadStartedChanged, &state, [this](bool on) {
            seen << (on ? QStringLiteral("loadStarted true") : QStringLiteral("loadStarted false"));
        });
        QObject::connect(&state, &AnimationState::framesChanged, &state, [this](int a, int b) {
            seen << QStringLiteral("frames %1..%2").arg(a).arg(b);
        });
        QObject::connect(&state, &AnimationState::visibilityChanged, &state,
                         [this, &state](const SlotSet& visible) {
                             seen << QStringLiteral("visible ") + visibleSlots(state);
                             // The value carried is the state's.
                             QCOMPARE(visible, state.data().visible);
                         });
    }
    QStringList seen;
};

// Ticks n times and records "visible/counter" after each tick.
QStringList run(AnimationState& state, Playback& playback, int ticks) {
    // Each entry is the visible slots, a slash, then the counter: "1/2" means slot 1 is shown and
    // the counter reads 2.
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
    void signalsOnChange_data();
    void signalsOnChange();
    void restoreSignalsTheDifference();
    void intervalRule_data();
    void intervalRule();
    void presetsAndMarks_data();
    void presetsAndMarks();
    void continueRule_data();
    void continueRule();
    void ticks_data();
    void ticks();
    void stopMidPassThenStart();
    void stopWhereItIs();
    void loopSwitchedOffMidRun();
    void countLoweredWhileLaterCellShows();
    void largestCountsPlay_data();
    void largestCountsPlay();
    void timerIsPreciseAndFollowsRate();
    void tickWaits_data();
    void tickWaits();
    void punctualTicksPlayTheSameFrames();
};

// A fresh state is five cells at rate 1, so an interval of 1000 ms with only slot 0 shown. Its
// cell table has 501 entries, one more than the 500 slots.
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
    QCOMPARE(int(d.cellPaths().size()), 501);
    QCOMPARE(kSlotCount, 500);
}

// Each writer signals what it changed, with the new value, and nothing when the value it writes
// is already there: every step below runs twice, and only the first run may signal.
void TestAnimation::signalsOnChange_data() {
    // The step text is both the row tag and the key into the step table of signalsOnChange.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");
    const auto row = [](const char* step, QStringList expected) {
        QTest::newRow(step) << QString::fromUtf8(step) << expected;
    };
    row("preset count 10", {"count 10", "countMark 10"});
    // Count 5 with mark 5 is the default state, so this row expects no signal at all.
    row("preset count 5", {});
    // Choosing 5 as a custom count leaves the count alone but changes the mark, so only the mark
    // signals.
    row("custom count 5", {"countMark -1"});
    row("custom count 7", {"count 7", "countMark -1"});
    row("count from a list 30", {"count 30", "countMark 30"});
    row("count from a list 7", {"count 7", "countMark -1"});
    // 1000 / 24 is about 41.67, rounded to 42. The three signals come in this order: interval,
    // mark, rate.
    row("rate 24", {"interval 42", "rateMark 24", "frameRate 24"});
    row("rate 1", {});
    // A shown rate moves the interval and the mark but not the recorded frame rate.
    row("shown rate 10", {"interval 100", "rateMark 10"});
    row("pick position 3", {"pickPos 3"});
    row("pick position 0", {});
    row("loaded count 5", {"loaded 5"});
    row("load started", {"loadStarted true"});
    row("cell 3", {"frames 3..3"});
    // Index 500 is accepted by setCell, one past the last slot, matching the 501-entry cell table.
    row("cell 500", {"frames 500..500"});
    row("picture 4", {"frames 4..4"});
    row("pictures 2 to 4", {"frames 2..4"});
    row("cells 6 to 8", {"frames 6..8"});
    row("visible slots 0 and 1", {"visible 0,1"});
    // The set written equals a fresh state's visibility, so no signal is expected.
    row("visible slot 0", {});
}

void TestAnimation::signalsOnChange() {
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    AnimationState state;
    // A fresh state per row. Three pictures and three texts make setPictures(2, …) cover slots 2
    // to 4, and setCells(6, …) cover cells 6 to 8.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QList<QImage> pictures{picture, picture, picture};
    const QStringList texts{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    SlotSet twoSlots;
    twoSlots.set(0).set(1);
    const QMap<QString, std::function<void()>> steps{
        {"preset count 10", [&] { state.choosePresetCount(10); }},
        {"preset count 5", [&] { state.choosePresetCount(5); }},
        {"custom count 5", [&] { state.chooseCustomCount(5); }},
        {"custom count 7", [&] { state.chooseCustomCount(7); }},
        {"count from a list 30", [&] { state.setCountWithMarks(30); }},
        {"count from a list 7", [&] { state.setCountWithMarks(7); }},
        {"rate 24", [&] { state.chooseRate(24); }},
        {"rate 1", [&] { state.chooseRate(1); }},
        {"shown rate 10", [&] { state.showRate(10); }},
        {"pick position 3", [&] { state.setPickPos(3); }},
        {"pick position 0", [&] { state.setPickPos(0); }},
        {"loaded count 5", [&] { state.setLoadedCount(5); }},
        {"load started", [&] { state.setLoadStarted(); }},
        {"cell 3", [&] { state.setCell(3, QStringLiteral("p"), QStringLiteral("n")); }},
        {"cell 500", [&] { state.setCell(500, QStringLiteral("p"), QStringLiteral("n")); }},
        {"picture 4", [&] { state.setPicture(4, picture, QStringLiteral("s")); }},
        {"pictures 2 to 4", [&] { state.setPictures(2, pictures, texts); }},
        {"cells 6 to 8", [&] { state.setCells(6, texts, texts); }},
        {"visible slots 0 and 1", [&] { state.setVisibleSlots(twoSlots); }},
        {"visible slot 0", [&] { state.setVisibleSlots(SlotSet{1}); }},
    };
    // Checked first because QMap's operator[] would insert an empty function for an unknown step,
    // and calling that throws.
    QVERIFY(steps.contains(step));
    // The log is attached only after setup, so nothing emitted while building the state is
    // counted. Of the two runs of the step, only the first may add entries.
    SignalLog log(state);
    steps[step]();
    steps[step]();
    QCOMPARE(log.seen, expected);
}

// Putting a snapshot back signals exactly what differs from it.
void TestAnimation::restoreSignalsTheDifference() {
    AnimationState state;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    state.setPicture(1, picture, QStringLiteral("one"));
    // The snapshot holds picture 1. The three later changes touch the count, slot 2 and cell 7.
    const AnimationData before = state.snapshot();
    state.choosePresetCount(30);
    state.setPicture(2, picture, QStringLiteral("two"));
    state.setCell(7, QStringLiteral("p"), QStringLiteral("n"));
    SignalLog log(state);
    state.restore(before);
    // The changed frames are reported as one range from 2 to 7, before the count and its mark.
    // Restoring again finds no difference and so signals nothing.
    QCOMPARE(log.seen, (QStringList{"frames 2..7", "count 5", "countMark 5"}));
    log.seen.clear();
    state.restore(before);
    QCOMPARE(log.seen, QStringList());
}

void TestAnimation::intervalRule_data() {
    // The interval is 1000 / rate rounded half to even: 1000 / 16 = 62.5 gives 62, 80 gives 12.5
    // and so 12, 400 gives 2.5 and so 2, while 3 gives 333.33 and so 333.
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
    // The Result holds either a value or an error. A negative expected interval stands for the
    // BadRate error case.
    const Result<int> r = timerIntervalForRate(rate);
    QCOMPARE(r.ok(), interval >= 0);
    if (r.ok()) {
        QCOMPARE(r.value(), interval);
    } else {
        QCOMPARE(r.error().code, ErrorCode::BadRate);
    }
}

void TestAnimation::presetsAndMarks_data() {
    // Any kind other than preset, custom, list or rate falls to the last branch, so "show" calls
    // showRate.
    QTest::addColumn<QString>("action");  // preset:n, custom:n, list:n, rate:n
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("countMark");
    QTest::addColumn<int>("rateMark");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("frameRate");
    QTest::newRow("preset 30") << "preset:30" << 30 << 30 << 1 << 1000 << 1;
    QTest::newRow("custom 10 marks custom")
        << "custom:10" << 10 << kCustomCountMark << 1 << 1000 << 1;
    // A count from a list takes the preset mark when it equals a preset, as 30 does here; 7 and 0
    // get the custom mark, and 0 is still taken as the count.
    QTest::newRow("list of 30 marks preset") << "list:30" << 30 << 30 << 1 << 1000 << 1;
    QTest::newRow("list of 7 marks custom") << "list:7" << 7 << kCustomCountMark << 1 << 1000 << 1;
    QTest::newRow("list of 0 marks custom") << "list:0" << 0 << kCustomCountMark << 1 << 1000 << 1;
    QTest::newRow("rate 24") << "rate:24" << 5 << 5 << 24 << 42 << 24;
    // As in signalsOnChange, showRate moves the mark and interval while frameRate stays 1.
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
    // section(u':', 1) takes everything after the first colon. toInt gives 0 for text that is not
    // a number.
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
    // Across these rows, the continue offer needs a started load with fewer cells loaded than the
    // count; before any load it is never offered.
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
    // The load is marked started before the loaded count is set, and the count is chosen last, as
    // a custom count.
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
    // The counter is always one more than the slot shown. After the last cell a tick returns to
    // slot 0 with counter 1; without looping playback stops there, so the sixth entry repeats
    // "0/1" without a tick.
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
    // Entries after playback stops still record the state, showing that nothing moves once the
    // timer is stopped.
    for (int i = 0; i < expected.size(); ++i) {
        // A stopped timer gets no more ticks.
        if (playback.isPlaying()) {
            playback.tick();
        }
        seen << visibleSlots(state) + u'/' + QString::number(playback.counter());
    }
    QCOMPARE(seen, expected);
    // Only the looping rows are still playing after the last entry.
    QCOMPARE(playback.isPlaying(), loop);
}

void TestAnimation::stopMidPassThenStart() {
    AnimationState state;
    Playback playback(state);
    playback.start();
    QCOMPARE(run(state, playback, 3), (QStringList{"1/2", "2/3", "3/4"}));
    // After three ticks cell 3 shows. stopAndRewind shows slot 0 and resets the counter to 1, but
    // the tick below shows that the next step is still cell 4.
    playback.stopAndRewind();
    QVERIFY(!playback.isPlaying());
    QCOMPARE(visibleSlots(state), QStringLiteral("0"));
    QCOMPARE(playback.counter(), 1);
    // Stopping leaves the step alone: a tick now would go on from cell 4 ...
    playback.tick();
    QCOMPARE(visibleSlots(state), QStringLiteral("0,4"));
    QCOMPARE(playback.counter(), 5);
    // ... while 「開始」 starts again at cell 0.
    playback.stopAndRewind();
    playback.start();
    QCOMPARE(run(state, playback, 2), (QStringList{"1/2", "2/3"}));
}

void TestAnimation::stopWhereItIs() {
    AnimationState state;
    Playback playback(state);
    QSignalSpy playing(&playback, &Playback::playingChanged);
    // Stopped, it changes nothing: not the frame stepped to, not a signal.
    playback.showFrame(2);
    playback.stop();
    QCOMPARE(visibleSlots(state), QStringLiteral("2"));
    QCOMPARE(playback.counter(), 3);
    QCOMPARE(playing.count(), 0);

    // Playing, it stops on the frame on screen, alone, with its number.
    playback.start();
    QCOMPARE(run(state, playback, 3), (QStringList{"1/2", "2/3", "3/4"}));
    playback.stop();
    QVERIFY(!playback.isPlaying());
    QCOMPARE(visibleSlots(state), QStringLiteral("3"));
    QCOMPARE(playback.counter(), 4);
    QCOMPARE(playback.frameOnScreen(), 3);
    // Two signals: one from start() and one from stop(). The earlier stop while stopped added
    // none.
    QCOMPARE(playing.count(), 2);
    QCOMPARE(playing.last().at(0).toBool(), false);
    // 「開始」 plays the next pass from the first cell, as after 「ストップ！」.
    playback.start();
    QCOMPARE(visibleSlots(state), QStringLiteral("0"));
    QCOMPARE(run(state, playback, 2), (QStringList{"1/2", "2/3"}));
}

void TestAnimation::loopSwitchedOffMidRun() {
    AnimationState state;
    Playback playback(state);
    playback.toggleLoop();
    playback.start();
    // With five cells looping, seven ticks show 1, 2, 3, 4, 0, 1, 2.
    run(state, playback, 7);  // into the second pass: cell 2 shows
    QCOMPARE(visibleSlots(state), QStringLiteral("2"));
    playback.toggleLoop();
    QCOMPARE(run(state, playback, 3), (QStringList{"3/4", "4/5", "0/1"}));
    QVERIFY(!playback.isPlaying());
}

void TestAnimation::countLoweredWhileLaterCellShows() {
    AnimationState state;
    // With ten cells and no loop, seven ticks leave cell 7 showing when the count drops to 5.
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
    playback.stopAndRewind();
    // Slot 0 is shown by the rewind and slot 7 is left from before, so the helper reports the
    // higher one on top.
    QCOMPARE(visibleSlots(state), QStringLiteral("0,7"));
    QCOMPARE(topVisibleSlot(state), 7);
}

void TestAnimation::largestCountsPlay_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loop");
    // 499 and 500 cells run up to the last slot. Two passes are played when looping, to check the
    // wrap from the highest slot back to 0.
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
        // Each pass takes count - 1 ticks to show cells 1 to count - 1, then one more tick to
        // return to slot 0 with counter 1.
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
    // The timer is found among the playback's children by object name, so the check above only
    // guards against a missing timer.
    const auto* timer = playback.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), 1000);
    playback.start();
    state.chooseRate(24);
    // Changing the rate while playing updates the running timer's interval at once: 1000 / 24
    // rounds to 42.
    QCOMPARE(timer->interval(), 42);
    QVERIFY(playback.isPlaying());  // a running playback goes on at the new pace
    // Real timer events drive the ticks.
    QSignalSpy counter(&playback, &Playback::counterChanged);
    // Waits up to five seconds for a tick driven by the event loop rather than by a direct tick()
    // call.
    QVERIFY(counter.wait(5000));
}

// The timer starts at 0 and fires at k * 42 ms; the thread it wakes runs at the times given
// (ms). Each tick is due 2 ms after the timer's time, so the wait is what is left of those 2 ms,
// and nothing once the thread woke later than that. Late by more than an interval, the timer
// counts its next times from that firing, and so must the waits.
void TestAnimation::tickWaits_data() {
    // In "woken late" the ticks are due at 44, 86, 128 and 170 ms, so the waits are 1.5, 0.1, 0,
    // and 0 for the thread woken at 172. In the row counted from there, waking at 130 is more than
    // 42 ms past the 84 firing, so the next ticks are due at 174 and 216.
    QTest::addColumn<QList<double>>("firings");
    QTest::addColumn<QList<double>>("waits");
    QTest::addColumn<double>("leadMs");
    QTest::newRow("on time") << QList<double>{42, 84, 126} << QList<double>{2, 2, 2} << 2.0;
    QTest::newRow("woken late") << QList<double>{42.5, 85.9, 128, 172}
                                << QList<double>{1.5, 0.1, 0, 0} << 2.0;
    QTest::newRow("late, then on time again")
        << QList<double>{42, 90, 126.3} << QList<double>{2, 0, 1.7} << 2.0;
    QTest::newRow("more than an interval late: counted from there")
        << QList<double>{42, 130, 172, 214.5} << QList<double>{2, 0, 2, 1.5} << 2.0;
    QTest::newRow("no lead") << QList<double>{42, 84} << QList<double>{0, 0} << 0.0;
    QTest::newRow("never more than the lead") << QList<double>{41} << QList<double>{2} << 2.0;
}

void TestAnimation::tickWaits() {
    QFETCH(QList<double>, firings);
    QFETCH(QList<double>, waits);
    QFETCH(double, leadMs);
    using namespace std::chrono;
    // Fractional milliseconds become whole nanoseconds by rounding. The start point is an
    // arbitrary fixed time, so the test does not depend on the real clock.
    const auto ms = [](double v) { return nanoseconds(std::llround(v * 1e6)); };
    const steady_clock::time_point start(seconds(1000));
    TickTimes times;
    times.started(start, milliseconds(42));
    QStringList seen;
    QStringList expected;
    for (qsizetype i = 0; i < firings.size(); ++i) {
        const nanoseconds wait = times.fired(start + ms(firings[i]), ms(leadMs));
        // Both sides are printed to three decimals, so the comparison ignores rounding below a
        // microsecond.
        seen << QString::number(double(wait.count()) / 1e6, 'f', 3);
        expected << QString::number(waits[i], 'f', 3);
    }
    QCOMPARE(seen, expected);
}

// Waiting out the lead moves the ticks, never what they show.
void TestAnimation::punctualTicksPlayTheSameFrames() {
    AnimationState state;
    // At rate 24 each tick is 42 ms, with a 2 ms lead. Looping keeps playback running past the
    // fifth cell, so seven entries cover a full pass and two more ticks.
    state.chooseRate(24);
    Playback playback(state);
    playback.setPunctualLead(std::chrono::milliseconds(2));
    playback.toggleLoop();
    QStringList seen;
    connect(&playback, &Playback::counterChanged, this,
            [&] { seen << visibleSlots(state) + u'/' + QString::number(playback.counter()); });
    playback.start();
    // QTRY_VERIFY_WITH_TIMEOUT spins the event loop, letting the real timer fire, until seven
    // entries exist or five seconds pass. Any entries beyond the first seven are ignored.
    QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 7, 5000);
    playback.stopAndRewind();
    QCOMPARE(seen.mid(0, 7), (QStringList{"1/2", "2/3", "3/4", "4/5", "0/1", "1/2", "2/3"}));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, without widgets. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAnimation)
#include "test_animation.moc"
