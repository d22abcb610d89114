// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "platform/workpools.h"
#include "transactions/history.h"
#include "windows/appcontext.h"
#include "windows/handlerguard.h"

#include <memory>

namespace pp {

class AnimationKeeper;
class Languages;
class MainWindow;
class RecentList;
class SecondaryWindows;
class Platform;
class SourceWatcher;

// The running program: the shared state, the worker threads, the main window and the secondary
// windows, on the platform it is given (the real one, or the test double).
class ParaparaApp {
public:
    // `backgroundThreads`: the background pool's threads, one a core when 0 (see WorkPools).
    explicit ParaparaApp(Platform& platform, int backgroundThreads = 0);
    ~ParaparaApp();

    // Loads the main window and shows it; what an earlier run left is told once it is shown.
    void start();

    MainWindow& mainWindow() { return *mainWindow_; }
    SecondaryWindows& windows() { return *windows_; }
    AnimationState& state() { return state_; }
    History& history() { return history_; }
    AppContext& context() { return context_; }
    WorkPools& workers() { return workers_; }
    AnimationKeeper& keeper() { return *keeper_; }
    Languages& languages() { return *languages_; }

private:
    // First, so that it ends last: every window's work is done before its threads end.
    WorkPools workers_;
    AnimationState state_;
    History history_;
    HandlerGuard guard_;
    // Before any window: the windows are made in the language chosen.
    std::unique_ptr<Languages> languages_;
    AppContext context_;
    std::unique_ptr<SecondaryWindows> windows_;
    std::unique_ptr<MainWindow> mainWindow_;
    std::unique_ptr<SourceWatcher> sourceWatcher_;
    std::unique_ptr<AnimationKeeper> keeper_;
    std::unique_ptr<RecentList> recent_;
};

}  // namespace pp
