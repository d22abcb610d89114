#pragma once

#include "form.h"

namespace pp {

class Form6 : public Form {
    Q_OBJECT

public:
    explicit Form6(AppContext& context);
};

}  // namespace pp
