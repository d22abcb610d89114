// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "transactions/packageexport.h"

#include "animation/animationstate.h"
#include "formats/codepage.h"
#include "formats/listfiles.h"

#include <QDir>
#include <QSet>

#include <utility>

namespace pp {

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
        return badName(QStringLiteral("フォルダの名前を入力してください"));
    }
    if (name == u"." || name == u"..") {
        return badName(QStringLiteral("「%1」はフォルダの名前にできません。").arg(name));
    }
    for (const QChar c : name) {
        if (kForbiddenInNames.contains(c) || c.unicode() < 0x20) {
            const QString shown = c.unicode() < 0x20 ? QStringLiteral("制御文字") : QString(c);
            return badName(
                QStringLiteral("フォルダの名前に使えない文字「%1」があります。").arg(shown));
        }
    }
    if (name.endsWith(u'.') || name.endsWith(u' ')) {
        // Such a name would lose its last character on some systems, and the package its
        // folder.
        return badName(QStringLiteral("フォルダの名前の最後に「.」や空白は使えません。"));
    }
    if (!formats::codePage932Holds(name)) {
        return badName(
            QStringLiteral("フォルダの名前に、シフトJIS（コードページ932）で書けない文字「%1」が"
                           "あります。")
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
                         QStringLiteral("%1番目のセルに絵が読み込まれていません。").arg(i + 1),
                         QString()};
        }
        if (!formats::isBareName(cellName)) {
            return Error{ErrorCode::BadName,
                         QStringLiteral("%1番目のセルのファイル名が正しくありません。").arg(i + 1),
                         path};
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
        Error error{cause.code, what + cause.message, cause.detail};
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
            return abandon(
                status.error(),
                QStringLiteral("コンバートできませんでした（%1番目のセル）。").arg(i + 1));
        }
        copied.insert({source, name});
    }
    // Last, and through a temporary file: an earlier list of that name survives any failure.
    if (const Status status = platform.writeFile(listFile, list); !status) {
        return abandon(status.error(), QStringLiteral("コンバートできませんでした。"));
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
