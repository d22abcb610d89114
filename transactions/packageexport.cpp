// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/packageexport.h"

#include "animation/animationstate.h"
#include "formats/codepage.h"
#include "formats/listfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QSet>

#include <utility>

namespace pp {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::PackageExport)
};

}  // namespace

namespace {

// Characters a package name cannot hold: the folder separators and the drive colon, which would
// put the package elsewhere, and what the systems packages are shared with refuse in names.
const QString kForbiddenInNames = QStringLiteral("\\/:<>\"|?*");

Error badName(const QString& message) {
    return Error{ErrorCode::BadName, message, QString()};
}

// Why the typed name cannot become a package, or success.
Status checkName(const QString& name) {
    if (name.isEmpty()) {
        return badName(Texts::tr("Enter a name for the folder"));
    }
    if (name == u"." || name == u"..") {
        return badName(Texts::tr("\"%1\" cannot be a folder name.").arg(name));
    }
    for (const QChar c : name) {
        if (kForbiddenInNames.contains(c) || c.unicode() < 0x20) {
            const QString shown =
                c.unicode() < 0x20 ? Texts::tr("a control character") : QString(c);
            //: %1 is the character, or "a control character".
            return badName(
                Texts::tr("The folder name contains \"%1\", which cannot be used.").arg(shown));
        }
    }
    if (name.endsWith(u'.') || name.endsWith(u' ')) {
        // Such a name would lose its last character on some systems, and the package its
        // folder.
        return badName(Texts::tr("A folder name cannot end in \".\" or a space."));
    }
    if (!formats::codePage932Holds(name)) {
        return badName(
            Texts::tr("The folder name contains \"%1\", which Shift JIS (code page 932) cannot "
                      "write.")
                .arg(formats::firstCharacterOutsideCodePage932(name)));
    }
    return Status::success();
}

// The list file's bytes, or why a cell cannot go into a package.
Result<QByteArray> packageList(const AnimationData& cells) {
    QStringList names;
    for (int i = 0; i < cells.cellCount; ++i) {
        const QString& path = cells.frames.at(i).cellPath;
        const QString& cellName = cells.frames.at(i).cellName;
        if (path.isEmpty()) {
            return Error{ErrorCode::FileMissing,
                         Texts::tr("Cell %1 has no picture loaded.").arg(i + 1), QString()};
        }
        if (!formats::isBareName(cellName)) {
            return Error{ErrorCode::BadName,
                         Texts::tr("The file name of cell %1 is not valid.").arg(i + 1), path};
        }
        names << cellName;
    }
    return formats::writePackageList(cells.frameRate, names);
}

// Copies the pictures into the new folder and writes the list file last. On a failure the
// folder goes again and the error says what failed.
Status fillPackage(Platform& platform, const AnimationData& cells, const QString& folder,
                   const QString& listFile, const QByteArray& list) {
    const auto abandon = [&](const Error& cause, const QString& what) {
        //: Puts what failed before the cause: nothing between them in Japanese.
        Error error{cause.code, Texts::tr("%1 %2").arg(what, cause.message), cause.detail};
        if (const Status removed = platform.removeFolder(folder); !removed) {
            error.detail += u'\n' + removed.error().message + u' ' + removed.error().detail;
        }
        return error;
    };

    // Cells with the same name share one file; copying the same picture twice gains nothing.
    QSet<std::pair<QString, QString>> copied;
    for (int i = 0; i < cells.cellCount; ++i) {
        const QString& source = cells.frames.at(i).cellPath;
        const QString& name = cells.frames.at(i).cellName;
        if (copied.contains({source, name})) {
            continue;
        }
        const Status status =
            platform.copyFile(source, QDir::toNativeSeparators(formats::joinPath(folder, name)));
        if (!status) {
            return abandon(status.error(), Texts::tr("Could not convert (cell %1).").arg(i + 1));
        }
        copied.insert({source, name});
    }
    // Last, and through a temporary file: an earlier list of that name survives any failure.
    if (const Status status = platform.writeFile(listFile, list); !status) {
        return abandon(status.error(), Texts::tr("Could not convert."));
    }
    return Status::success();
}

}  // namespace

Result<PackageExport> exportPackage(Platform& platform, const AnimationData& cells,
                                    const QString& name, const QString& lastFolder) {
    if (const Status named = checkName(name); !named) {
        return named.error();
    }
    const QString folder =
        QDir::toNativeSeparators(formats::joinPath(platform.currentDirectory(), name));
    if (folder == lastFolder || platform.exists(folder)) {
        return PackageExport{folder, true};
    }

    // Everything that can be refused is refused before anything is made.
    const Result<QByteArray> list = packageList(cells);
    if (!list.ok()) {
        return list.error();
    }
    if (const Status made = platform.makeFolder(folder); !made) {
        return made.error();
    }
    if (const Status filled =
            fillPackage(platform, cells, folder, name + formats::kPackageExtension, list.value());
        !filled) {
        return filled.error();
    }
    return PackageExport{folder, false};
}

}  // namespace pp
