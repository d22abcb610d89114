#pragma once

#include "form.h"

namespace pp {

class Form8 : public Form {
    Q_OBJECT

public:
    explicit Form8(AppContext& context);
};

}  // namespace pp
