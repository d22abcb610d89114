// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/favourites.h"

#include "animation/animationstate.h"
#include "formats/listfiles.h"
#include "transactions/cellsload.h"

namespace pp {

Status registerFavourites(Platform& platform, const AnimationData& cells) {
    // Only the cells up to the current count are listed; cellPaths() must hold at least cellCount
    // entries for first() to be valid.
    const QStringList paths = cells.cellPaths().first(cells.cellCount);
    const Result<QByteArray> bytes = formats::writeFavourites(paths);
    if (!bytes.ok()) {
        return bytes.error();
    }
    // Only reached once the whole list is encoded, so an encoding failure never touches the file.
    return platform.writeFile(kFavouritesFile, bytes.value());
}

Status readFavourites(const Platform& platform, AnimationState& state) {
    return readFavouritesFrom(platform, state, kFavouritesFile);
}

Status readFavouritesFrom(const Platform& platform, AnimationState& state,
                          const QString& listFile) {
    const Result<QByteArray> bytes = platform.readFile(listFile);
    if (!bytes.ok()) {
        return bytes.error();
    }
    Result<QStringList> paths = formats::readFavourites(bytes.value());
    if (!paths.ok()) {
        // Read failures are returned as they are; only a list that cannot be parsed is reported
        // through listFileError, with the list's path.
        return listFileError(platform, listFile, paths.error());
    }
    Result<LoadedCells> cells = decodeCells(platform, state, paths.value(), listFile);
    if (!cells.ok()) {
        return cells.error();
    }
    // Runs only after every cell decoded, so a failing cell returns before the state changes.
    commitCells(platform, state, cells.value());
    return Status::success();
}

}  // namespace pp
