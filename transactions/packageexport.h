// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QString>

namespace pp {

struct AnimationData;

// What became of a conversion that was not refused.
struct PackageExport {
    QString folder;            // the package folder, absolute, with the host's separators
    bool alreadyMade = false;  // that folder exists, or is the last one made: nothing was done
};

// Converts the cells of the cell table up to the count into the package `name`: a folder of
// that name in the current directory with a copy of every picture, and beside it the list file
// "<name>.kfm" with the rate and the pictures' names. `lastFolder` is the folder of the last
// conversion of this run, which is never made twice.
//
// A name that cannot become a package, a cell without a picture or with a name a package cannot
// hold are refused before anything is made. A copy or the list that fails removes the folder
// again; an earlier list file of that name survives any failure.
Result<PackageExport> exportPackage(Platform& platform, const AnimationData& cells,
                                    const QString& name, const QString& lastFolder);

}  // namespace pp
