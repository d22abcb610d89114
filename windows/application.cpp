#include "application.h"

#include "form1.h"
#include "forms.h"

namespace pp {

ParaparaApp::ParaparaApp(Platform& platform)
    : guard_(platform, state_), context_{platform, state_, guard_, {}} {
    forms_ = std::make_unique<Forms>(context_);
    context_.forms = forms_.get();
    form1_ = std::make_unique<Form1>(context_);
}

ParaparaApp::~ParaparaApp() {
    // The secondary windows go first: they may still refer to the main window's playback.
    forms_.reset();
    context_.forms = nullptr;
    form1_.reset();
}

void ParaparaApp::start() {
    form1_->Form_Load();
    form1_->show();
}

}  // namespace pp
