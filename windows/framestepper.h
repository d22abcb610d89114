// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QModelIndex;
class QWidget;

namespace pp {

class AnimationState;
class HandlerGuard;
class Playback;

// Stepping through the frames while stopped, the one way the keys, the wheel, the cell strip and
// the drawing tool bar all do it. While playing nothing steps: playback owns the frame then.
class FrameStepper : public QObject {
    Q_OBJECT

public:
    FrameStepper(Playback& playback, const AnimationState& state, HandlerGuard& guard,
                 QObject* parent);

    // Gives `window` the keys that step wherever its focus is: ←, →, Home, End.
    void addKeys(QWidget* window);

    // The frame `delta` frames on from the one on screen (back when negative), kept within the
    // animation.
    void stepBy(int delta);
    void stepBack() { stepBy(-1); }
    void stepOn() { stepBy(1); }
    void showFirst();
    void showLast();
    // The first frame of the cell strip's item at `index`.
    void showItem(const QModelIndex& index);

private:
    Playback& playback_;
    const AnimationState& state_;
    HandlerGuard& guard_;
};

}  // namespace pp
