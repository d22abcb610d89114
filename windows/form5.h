#pragma once

#include "form.h"

namespace pp {

class Form5 : public Form {
    Q_OBJECT

public:
    explicit Form5(AppContext& context);
};

}  // namespace pp
