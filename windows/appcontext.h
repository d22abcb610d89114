// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/workpools.h"

#include <QString>

#include <functional>

namespace pp {

class AnimationKeeper;
class AnimationState;
class SecondaryWindows;
class HandlerGuard;
class History;
class Languages;
class RecentList;
class Platform;
class Playback;

// Variables of the secondary windows that outlive the windows' controls: they keep their values
// for the whole run, also when a window is closed with its close box.
struct WindowVariables {
    int chosenSample = 0;       // the sample dialog's last choice
    QString lastPackageFolder;  // the last package folder converted to
};

// What every window is given: the shared state, the platform, the worker threads and the other
// windows.
struct AppContext {
    Platform& platform;
    AnimationState& state;
    HandlerGuard& guard;
    WorkPools& workers;
    WindowVariables vars;
    SecondaryWindows* windows = nullptr;  // set once the windows are made
    Playback* playback = nullptr;         // set once the main window exists
    History* history = nullptr;           // the undo history
    AnimationKeeper* keeper = nullptr;    // keeps the animation as it is made
    RecentList* recent = nullptr;         // the animations opened or made last
    Languages* languages = nullptr;       // the language the interface speaks
    // Writes the drawings whose files are behind what is on screen (fails with a Failure when
    // one cannot be written): whatever reads the frames' files calls it first.
    std::function<void()> writeDrawings = [] {};
};

}  // namespace pp
