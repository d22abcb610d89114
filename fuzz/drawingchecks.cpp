// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationstate.h"
#include "drawing/fill.h"
#include "drawing/pencil.h"
#include "fuzz/bytereader.h"
#include "fuzz/fuzzchecks.h"
#include "platform/consoleplatform.h"
#include "platform/workerpool.h"
#include "transactions/drawingsession.h"
#include "transactions/history.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace pp::fuzz {

namespace {

// The drawing is small, so that many steps run each second; its file is a PNG drawn in place.
constexpr QSize kSize(40, 30);
// Fewer steps than the history keeps, so that undoing all of them reaches the first picture.
constexpr int kMostSteps = 60;

// Each byte from 0 to 255 maps to a coordinate 5 pixels either side of the paper: for the 40-wide
// drawing, byte 0 gives x = -5, byte 255 gives 45, and byte 128 gives about 20.1.
QPointF point(ByteReader& in) {
    // A little beyond the edges too: strokes run off the paper.
    return QPointF(in.next() * (kSize.width() + 10) / 255.0 - 5,
                   in.next() * (kSize.height() + 10) / 255.0 - 5);
}

// Uses three bytes of input, one for each colour channel.
QColor colour(ByteReader& in) {
    return QColor::fromRgb(in.next(), in.next(), in.next());
}

}  // namespace

// Returns an empty string when every check passes, and otherwise a few words naming the first one
// that failed. An input also passes when no temporary folder can be made.
QString checkDrawing(QByteArrayView bytes) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return {};
    }
    // The working directory moves into the temporary folder and is restored before returning, so
    // anything written relative to it stays inside a folder that is removed along with `dir`.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    ConsolePlatform platform;
    AnimationState state;
    state.setPictureTarget(PictureTarget{QSize(20, 15), 1.0});
    History history(state);
    WorkerPool saves(1, WorkerPool::Priority::Low);
    QString problem;
    {
        // The same single low-priority pool fills both pool parameters. The block ends the
        // session's life before the working directory is restored.
        DrawingSession session(platform, state, history, saves, saves, nullptr);
        QImage paper(kSize, QImage::Format_RGB32);
        paper.fill(kPaperColour);
        const QString file = dir.filePath(QStringLiteral("d.png"));
        // The paper is saved to disk first, so the picture has a real file. The file is compared
        // with the drawing at the end.
        paper.save(file, "png");
        state.setPicture(0, paper.scaled(20, 15), file);

        ByteReader in(bytes);
        // `first` is what undoing every step must give back. `last` is what redoing every step
        // must give back, and it moves forward with each new head of the history.
        QImage first = paper;
        QImage last = paper;
        // Falls back to the blank paper whenever the session gives no drawing for picture 0.
        const auto current = [&] {
            const QImage* drawing = session.drawingOf(0);
            return drawing ? *drawing : paper;
        };
        // Stops when the bytes run out or after 60 steps, whichever comes first.
        for (int steps = 0; !in.atEnd() && steps < kMostSteps; ++steps) {
            // A stroke that changed nothing is no step, and leaves the steps undone as they were.
            const int position = history.position();
            // Of the six cases, two are strokes and one each is fill, clear, undo and redo. For
            // example, byte 7 gives 1, a stroke, and byte 10 gives 4, an undo.
            switch (in.next() % 6) {
                case 0:
                case 1: {
                    std::unique_ptr<DrawingTool> tool;
                    // The width runs from 1 to 8. One byte value in four picks the eraser instead
                    // of the pencil.
                    const qreal width = 1 + in.next() % 8;
                    if (in.next() % 4 == 0) {
                        tool = std::make_unique<Eraser>(width);
                    } else {
                        tool = std::make_unique<Pencil>(colour(in), width);
                    }
                    // Pressure is the next byte scaled to the range 0 to 1.
                    session.beginStroke(0, std::move(tool), QStringLiteral("えんぴつ"),
                                        {point(in), in.next() / 255.0});
                    // Adds between 0 and 5 moves between the first and last points.
                    for (int moves = in.next() % 6; moves > 0; --moves) {
                        session.continueStroke({point(in), in.next() / 255.0});
                    }
                    session.endStroke({point(in), 1.0});
                    break;
                }
                case 2:
                    session.beginStroke(0, std::make_unique<Fill>(colour(in)),
                                        QStringLiteral("塗りつぶし"), {point(in)});
                    // A fill acts at its first point, so it ends with a default point.
                    session.endStroke({});
                    break;
                case 3:
                    session.clear(0, QStringLiteral("絵をぜんぶ消す"));
                    break;
                case 4:
                    history.undo();
                    break;
                default:
                    history.redo();
                    break;
            }
            // The drawing is recorded only when the step moved the history forward to its head.
            // For example, a redo from position 3 to 4 with nothing left to redo counts, while an
            // undo lowers the position and never does.
            if (history.position() > position && !history.canRedo()) {
                last = current();
            }
            // Size is checked after every step, so the loop stops at the first one that changes
            // it.
            if (current().size() != kSize) {
                problem = QStringLiteral("the drawing changed its size");
                break;
            }
        }
        if (problem.isEmpty()) {
            while (history.canUndo()) {
                history.undo();
            }
            if (current() != first) {
                problem = QStringLiteral("undoing every step did not give back the first pixels");
            }
        }
        if (problem.isEmpty()) {
            while (history.canRedo()) {
                history.redo();
            }
            if (current() != last) {
                problem = QStringLiteral("redoing every step did not give back the last pixels");
            }
        }
        // The file holds what is in memory once the saves are done.
        QElapsedTimer clock;
        clock.start();
        // Pumps events in slices of up to 10 ms for at most 10 seconds while the saves finish. The
        // file is compared even if time runs out.
        while (!session.files().allSaved() && clock.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        // The read-back file is converted to the paper's RGB32 format, so the comparison is by
        // pixels.
        if (problem.isEmpty() && QImage(file).convertToFormat(QImage::Format_RGB32) != current()) {
            problem = QStringLiteral("the file does not hold the drawing");
        }
    }
    QDir::setCurrent(previous);
    return problem;
}

}  // namespace pp::fuzz
