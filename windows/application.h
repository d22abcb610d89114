#pragma once

#include "animationstate.h"
#include "appcontext.h"
#include "handlerguard.h"

#include <memory>

namespace pp {

class Form1;
class Forms;
class Platform;

// The running program: the shared state, the main window and the secondary windows, on the
// platform it is given (the real one, or the test double).
class ParaparaApp {
public:
    explicit ParaparaApp(Platform& platform);
    ~ParaparaApp();

    // Loads the main window and shows it.
    void start();

    Form1& mainWindow() { return *form1_; }
    Forms& forms() { return *forms_; }
    AnimationState& state() { return state_; }
    AppContext& context() { return context_; }

private:
    AnimationState state_;
    HandlerGuard guard_;
    AppContext context_;
    std::unique_ptr<Forms> forms_;
    std::unique_ptr<Form1> form1_;
};

}  // namespace pp
