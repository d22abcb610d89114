// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/framestepper.h"

#include "animation/animationstate.h"
#include "animation/playback.h"
#include "windows/cellstripmodel.h"
#include "windows/handlerguard.h"

#include <QAction>
#include <QKeySequence>
#include <QModelIndex>
#include <QWidget>

#include <utility>

namespace pp {

FrameStepper::FrameStepper(Playback& playback, const AnimationState& state, HandlerGuard& guard,
                           QObject* parent)
    : QObject(parent), playback_(playback), state_(state), guard_(guard) {}

void FrameStepper::addKeys(QWidget* window) {
    // Each key is paired with the member it triggers, so adding a row here is all a new key needs.
    const std::pair<QKeySequence, void (FrameStepper::*)()> keys[] = {
        {QKeySequence(Qt::Key_Left), &FrameStepper::stepBack},
        {QKeySequence(Qt::Key_Right), &FrameStepper::stepOn},
        {QKeySequence(Qt::Key_Home), &FrameStepper::showFirst},
        {QKeySequence(Qt::Key_End), &FrameStepper::showLast},
    };
    for (const auto& [key, handler] : keys) {
        auto* action = new QAction(window);
        action->setShortcut(key);
        // WindowShortcut makes the key fire whichever child of the window has focus.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        // Run through the guard, a step that fails is abandoned and reported, not left to escape
        // the event loop.
        connectHandler(guard_, action, &QAction::triggered, this, handler);
    }
}

void FrameStepper::stepBy(int delta) {
    // The sum is passed on as it is: at frame 0 a step back asks showFrame for frame -1.
    playback_.showFrame(playback_.frameOnScreen() + delta);
}

void FrameStepper::showFirst() {
    playback_.showFrame(0);
}

void FrameStepper::showLast() {
    // The last frame is one below the cell count: 12 cells give frame 11.
    playback_.showFrame(state_.cellCount() - 1);
}

void FrameStepper::showItem(const QModelIndex& index) {
    // An invalid index changes nothing; a valid one shows the frame its item stores under
    // FirstFrameRole.
    if (index.isValid()) {
        playback_.showFrame(index.data(CellStripModel::FirstFrameRole).toInt());
    }
}

}  // namespace pp
