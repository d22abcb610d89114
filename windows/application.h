// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/workpools.h"
#include "transactions/animationdocument.h"
#include "transactions/languages.h"
#include "windows/appcontext.h"
#include "windows/handlerguard.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

namespace pp {

class Platform;

// The running program on the platform it is given (the real one, or the test double). Its
// members are made in the order they are listed and end in the reverse order, which is the
// order the end of a run needs: the windows first, then the document (the keeper's last write,
// the drawings' last saves and their thread), then the pools, once nothing is left to run on
// them.
class ParaparaApp {
public:
    // `backgroundThreads`: the background pool's threads, one a core when 0 (see WorkPools).
    explicit ParaparaApp(Platform& platform, int backgroundThreads = 0);
    ~ParaparaApp();

    // Loads the main window and shows it; what an earlier run left is told once it is shown.
    void start();

    AnimationDocument& document() { return document_; }
    MainWindow& mainWindow() { return mainWindow_; }
    SecondaryWindows& windows() { return windows_; }
    AppContext& context() { return context_; }
    WorkPools& workers() { return workers_; }
    Languages& languages() { return languages_; }

private:
    // The platform's decoding runs on the background pool while the program runs.
    struct DecodeWorkersLent {
        DecodeWorkersLent(Platform& platform, WorkerPool& pool);
        ~DecodeWorkersLent();
        Platform& platform;
    };

    WorkPools workers_;
    DecodeWorkersLent lent_;
    // Before any window: the windows are made in the language chosen.
    Languages languages_;
    HandlerGuard guard_;
    AnimationDocument document_;
    AppContext context_;
    SecondaryWindows windows_;
    MainWindow mainWindow_;
};

}  // namespace pp
