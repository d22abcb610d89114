// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/error.h"

#include <QCoreApplication>

namespace pp {

Error outOfMemoryError(QString detail) {
    return Error{ErrorCode::OutOfMemory,
                 QCoreApplication::translate("pp::Error", "Not enough memory."), std::move(detail)};
}

}  // namespace pp
