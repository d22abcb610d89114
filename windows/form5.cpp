/*
 * Constructs the sample dialog as a Form with its name, title and twips size.
 */
#include "form5.h"

#include "twips.h"

namespace pp {

Form5::Form5(AppContext& context)
    : Form(context, QStringLiteral("Form5"), QStringLiteral("サンプルアニメのロード"),
           twipsSize(2970, 2310)) {}

}  // namespace pp
