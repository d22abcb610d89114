// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/application.h"

#include "platform/platform.h"

#include <QTimer>

namespace pp {

ParaparaApp::DecodeWorkersLent::DecodeWorkersLent(Platform& p, WorkerPool& pool) : platform(p) {
    platform.lendDecodeWorkers(&pool);
}

ParaparaApp::DecodeWorkersLent::~DecodeWorkersLent() {
    platform.lendDecodeWorkers(nullptr);
}

// The context names the secondary windows before they are made: they are made with it, and
// nothing asks for them until they exist.
ParaparaApp::ParaparaApp(Platform& platform, int backgroundThreads)
    : workers_(WorkerPool::Priority::Low, backgroundThreads),
      lent_(platform, workers_.background()),
      languages_(platform),
      guard_(platform, document_),
      document_(platform, workers_),
      context_{platform, document_, guard_, workers_, languages_, windows_, {}},
      windows_(context_),
      mainWindow_(context_) {
    QObject::connect(&languages_, &Languages::languageChanged, &document_.history(),
                     &History::retranslate);
}

// The members end in the reverse of their order, as the header says.
ParaparaApp::~ParaparaApp() = default;

void ParaparaApp::start() {
    const QList<AnimationKeeper::Notice> notices = document_.keeper().start();
    mainWindow_.initialise();
    mainWindow_.show();
    // Once the window is on screen, so that the message stands over it.
    if (!notices.isEmpty()) {
        QTimer::singleShot(0, &mainWindow_, [this, notices] {
            for (const AnimationKeeper::Notice& notice : notices) {
                context_.platform.showMessage(notice.text, notice.title);
            }
        });
    }
}

}  // namespace pp
