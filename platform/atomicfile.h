// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace pp {

// Files replaced whole: the new content goes to a temporary file beside the target and only
// then is renamed over the target (a written list once it is flushed to the disk; a copy
// without waiting for the disk, as copying by hand does). A failure at any step removes the
// temporary file and leaves an earlier target as it was. Each returns 0, or the error number
// (errno) of the step that failed, taken at once: the toolkit's file classes report only a
// text, and that text cannot tell a full disk from a read-only one in every locale.
int writeFileAtomically(const QString& path, const QByteArray& bytes);
int copyFileAtomically(const QString& source, const QString& target);

}  // namespace pp
