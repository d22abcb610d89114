#pragma once

#include "form.h"

namespace pp {

class Form4 : public Form {
    Q_OBJECT

public:
    explicit Form4(AppContext& context);
};

}  // namespace pp
