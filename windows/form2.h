#pragma once

#include "form.h"

class QLabel;

namespace pp {

class Form2 : public Form {
    Q_OBJECT

public:
    explicit Form2(AppContext& context);

    // The counter: the 1-based number of the cell 「決定！」 fills next.
    void setCounter(int number);
    int counter() const;

private:
    QLabel* label2_;
};

}  // namespace pp
