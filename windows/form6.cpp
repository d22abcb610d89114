/*
 * Constructs the favourites window as a Form with a fixed twips size.
 */
#include "form6.h"

#include "twips.h"

namespace pp {

Form6::Form6(AppContext& context)
    : Form(context, QStringLiteral("Form6"), QStringLiteral("自作セルの登録"),
           twipsSize(3225, 3315)) {}

}  // namespace pp
