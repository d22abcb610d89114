#pragma once

#include "form.h"

#include <QStringList>

namespace pp {

// The how-to window: a few fixed sentences on making an animation, and a button that starts a
// paint program to draw the cells in.
class Form4 : public Form {
    Q_OBJECT

public:
    explicit Form4(AppContext& context);

    // The paint programs tried by 「お絵描きソフト」, in order.
    static QStringList paintPrograms();

    // Form_Load: opens at 1800, 1800 twips rather than centred.
    void formLoad() override;
    // Its steps are drawn at a fixed line pitch; the constructor sizes its font itself.
    void fitTextsToDesign() override {}
    void Command1_Click();
    void Command2_Click();
};

}  // namespace pp
