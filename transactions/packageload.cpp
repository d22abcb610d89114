// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/packageload.h"

#include "animation/animationstate.h"
#include "formats/listfiles.h"
#include "transactions/cellsload.h"

#include <QDir>

#include <algorithm>

namespace pp {

QString packageFolderOf(const Platform& platform, const QString& listFile) {
    const QString base =
        listFile.chopped(std::min(formats::kPackageExtension.size(), listFile.size()));
    return QDir::isAbsolutePath(base) ? base : formats::joinPath(platform.currentDirectory(), base);
}

Result<PackageContents> readPackage(const Platform& platform, const QString& listFile,
                                    const QString& folder) {
    const Result<QByteArray> bytes = platform.readFile(listFile);
    if (!bytes.ok()) {
        return bytes.error();
    }
    Result<formats::PackageList> read = formats::readPackageList(bytes.value());
    if (!read.ok()) {
        return listFileError(platform, listFile, read.error());
    }
    const formats::PackageList& list = read.value();
    if (!isPresetRate(list.rate)) {
        return listFileError(
            platform, listFile,
            Error{ErrorCode::BadRate, QStringLiteral("このコマ間隔では再生できません。"),
                  QStringLiteral("1秒間のコマ数: %1").arg(list.rate)});
    }
    if (const Status fits = checkCellCount(platform, list.names.size(), listFile); !fits) {
        return fits.error();
    }
    PackageContents contents;
    contents.rate = list.rate;
    contents.pictures.reserve(list.names.size());
    for (const QString& name : list.names) {
        const QString path = formats::joinPath(folder, name);
        if (!formats::isBareName(name) || !platform.staysInFolder(path, folder)) {
            return listFileError(
                platform, listFile,
                Error{ErrorCode::BadName,
                      QStringLiteral("パッケージのフォルダの中の絵を指していない名前があります。"),
                      QStringLiteral("「%1」").arg(name)});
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
    Result<LoadedCells> cells = decodeCells(platform, state, package.value().pictures, listFile);
    if (!cells.ok()) {
        return cells.error();
    }
    state.chooseRate(package.value().rate);
    showDecodedPictures(platform, state, cells.value());
    return Status::success();
}

}  // namespace pp
