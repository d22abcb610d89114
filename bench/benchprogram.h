// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/qt/qtplatform.h"
#include "windows/application.h"

#include <QStringList>

namespace pp::bench {

// The program as app/main.cpp makes it, for benchmarks that drive it from inside.
class BenchProgram {
public:
    BenchProgram();

    ParaparaApp& app() { return app_; }
    AnimationState& state() { return app_.document().state(); }
    Platform& platform() { return platform_; }

    // Shows the main window and waits until it is on the screen.
    void show();
    // Puts the pictures into cells 0.. through the program's own picture loader on every core,
    // sets the cell table and the count.
    void loadCells(const QStringList& files);

private:
    QtPlatform platform_;
    ParaparaApp app_;
};

}  // namespace pp::bench
