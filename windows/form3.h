#pragma once

#include "form.h"

namespace pp {

class Form3 : public Form {
    Q_OBJECT

public:
    explicit Form3(AppContext& context);
};

}  // namespace pp
