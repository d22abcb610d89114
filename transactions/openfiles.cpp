// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/openfiles.h"

#include "animation/animationstate.h"
#include "animation/cellloader.h"
#include "formats/listfiles.h"
#include "transactions/cellsload.h"
#include "transactions/packageload.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    // Gives the Texts class a tr() that looks the messages below up under the pp::OpenFiles
    // context.
    Q_DECLARE_TR_FUNCTIONS(pp::OpenFiles)
};

}  // namespace

namespace {

// The extension is matched regardless of letter case. A folder whose name ends that way is still
// treated as a folder.
bool isPackageList(const Platform& platform, const QString& path) {
    return path.endsWith(formats::kPackageExtension, Qt::CaseInsensitive) &&
           !platform.isFolder(path);
}

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A folder's pictures in natural order, or a file as it is.
Status addPictures(const Platform& platform, const QString& input, QStringList& pictures) {
    // A file is added as given, without its path being resolved. Only a folder's entries are
    // joined to its resolved path.
    if (!platform.isFolder(input)) {
        // Missing and unreadable files are named when they are decoded.
        pictures << input;
        return Status::success();
    }
    // Only names matching pictureFilePatterns are taken, in the order the listing returns;
    // subfolders are not entered.
    Result<FolderListing> listing = platform.listFolder(input, pictureFilePatterns());
    if (!listing.ok()) {
        return listing.error();
    }
    const QString folder = platform.resolvePath(input);
    for (const QString& name : listing.value().files) {
        pictures << formats::joinPath(folder, name);
    }
    return Status::success();
}

}  // namespace

QStringList pictureFilePatterns() {
    return {QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.jpg"),
            QStringLiteral("*.jpeg"), QStringLiteral("*.png")};
}

Result<OpenedFiles> gatherFiles(const Platform& platform, const QStringList& inputs) {
    OpenedFiles opened;
    QStringList packages;
    // The first input that fails to list stops the gathering with its error.
    for (const QString& input : inputs) {
        if (isPackageList(platform, input)) {
            packages << input;
        } else if (const Status added = addPictures(platform, input, opened.pictures); !added) {
            return added.error();
        }
    }
    if (!packages.isEmpty()) {
        // A package must come alone. The error names every package given, one per line with native
        // separators.
        if (packages.size() > 1 || !opened.pictures.isEmpty()) {
            QStringList named;
            for (const QString& package : packages) {
                named << native(package);
            }
            return Error{ErrorCode::MixedInputs,
                         Texts::tr("Open one package at a time, without pictures or folders."),
                         named.join(u'\n')};
        }
        // A lone package skips the picture count checks; its own contents are checked when it is
        // read.
        opened.package = packages.front();
        return opened;
    }
    // For example, one dropped picture, or a folder holding one, is refused, with the count in the
    // detail.
    if (opened.pictures.size() < 2) {
        return Error{ErrorCode::TooFewCells, Texts::tr("An animation needs at least two pictures."),
                     Texts::tr("%n picture(s)", nullptr, int(opened.pictures.size()))};
    }
    // The upper bound comes from checkCellCount, against the frame slots.
    if (const Status fits = checkCellCount(platform, opened.pictures.size()); !fits) {
        return fits.error();
    }
    return opened;
}

// Pictures come back as resolved absolute paths. A package is read for its picture list and rate,
// but no picture is decoded.
Result<AnimationFiles> animationFiles(const Platform& platform, const QStringList& inputs) {
    Result<OpenedFiles> gathered = gatherFiles(platform, inputs);
    if (!gathered.ok()) {
        return gathered.error();
    }
    const OpenedFiles& opened = gathered.value();
    AnimationFiles files;
    if (opened.package.isEmpty()) {
        for (const QString& picture : opened.pictures) {
            files.pictures << platform.resolvePath(picture);
        }
        return files;
    }
    const QString list = platform.resolvePath(opened.package);
    Result<PackageContents> package = readPackage(platform, list, packageFolderOf(platform, list));
    if (!package.ok()) {
        return package.error();
    }
    files.pictures = package.value().pictures;
    files.rate = package.value().rate;
    return files;
}

Status openFiles(const Platform& platform, AnimationState& state, const QStringList& inputs) {
    Result<OpenedFiles> gathered = gatherFiles(platform, inputs);
    if (!gathered.ok()) {
        return gathered.error();
    }
    const OpenedFiles& opened = gathered.value();
    // The package's folder is derived from its resolved path. Loading whole or not at all is left
    // to loadPackage and loadCells.
    if (!opened.package.isEmpty()) {
        return loadPackage(platform, state, opened.package,
                           packageFolderOf(platform, platform.resolvePath(opened.package)));
    }
    return loadCells(platform, state, opened.pictures);
}

Result<QList<Frame>> readPictureFrames(const Platform& platform, const AnimationState& state,
                                       const QStringList& inputs) {
    QStringList pictures;
    for (const QString& input : inputs) {
        // Any package among the inputs refuses the whole request before any folder is listed.
        if (isPackageList(platform, input)) {
            return Error{ErrorCode::MixedInputs,
                         Texts::tr("A package cannot be inserted into an animation. Open it "
                                   "with \"Load a package\"."),
                         native(input)};
        }
        if (const Status added = addPictures(platform, input, pictures); !added) {
            return added.error();
        }
    }
    // Unlike gatherFiles, a single picture is enough to insert.
    if (pictures.isEmpty()) {
        return Error{ErrorCode::TooFewCells, Texts::tr("There are no pictures to insert."),
                     Texts::tr("%n picture(s)", nullptr, 0)};
    }
    if (const Status fits = checkCellCount(platform, pictures.size()); !fits) {
        return fits.error();
    }
    // Every picture is decoded before any frame is built, so one unreadable file fails the whole
    // request.
    Result<QList<QImage>> decoded = decodePictures(platform, pictures, state.pictureTarget());
    if (!decoded.ok()) {
        return decoded.error();
    }
    QList<Frame> frames;
    frames.reserve(pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        // The frame records the resolved path as its file and in native form as its cell path,
        // with the bare file name as its cell name.
        const QString path = platform.resolvePath(pictures[i]);
        frames.append(Frame{decoded.value().at(i), path, QDir::toNativeSeparators(path),
                            formats::bareFileName(path)});
    }
    return frames;
}

}  // namespace pp
