/*
 * Constructs the package load window as a Form with a fixed twips size.
 */
#include "form8.h"

#include "twips.h"

namespace pp {

Form8::Form8(AppContext& context)
    : Form(context, QStringLiteral("Form8"), QStringLiteral("コンバートファイルのロード"),
           twipsSize(2160, 2340)) {}

}  // namespace pp
