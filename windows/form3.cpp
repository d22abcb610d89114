#include "form3.h"

#include "twips.h"

namespace pp {

Form3::Form3(AppContext& context)
    : Form(context, QStringLiteral("Form3"), QStringLiteral("セル枚数の設定"),
           twipsSize(3510, 1905)) {}

}  // namespace pp
