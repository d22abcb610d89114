#pragma once

#include "form.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form7.h"
#include "form8.h"

namespace pp {

// The one instance of each secondary window.
class Forms {
public:
    explicit Forms(AppContext& context)
        : form2(context),
          form3(context),
          form4(context),
          form5(context),
          form6(context),
          form7(context),
          form8(context) {}

    FormHolder<Form2> form2;  // cell picker
    FormHolder<Form3> form3;  // cell count dialog
    FormHolder<Form4> form4;  // how-to
    FormHolder<Form5> form5;  // sample animations
    FormHolder<Form6> form6;  // favourites
    FormHolder<Form7> form7;  // convert
    FormHolder<Form8> form8;  // package load
};

}  // namespace pp
