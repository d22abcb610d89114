#pragma once

#include <QIcon>
#include <QImage>

namespace pp {

// The program's icon: a flip book with a running figure on its top page, drawn at any size.
QImage drawAppIcon(int size);
QIcon appIcon();

}  // namespace pp
