#include "form4.h"

#include "twips.h"

namespace pp {

Form4::Form4(AppContext& context)
    : Form(context, QStringLiteral("Form4"), QStringLiteral("遊び方"), twipsSize(4740, 3420)) {}

}  // namespace pp
