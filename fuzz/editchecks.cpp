// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "animation/frameedits.h"
#include "fuzz/bytereader.h"
#include "fuzz/fuzzchecks.h"
#include "transactions/history.h"

#include <QImage>

#include <algorithm>
#include <memory>

namespace pp::fuzz {

namespace {

// A few pictures to build frames from: some read from a file (a source), some made without.
QList<Frame> palette() {
    QList<Frame> frames;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 6; ++i) {
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(colours[i]);
        const QString file = i < 4 ? QStringLiteral("/pictures/p%1.bmp").arg(i) : QString();
        frames.append(Frame{picture, file, file, file.section(u'/', -1)});
    }
    return frames;
}

// Whether two animations are the same, frame for frame: the same pictures (the same images,
// not merely equal pixels), files, cell table and numbers.
QString difference(const AnimationData& a, const AnimationData& b) {
    if (a.cellCount != b.cellCount || a.countMark != b.countMark ||
        a.loadedCount != b.loadedCount || a.loadStarted != b.loadStarted ||
        a.frameRate != b.frameRate || a.rateMark != b.rateMark ||
        a.timerInterval != b.timerInterval || a.pickPos != b.pickPos) {
        return QStringLiteral("the counts, rate or marks differ");
    }
    for (int i = 0; i < kCellTableSize; ++i) {
        if (!a.frames.at(i).sameAs(b.frames.at(i))) {
            return QStringLiteral("frame %1 differs").arg(i);
        }
    }
    return {};
}

QString checkConsistent(const AnimationData& d) {
    if (d.cellCount < kMinCellCount || d.cellCount > kMaxCellCount) {
        return QStringLiteral("a count of %1").arg(d.cellCount);
    }
    if (d.frames.size() != kCellTableSize) {
        return QStringLiteral("%1 frames in the list").arg(d.frames.size());
    }
    for (int i = 0; i < d.cellCount; ++i) {
        if (d.frames.at(i).picture.isNull()) {
            return QStringLiteral("frame %1 of %2 has no picture").arg(i).arg(d.cellCount);
        }
    }
    if (!d.frames.last().picture.isNull()) {
        return QStringLiteral("the cell table's last entry has a picture");
    }
    return {};
}

// Some of the runs, chosen by the bytes.
QList<int> chosenRuns(ByteReader& in, int runs) {
    QList<int> chosen;
    const int n = 1 + in.next() % 4;
    for (int i = 0; i < n; ++i) {
        chosen.append(in.next() % std::max(1, runs));
    }
    return chosen;
}

}  // namespace

QString checkEdits(QByteArrayView bytes) {
    ByteReader in(bytes);
    const QList<Frame> pictures = palette();
    AnimationState state;
    History history(state);

    // The first animation: up to 500 frames, holds where a byte repeats its picture.
    FrameSequence first;
    const int count = kMinCellCount + (in.next() * 256 + in.next()) % (kMaxCellCount - 1);
    for (int i = 0; i < count; ++i) {
        first.append(pictures.at(in.next() % pictures.size()));
    }
    state.setSequence(first);
    const AnimationData start = state.snapshot();

    // Fewer operations than the history keeps steps, so that undoing all reaches the start.
    for (int op = 0; op < History::kStepLimit - 1 && !in.atEnd(); ++op) {
        const FrameSequence frames = state.data().frames.first(state.cellCount());
        const int runs = int(frameRuns(frames).size());
        const int kind = in.next() % 10;
        FrameSequence edited;
        switch (kind) {
            case 0:
                edited = edits::remove(frames, chosenRuns(in, runs));
                break;
            case 1:
                edited = edits::duplicate(frames, chosenRuns(in, runs));
                break;
            case 2:
                edited = edits::reverse(frames, chosenRuns(in, runs));
                break;
            case 3:
                edited = edits::lengthen(frames, chosenRuns(in, runs));
                break;
            case 4:
                edited = edits::shorten(frames, chosenRuns(in, runs));
                break;
            case 5: {
                const QList<int> chosen = chosenRuns(in, runs);
                const FrameSequence cut = edits::taken(frames, chosen);
                const FrameSequence rest = edits::remove(frames, chosen);
                edited = edits::insert(rest, frameAfterRun(rest, in.next() % (runs + 1)), cut);
                break;
            }
            case 6: {
                FrameSequence inserted;
                for (int n = 1 + in.next() % 8; n > 0; --n) {
                    inserted.append(pictures.at(in.next() % pictures.size()));
                }
                edited = edits::insert(frames, in.next() % (int(frames.size()) + 1), inserted);
                break;
            }
            case 7:
                edited = edits::move(frames, chosenRuns(in, runs), in.next() % (runs + 1));
                break;
            case 8:
                if (history.canUndo()) {
                    history.undo();
                }
                break;
            default:
                if (history.canRedo()) {
                    history.redo();
                }
                break;
        }
        if (kind <= 7) {
            // The window refuses these counts before anything changes.
            if (edited.size() < kMinCellCount || edited.size() > kMaxCellCount) {
                continue;
            }
            history.perform(std::make_unique<SequenceStep>(state, QStringLiteral("編集"), edited));
        }
        if (const QString wrong = checkConsistent(state.data()); !wrong.isEmpty()) {
            return wrong;
        }
    }

    // Back to the start through every step, and forward again to where the edits ended.
    const AnimationData last = state.snapshot();
    const int steps = history.position();
    while (history.canUndo()) {
        history.undo();
    }
    // The oldest steps may have gone to keep the history's pictures within bounds; with steps
    // of such small pictures they never do, so undoing all must reach the start.
    if (const QString wrong = difference(state.data(), start); !wrong.isEmpty()) {
        return QStringLiteral("undoing all %1 steps: ").arg(steps) + wrong;
    }
    for (int i = 0; i < steps; ++i) {
        history.redo();
    }
    if (const QString wrong = difference(state.data(), last); !wrong.isEmpty()) {
        return QStringLiteral("redoing all %1 steps: ").arg(steps) + wrong;
    }
    return {};
}

}  // namespace pp::fuzz
