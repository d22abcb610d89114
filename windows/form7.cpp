/*
 * Constructs the convert window as a Form with a fixed twips size.
 */
#include "form7.h"

#include "twips.h"

namespace pp {

Form7::Form7(AppContext& context)
    : Form(context, QStringLiteral("Form7"), QStringLiteral("コンバート"), twipsSize(4635, 2520)) {}

}  // namespace pp
