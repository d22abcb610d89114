// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>

namespace pp {

class AnimationState;

// The folder that holds a package's pictures: the list file's name without its ".kfm", beside
// it (in the current directory for a bare name).
QString packageFolderOf(const Platform& platform, const QString& listFile);

// A package's rate and its pictures' paths, in order.
struct PackageContents {
    int rate = 1;
    QStringList pictures;
};

// Reads the package list `listFile`, whose pictures are in `folder`. Everything in a package
// comes from another user: the rate, the number of pictures and every name are checked. A name
// that leads out of the folder, directly or through a symbolic link, is refused. The pictures
// themselves are not read.
Result<PackageContents> readPackage(const Platform& platform, const QString& listFile,
                                    const QString& folder);

// Reads the package list `listFile` and shows its pictures, found in `folder`, as the
// animation with the package's rate and count, ready to play. Every picture is decoded before
// anything changes. The cell table is left alone: it keeps the cells of the
// last picker load or favourites read, which registering and converting use.
Status loadPackage(const Platform& platform, AnimationState& state, const QString& listFile,
                   const QString& folder);

}  // namespace pp
