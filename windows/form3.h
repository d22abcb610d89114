#pragma once

#include "form.h"

#include <array>

class QLabel;
class QPushButton;

namespace pp {

// The cell count dialog: any count from 2 to 500, set with the six step buttons and applied
// with 「決定」. The number being chosen lives in Label1's text; the window has no variables.
class Form3 : public Form {
    Q_OBJECT

public:
    explicit Form3(AppContext& context);

    // The number in Label1. Sample 2 writes it.
    int number() const;
    void setNumber(int number);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();

private:
    void step(int amount);

    QLabel* label1_;
};

}  // namespace pp
