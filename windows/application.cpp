// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/application.h"

#include "animation/sourcewatcher.h"
#include "transactions/drawingsession.h"
#include "windows/drawingcontroller.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

namespace pp {

ParaparaApp::ParaparaApp(Platform& platform, int backgroundThreads)
    : workers_(WorkerPool::Priority::Low, backgroundThreads),
      history_(state_),
      guard_(platform, state_),
      context_{platform, state_, guard_, workers_, {}} {
    platform.lendDecodeWorkers(&workers_.background());
    guard_.setHistory(&history_);
    context_.history = &history_;
    windows_ = std::make_unique<SecondaryWindows>(context_);
    context_.windows = windows_.get();
    mainWindow_ = std::make_unique<MainWindow>(context_);
    sourceWatcher_ = std::make_unique<SourceWatcher>(platform, state_);
    // A drawing's own saves are not read back: what is on screen is newer than its file.
    const DrawingSession* drawings = &mainWindow_->drawing().session();
    sourceWatcher_->setHeldElsewhere(
        [drawings](const QString& path) { return drawings->holds(path); });
}

ParaparaApp::~ParaparaApp() {
    // The secondary windows go first: they may still refer to the main window's playback.
    sourceWatcher_.reset();
    windows_.reset();
    context_.windows = nullptr;
    mainWindow_.reset();
    context_.platform.lendDecodeWorkers(nullptr);
}

void ParaparaApp::start() {
    mainWindow_->initialise();
    mainWindow_->show();
}

}  // namespace pp
