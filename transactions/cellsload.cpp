// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/cellsload.h"

#include "animation/animationstate.h"
#include "animation/cellloader.h"
#include "formats/listfiles.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::CellsLoad)
};

}  // namespace

// Resolves the list file through the platform and shows it with native separators, placed before
// any detail: with detail "D" the result reads "file" then a newline then "D", and with no detail
// it is just the file.
Error listFileError(const Platform& platform, const QString& listFile, Error error) {
    const QString file = QDir::toNativeSeparators(platform.resolvePath(listFile));
    error.detail = error.detail.isEmpty() ? file : file + u'\n' + error.detail;
    return error;
}

Status checkCellCount(const Platform& platform, qsizetype count, const QString& listFile) {
    // A count equal to kSlotCount still fits; only a count above it is refused.
    if (count <= kSlotCount) {
        return Status::success();
    }
    // %n picks the plural form from the count, then arg fills %1 with the slot count.
    Error tooMany{ErrorCode::TooManyCells, Texts::tr("Too many cells to load."),
                  //: %n is the number of cells, %1 the most there can be.
                  Texts::tr("%n cell(s) (at most %1)", nullptr, int(count)).arg(kSlotCount)};
    // With no list file the refusal goes back as it is, naming no file.
    return listFile.isEmpty() ? tooMany : listFileError(platform, listFile, std::move(tooMany));
}

Result<LoadedCells> decodeCells(const Platform& platform, const AnimationState& state,
                                const QStringList& paths, const QString& listFile) {
    // The count is checked before anything is decoded, so an oversized list costs no decoding.
    if (const Status fits = checkCellCount(platform, paths.size(), listFile); !fits) {
        return fits.error();
    }
    // Every picture is decoded at the state's picture target; the first failure comes back as the
    // error, and the state, only read here, is left unchanged.
    Result<QList<QImage>> pictures = decodePictures(platform, paths, state.pictureTarget());
    if (!pictures.ok()) {
        return pictures.error();
    }
    return LoadedCells{paths, std::move(pictures).value()};
}

void showDecodedPictures(const Platform& platform, AnimationState& state,
                         const LoadedCells& cells) {
    const int count = int(cells.pictures.size());
    state.setLoadStarted();
    // Pictures fill the slots from slot 0, each with its path resolved through the platform.
    state.setPictures(0, cells.pictures, resolvePaths(platform, cells.paths));
    state.setCountWithMarks(count);
    state.setLoadedCount(count);
}

void commitCells(const Platform& platform, AnimationState& state, const LoadedCells& cells) {
    QStringList names;
    names.reserve(cells.paths.size());
    for (const QString& path : cells.paths) {
        names.append(formats::bareFileName(path));
    }
    // The cell table takes the paths as the list gave them, and their bare names in the same
    // order, before the pictures are shown.
    state.setCells(0, cells.paths, names);
    showDecodedPictures(platform, state, cells);
}

Status loadCells(const Platform& platform, AnimationState& state, const QStringList& paths) {
    // No list file is passed here, so a refusal names no file.
    Result<LoadedCells> cells = decodeCells(platform, state, paths);
    if (!cells.ok()) {
        return cells.error();
    }
    commitCells(platform, state, cells.value());
    return Status::success();
}

}  // namespace pp
