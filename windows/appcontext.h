#pragma once

#include <QString>

namespace pp {

class AnimationState;
class Forms;
class HandlerGuard;
class Platform;
class Playback;

// Variables of the secondary windows that outlive the windows' controls: they keep their values
// for the whole run, also when a window is closed with its close box.
struct WindowVariables {
    int sampleNo = 0;     // the sample dialog's last choice
    QString lastFolder;   // the last package folder converted to
    QString packageBase;  // the folder of the package being read
};

// What every window is given: the shared state, the platform and the other windows.
struct AppContext {
    Platform& platform;
    AnimationState& state;
    HandlerGuard& guard;
    WindowVariables vars;
    Forms* forms = nullptr;        // set once the windows are made
    Playback* playback = nullptr;  // set once the main window exists
};

}  // namespace pp
