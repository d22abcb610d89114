// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/packageload.h"

#include "animation/animationstate.h"
#include "formats/listfiles.h"
#include "transactions/cellsload.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::PackageLoad)
};

}  // namespace

// Cuts as many characters as the extension has off the end, capped at the name's length so that a
// shorter name gives an empty base rather than an out-of-range chop. With ".kfm", "bird.kfm" gives
// "bird" joined to the current directory, while "/p/bird.kfm" gives "/p/bird" unchanged.
QString packageFolderOf(const Platform& platform, const QString& listFile) {
    const QString base =
        listFile.chopped(std::min(formats::kPackageExtension.size(), listFile.size()));
    return QDir::isAbsolutePath(base) ? base : formats::joinPath(platform.currentDirectory(), base);
}

Result<PackageContents> readPackage(const Platform& platform, const QString& listFile,
                                    const QString& folder) {
    // A file that cannot be read is returned as the platform reported it; only errors about the
    // list's contents go through listFileError.
    const Result<QByteArray> bytes = platform.readFile(listFile);
    if (!bytes.ok()) {
        return bytes.error();
    }
    Result<formats::PackageList> read = formats::readPackageList(bytes.value());
    if (!read.ok()) {
        return listFileError(platform, listFile, read.error());
    }
    const formats::PackageList& list = read.value();
    // The rate must be one of the preset rates before the names are looked at.
    if (!isPresetRate(list.rate)) {
        return listFileError(
            platform, listFile,
            Error{ErrorCode::BadRate, Texts::tr("This frame rate cannot be played."),
                  Texts::tr("Frames per second: %1").arg(list.rate)});
    }
    // The count is checked before any path is built, so an oversized list costs nothing more.
    if (const Status fits = checkCellCount(platform, list.names.size(), listFile); !fits) {
        return fits.error();
    }
    PackageContents contents;
    contents.rate = list.rate;
    contents.pictures.reserve(list.names.size());
    for (const QString& name : list.names) {
        const QString path = formats::joinPath(folder, name);
        // Both checks are needed: the first refuses names with folder parts, the second a bare
        // name whose path still resolves outside the folder. The first bad name ends the read and
        // drops the paths gathered so far.
        if (!formats::isBareName(name) || !platform.staysInFolder(path, folder)) {
            return listFileError(
                platform, listFile,
                Error{ErrorCode::BadName,
                      Texts::tr("A name does not point to a picture in the package's folder."),
                      //: Quotes a name read from the list file.
                      Texts::tr("\"%1\"").arg(name)});
        }
        contents.pictures.append(path);
    }
    return contents;
}

Status loadPackage(const Platform& platform, AnimationState& state, const QString& listFile,
                   const QString& folder) {
    Result<PackageContents> package = readPackage(platform, listFile, folder);
    if (!package.ok()) {
        return package.error();
    }
    // Every picture is decoded before the rate or the frames change, so a failure here leaves the
    // state as it was.
    Result<LoadedCells> cells = decodeCells(platform, state, package.value().pictures, listFile);
    if (!cells.ok()) {
        return cells.error();
    }
    state.chooseRate(package.value().rate);
    showDecodedPictures(platform, state, cells.value());
    return Status::success();
}

}  // namespace pp
