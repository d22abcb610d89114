// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/application.h"

#include "animation/sourcewatcher.h"
#include "transactions/drawingfiles.h"
#include "transactions/drawingsession.h"
#include "transactions/keeper.h"
#include "transactions/languages.h"
#include "transactions/recentlist.h"
#include "windows/drawingcontroller.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QTimer>

namespace pp {

ParaparaApp::ParaparaApp(Platform& platform, int backgroundThreads)
    : workers_(WorkerPool::Priority::Low, backgroundThreads),
      history_(state_),
      guard_(platform, state_),
      languages_(std::make_unique<Languages>(platform)),
      context_{platform, state_, guard_, workers_, {}} {
    context_.languages = languages_.get();
    QObject::connect(languages_.get(), &Languages::languageChanged, &history_,
                     &History::retranslate);
    recent_ = std::make_unique<RecentList>(platform);
    context_.recent = recent_.get();
    platform.lendDecodeWorkers(&workers_.background());
    guard_.setHistory(&history_);
    context_.history = &history_;
    windows_ = std::make_unique<SecondaryWindows>(context_);
    context_.windows = windows_.get();
    mainWindow_ = std::make_unique<MainWindow>(context_);
    sourceWatcher_ = std::make_unique<SourceWatcher>(platform, state_);
    keeper_ = std::make_unique<AnimationKeeper>(platform, state_, mainWindow_->playback());
    context_.keeper = keeper_.get();
    // A drawing's own saves are not read back: what is on screen is newer than its file.
    const DrawingFiles* drawings = &mainWindow_->drawing().session().files();
    sourceWatcher_->setHeldElsewhere(
        [drawings](const QString& path) { return drawings->holds(path); });
}

ParaparaApp::~ParaparaApp() {
    // The keeper first: the end of the run is written from the animation as it stands. Then the
    // secondary windows: they may still refer to the main window's playback.
    keeper_.reset();
    context_.keeper = nullptr;
    sourceWatcher_.reset();
    windows_.reset();
    context_.windows = nullptr;
    mainWindow_.reset();
    context_.platform.lendDecodeWorkers(nullptr);
}

void ParaparaApp::start() {
    const QList<AnimationKeeper::Notice> notices = keeper_->start();
    mainWindow_->initialise();
    mainWindow_->show();
    // Once the window is on screen, so that the message stands over it.
    if (!notices.isEmpty()) {
        QTimer::singleShot(0, mainWindow_.get(), [this, notices] {
            for (const AnimationKeeper::Notice& notice : notices) {
                context_.platform.showMessage(notice.text, notice.title);
            }
        });
    }
}

}  // namespace pp
