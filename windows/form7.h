#pragma once

#include "form.h"

namespace pp {

class Form7 : public Form {
    Q_OBJECT

public:
    explicit Form7(AppContext& context);
};

}  // namespace pp
