// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell strip's edits without a window: what each makes of the frames, the count and its
// marks, and undo and redo giving back exactly the animation before and after.
#include "animation/animationstate.h"
#include "animation/frameedits.h"
#include "tests/support/testenv.h"
#include "transactions/history.h"

#include <QMap>
#include <QTest>

using namespace pp;

namespace {

// Frames written as letters: each letter a picture of its own file ("b" is /p/b.bmp), and a
// repeated letter a hold. "X" is a picture made without a file.
class Letters {
public:
    FrameSequence frames(const QString& letters) {
        FrameSequence frames;
        for (const QChar letter : letters) {
            frames.append(frame(letter));
        }
        return frames;
    }
    QString letters(const FrameSequence& frames) const {
        QString text;
        for (const Frame& frame : frames) {
            text += frame.source.isEmpty() ? QStringLiteral("X") : frame.source.mid(3, 1);
        }
        return text;
    }

private:
    Frame frame(QChar letter) {
        if (!made_.contains(letter)) {
            QImage picture(4, 3, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(letter.unicode() * 37 % 360, 200, 200));
            const QString file = letter == u'X'
                                     ? QString()
                                     : QStringLiteral("/p/") + letter + QStringLiteral(".bmp");
            made_.insert(letter, Frame{picture, file, file, file.mid(3)});
        }
        return made_.value(letter);
    }
    QMap<QChar, Frame> made_;
};

}  // namespace

class TestFrameEdits : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runs_data();
    void runs();
    void edits_data();
    void edits();
    void framesBeyondTheCountFollow();
    void historyKeepsItsPicturesWithinBounds();
    void oneLoadIsOneStep();
    void historySteps_data();
    void historySteps();
    void droppedStepsLetGoOfTheirPictures();
};

void TestFrameEdits::runs_data() {
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QString>("runs");  // first+length of each
    QTest::newRow("no holds") << "abc"
                              << "0+1 1+1 2+1";
    QTest::newRow("holds") << "aabccc"
                           << "0+2 2+1 3+3";
    QTest::newRow("a picture again later is not a hold") << "aba"
                                                         << "0+1 1+1 2+1";
    QTest::newRow("the same picture without a file holds") << "XXa"
                                                           << "0+2 2+1";
}

void TestFrameEdits::runs() {
    QFETCH(QString, frames);
    QFETCH(QString, runs);
    Letters l;
    QStringList shown;
    for (const FrameRun& run : frameRuns(l.frames(frames))) {
        shown << QStringLiteral("%1+%2").arg(run.first).arg(run.length);
    }
    QCOMPARE(shown.join(u' '), runs);
}

void TestFrameEdits::edits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QList<int>>("chosen");  // runs
    QTest::addColumn<int>("at");             // the run a paste, insert or move goes to
    QTest::addColumn<QString>("after");      // empty: refused
    QTest::addColumn<int>("mark");

    const QString many = QStringLiteral("ab").repeated(250);
    QTest::newRow("move a scattered selection to the front")
        << "abcde"
        << "move" << QList<int>{3, 1} << 0 << "bdace" << 5;
    QTest::newRow("move to the end") << "abcde"
                                     << "move" << QList<int>{0, 2} << 5 << "bdeac" << 5;
    QTest::newRow("move a hold") << "aabcd"
                                 << "move" << QList<int>{0} << 3 << "bcaad" << 5;
    QTest::newRow("delete") << "abbcd"
                            << "remove" << QList<int>{1} << 0 << "acd" << -1;
    QTest::newRow("delete joins a hold") << "abac"
                                         << "remove" << QList<int>{1} << 0 << "aac" << -1;
    QTest::newRow("duplicate") << "abcd"
                               << "duplicate" << QList<int>{0, 2} << 0 << "aabccd" << -1;
    QTest::newRow("duplicate a hold") << "aab"
                                      << "duplicate" << QList<int>{0} << 0 << "aaaab" << 5;
    QTest::newRow("hold longer") << "abc"
                                 << "lengthen" << QList<int>{0, 2} << 0 << "aabcc" << 5;
    QTest::newRow("hold shorter") << "aabbbc"
                                  << "shorten" << QList<int>{0, 1} << 0 << "abbc" << -1;
    QTest::newRow("shorter stops at one frame") << "abcd"
                                                << "shorten" << QList<int>{1} << 0 << "abcd" << -1;
    QTest::newRow("reverse") << "abcde"
                             << "reverse" << QList<int>{1, 2, 3} << 0 << "adcbe" << 5;
    QTest::newRow("reverse scattered frames")
        << "abbcde"
        << "reverse" << QList<int>{0, 1, 4} << 0 << "ebbcda" << -1;
    QTest::newRow("cut and paste after a later run")
        << "abcde"
        << "cutpaste" << QList<int>{0} << 3 << "bcdae" << 5;
    QTest::newRow("insert after a run") << "abc"
                                        << "insert" << QList<int>{} << 0 << "axyXbc" << -1;
    QTest::newRow("insert with no item chosen goes at the end")
        << "abc"
        << "insert" << QList<int>{} << -1 << "abcxyX" << -1;
    QTest::newRow("500 frames, one more refused")
        << many << "duplicate" << QList<int>{0} << 0 << QString() << -1;
    QTest::newRow("the last two frames, one less refused")
        << "ab"
        << "remove" << QList<int>{1} << 0 << QString() << -1;
    QTest::newRow("10 frames marks the preset")
        << "abcdefghi"
        << "lengthen" << QList<int>{8} << 0 << "abcdefghii" << 10;
}

void TestFrameEdits::edits() {
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QList<int>, chosen);
    QFETCH(int, at);
    QFETCH(QString, after);
    QFETCH(int, mark);
    Letters l;
    AnimationState state;
    History history(state);
    state.setSequence(l.frames(before));
    const AnimationData start = state.snapshot();

    const FrameSequence frames = l.frames(before);
    FrameSequence edited;
    if (edit == u"move") {
        edited = edits::move(frames, chosen, at);
    } else if (edit == u"remove") {
        edited = edits::remove(frames, chosen);
    } else if (edit == u"duplicate") {
        edited = edits::duplicate(frames, chosen);
    } else if (edit == u"lengthen") {
        edited = edits::lengthen(frames, chosen);
    } else if (edit == u"shorten") {
        edited = edits::shorten(frames, chosen);
    } else if (edit == u"reverse") {
        edited = edits::reverse(frames, chosen);
    } else if (edit == u"cutpaste") {
        const FrameSequence cut = edits::taken(frames, chosen);
        const FrameSequence rest = edits::remove(frames, chosen);
        // The paste goes after the run that was `at` before the cut.
        edited = edits::insert(rest, frameAfterRun(rest, at - int(chosen.size())), cut);
    } else if (edit == u"insert") {
        edited = edits::insert(frames, frameAfterRun(frames, at), l.frames(QStringLiteral("xyX")));
    }

    if (after.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(Failure, state.setSequence(edited));
        test::compareAnimation(state.data(), start);
        return;
    }
    state.setSequence(edited);
    history.record(QStringLiteral("編集"), start);
    const AnimationData& d = state.data();
    QCOMPARE(l.letters(d.frames.first(d.cellCount)), after);
    QCOMPARE(d.cellCount, int(after.size()));
    QCOMPARE(d.countMark, mark == -1 ? kCustomCountMark : mark);
    // An edited animation counts as loaded whole: 「つづきから」 goes on after its last frame.
    QCOMPARE(d.loadedCount, d.cellCount);
    QVERIFY(d.loadStarted);
    const AnimationData end = state.snapshot();

    QCOMPARE(history.canUndo(), after != before);
    if (!history.canUndo()) {
        return;
    }
    history.undo();
    test::compareAnimation(state.data(), start);
    history.redo();
    test::compareAnimation(state.data(), end);
}

// Frames beyond the count keep what they hold and move with the end of the animation, so that
// raising the count brings them back.
void TestFrameEdits::framesBeyondTheCountFollow() {
    Letters l;
    AnimationState state;
    state.setSequence(l.frames(QStringLiteral("abcdefgh")));
    state.choosePresetCount(5);  // f, g, h stay behind the count
    state.setSequence(edits::remove(l.frames(QStringLiteral("abcde")), {0}));
    state.choosePresetCount(10);
    QCOMPARE(l.letters(state.data().frames.first(7)), QStringLiteral("bcdefgh"));
}

// The pictures only the history keeps stay within its budget: the oldest steps go first, the
// newest stays.
void TestFrameEdits::historyKeepsItsPicturesWithinBounds() {
    AnimationState state;
    History history(state);
    // Each step replaces both frames with new pictures of 4 MB: a step keeps 8 MB for its undo.
    const auto animation = [](int step) {
        FrameSequence frames;
        for (int i = 0; i < 2; ++i) {
            QImage picture(1024, 1024, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(step * 7 % 360, 100, 100));
            frames.append(Frame{picture, QStringLiteral("/p/%1-%2.bmp").arg(step).arg(i), {}, {}});
        }
        return frames;
    };
    state.setSequence(animation(0));
    for (int step = 1; step <= 60; ++step) {
        const AnimationData before = state.snapshot();
        state.setSequence(animation(step));
        history.record(QStringLiteral("読み出し"), before);
        QVERIFY(history.keptPictureBytes() <= History::kPictureBudget);
    }
    // 8 MB a step: 32 steps fit in 256 MB, the other 28 went.
    QCOMPARE(history.steps(), 32);
    // The newest steps are there, and undo to the oldest kept.
    for (int i = 0; i < 32; ++i) {
        history.undo();
    }
    QCOMPARE(state.data().frames.at(0).source, QStringLiteral("/p/28-0.bmp"));
}

// The cells of one picker load, taken one after another, are one step; another action between
// them starts a new one.
void TestFrameEdits::oneLoadIsOneStep() {
    Letters l;
    AnimationState state;
    History history(state);
    const AnimationData start = state.snapshot();
    const auto take = [&](int cell, const QString& letter) {
        const AnimationData before = state.snapshot();
        const Frame frame = l.frames(letter).front();
        state.setCell(cell, frame.cellPath, frame.cellName);
        state.setPicture(cell, frame.picture, frame.source);
        history.record(QStringLiteral("セルのロード"), before, true);
    };
    take(0, QStringLiteral("a"));
    take(1, QStringLiteral("b"));
    take(2, QStringLiteral("c"));
    QCOMPARE(history.steps(), 1);
    const AnimationData before = state.snapshot();
    state.chooseRate(24);
    history.record(QStringLiteral("コマ間隔"), before);
    take(3, QStringLiteral("d"));
    QCOMPARE(history.steps(), 3);
    history.undo();
    history.undo();
    history.undo();
    test::compareAnimation(state.data(), start);
}

namespace {

// The same animation, picture for picture (the same images, not merely equal pixels).
void compareExactly(const AnimationData& actual, const AnimationData& expected) {
    test::compareAnimation(actual, expected);
    for (int i = 0; i < kCellTableSize; ++i) {
        QVERIFY2(actual.frames.at(i).sameAs(expected.frames.at(i)),
                 qPrintable(QStringLiteral("frame %1").arg(i)));
    }
    QCOMPARE(actual.visible, expected.visible);
}

}  // namespace

// Each kind of step: performed, undone and redone, it gives back exactly the animation before
// and after it, and leaves the frame on screen to playback.
void TestFrameEdits::historySteps_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("an edit of the sequence") << "sequence";
    QTest::newRow("a count from the menu") << "count";
    QTest::newRow("a rate from the menu") << "rate";
    QTest::newRow("pictures and cells read") << "read";
    QTest::newRow("the cells of one load, merged") << "load";
}

void TestFrameEdits::historySteps() {
    QFETCH(QString, kind);
    Letters l;
    AnimationState state;
    History history(state);
    state.setSequence(l.frames(QStringLiteral("abcXd")));
    const AnimationData start = state.snapshot();
    // Which frame is on screen is playback's: no step changes it.
    SlotSet onScreen;
    onScreen.set(2);
    state.setVisibleSlots(onScreen);

    const auto recorded = [&](const QString& name, auto change, bool mergeable = false) {
        const AnimationData before = state.snapshot();
        change();
        history.record(name, before, mergeable);
    };
    if (kind == u"sequence") {
        history.perform(std::make_unique<SequenceStep>(
            state, QStringLiteral("複製"),
            edits::duplicate(l.frames(QStringLiteral("abcXd")), {1})));
    } else if (kind == u"count") {
        recorded(QStringLiteral("セル枚数"), [&] { state.choosePresetCount(30); });
    } else if (kind == u"rate") {
        recorded(QStringLiteral("コマ間隔"), [&] { state.chooseRate(24); });
    } else if (kind == u"read") {
        recorded(QStringLiteral("読み出し"), [&] {
            const FrameSequence read = l.frames(QStringLiteral("ef"));
            state.setPictures(1, {read[0].picture, read[1].picture},
                              {read[0].source, read[1].source});
            state.setCells(1, {read[0].cellPath, read[1].cellPath},
                           {read[0].cellName, read[1].cellName});
        });
    } else {
        for (int cell = 0; cell < 3; ++cell) {
            recorded(
                QStringLiteral("セルのロード"),
                [&] {
                    const Frame frame = l.frames(QStringLiteral("efg").mid(cell, 1)).front();
                    state.setCell(cell, frame.cellPath, frame.cellName);
                    state.setPicture(cell, frame.picture, frame.source);
                    state.setPickPos(cell + 1);
                },
                true);
        }
    }
    const AnimationData end = state.snapshot();
    QCOMPARE(history.steps(), 1);
    QCOMPARE(history.position(), 1);

    history.undo();
    AnimationData expected = start;
    expected.visible = onScreen;
    compareExactly(state.data(), expected);
    QVERIFY(!history.canUndo());
    QVERIFY(history.canRedo());
    history.redo();
    compareExactly(state.data(), end);
    history.undo();
    compareExactly(state.data(), expected);
}

// A step dropped for the budget lets go of its pictures at once, and no undo reaches it.
void TestFrameEdits::droppedStepsLetGoOfTheirPictures() {
    AnimationState state;
    History history(state);
    const int steps = 60;
    const int fit = int(History::kPictureBudget / (8 << 20));
    // The first picture of the first animation, the last one dropped and the oldest one kept,
    // also held here.
    QMap<int, QImage> watched;
    const auto animation = [&](int step) {
        FrameSequence frames;
        for (int i = 0; i < 2; ++i) {
            QImage picture(1024, 1024, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(step * 7 % 360, 100, 100));
            if (i == 0 && (step == 0 || step == steps - fit - 1 || step == steps - fit)) {
                watched.insert(step, picture);
            }
            frames.append(Frame{picture, QStringLiteral("/p/%1-%2.bmp").arg(step).arg(i), {}, {}});
        }
        return frames;
    };
    // Each step replaces both frames with new pictures of 4 MB: it keeps 8 MB for its undo.
    state.setSequence(animation(0));
    for (int step = 1; step <= steps; ++step) {
        const AnimationData before = state.snapshot();
        state.setSequence(animation(step));
        history.record(QStringLiteral("読み出し"), before);
    }
    // The pictures of the animations before the oldest step kept are held by nothing else.
    for (auto it = watched.cbegin(); it != watched.cend(); ++it) {
        QCOMPARE(it.value().isDetached(), it.key() < steps - fit);
    }
    for (int i = 0; i < fit; ++i) {
        QVERIFY(history.canUndo());
        history.undo();
    }
    QVERIFY(!history.canUndo());
    QCOMPARE(history.position(), 0);
    QCOMPARE(history.steps(), fit);
    QVERIFY(state.data().frames.at(0).picture.cacheKey() == watched.value(steps - fit).cacheKey());
    while (history.canRedo()) {
        history.redo();
    }
    QCOMPARE(state.data().frames.at(1).source, QStringLiteral("/p/%1-1.bmp").arg(steps));
}

QTEST_GUILESS_MAIN(TestFrameEdits)
#include "test_frameedits.moc"
