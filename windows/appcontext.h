// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace pp {

class AnimationDocument;
class HandlerGuard;
class Languages;
class Platform;
class SecondaryWindows;
class WorkPools;

// Variables of the secondary windows that outlive the windows' controls: they keep their values
// for the whole run, also when a window is closed with its close box.
struct WindowVariables {
    int chosenSample = 0;       // the sample dialog's last choice
    QString lastPackageFolder;  // the last package folder converted to
};

// What every window is given: the platform, the document (the animation and its services), the
// handler guard, the worker threads, the languages and the other windows. Each lives for the
// whole run, longer than any window.
struct AppContext {
    Platform& platform;
    AnimationDocument& document;
    HandlerGuard& guard;
    WorkPools& workers;
    Languages& languages;
    SecondaryWindows& windows;
    WindowVariables vars;
};

}  // namespace pp
