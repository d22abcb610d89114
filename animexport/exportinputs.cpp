// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exportinputs.h"

#include "folderbounds.h"
#include "listfiles.h"
#include "naturalorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pp {
namespace {

// The limits count the pictures after folders are expanded and a package is read.
constexpr int kMinPictures = 2;
constexpr int kMaxPictures = 500;

// Only a file counts as a package list, by its .kfm suffix in any case, so a folder with that
// suffix is not one.
bool isPackageList(const QFileInfo& info) {
    return info.isFile() && info.suffix().compare(u"kfm", Qt::CaseInsensitive) == 0;
}

// The pictures directly in a folder, in the order a file manager shows them.
QStringList folderPictures(const QString& folder) {
    // The filter lacks QDir::CaseSensitive, so the patterns match in any case (".PNG" too). Hidden
    // files and subfolders are left out.
    const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.gif"),
                               QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                               QStringLiteral("*.png")};
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files | QDir::Readable);
    QStringList names = dir.entryList();
    sortNaturally(names);
    QStringList paths;
    for (const QString& name : names) {
        paths.append(dir.absoluteFilePath(name));
    }
    return paths;
}

// Every error names the list file in its detail. A parse error keeps its own message, but its
// detail is replaced by the path.
Result<ExportInputs> readPackage(const QFileInfo& list) {
    const QString shown = QDir::toNativeSeparators(list.absoluteFilePath());
    QFile file(list.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        return Error{ErrorCode::FileUnreadable, QStringLiteral("ファイルを読めませんでした。"),
                     shown};
    }
    Result<formats::PackageList> read = formats::readPackageList(file.readAll());
    if (!read.ok()) {
        Error error = read.error();
        error.detail = shown;
        return error;
    }
    const formats::PackageList& package = read.value();
    // Only the rates 1, 5, 10 and 24 are accepted.
    if (package.rate != 1 && package.rate != 5 && package.rate != 10 && package.rate != 24) {
        return Error{ErrorCode::BadRate, QStringLiteral("このコマ間隔では再生できません。"), shown};
    }
    // The pictures are in the package folder beside the list file.
    const QDir folder(list.absolutePath() + u'/' + list.completeBaseName());
    ExportInputs inputs;
    inputs.rate = package.rate;
    for (const QString& name : package.names) {
        const QString path = folder.absoluteFilePath(name);
        // One name that is not bare, or whose path leaves the folder, refuses the whole package,
        // and the error shows that name.
        if (!formats::isBareName(name) || !staysInsideFolder(path, folder.absolutePath())) {
            return Error{
                ErrorCode::BadName,
                QStringLiteral("パッケージのフォルダの中の絵を指していない名前があります。"),
                shown + u'\n' + QStringLiteral("「%1」").arg(name)};
        }
        inputs.pictures.append(path);
    }
    return inputs;
}

}  // namespace

// Every input is checked to exist before any is read, so a missing file is reported before a
// package is parsed. A package must be the only input. Otherwise, folders expand in place and
// files are taken as given, in order, without checking that they are pictures, and duplicates are
// kept. rate stays empty unless a package gave it.
Result<ExportInputs> resolveExportInputs(const QStringList& inputs) {
    ExportInputs resolved;
    int packages = 0;
    for (const QString& input : inputs) {
        const QFileInfo info(input);
        if (!info.exists()) {
            return Error{ErrorCode::FileMissing, QStringLiteral("ファイルが見つかりません。"),
                         QDir::toNativeSeparators(input)};
        }
        if (isPackageList(info)) {
            ++packages;
        }
    }
    if (packages > 0 && inputs.size() > 1) {
        return Error{ErrorCode::BadListFile,
                     packages > 1 ? QStringLiteral("パッケージは一度に一つだけ読み込めます。")
                                  : QStringLiteral("パッケージと画像は一緒に読み込めません。"),
                     {}};
    }
    if (packages == 1) {
        Result<ExportInputs> package = readPackage(QFileInfo(inputs.front()));
        if (!package.ok()) {
            return package;
        }
        resolved = std::move(package).value();
    } else {
        for (const QString& input : inputs) {
            const QFileInfo info(input);
            if (info.isDir()) {
                resolved.pictures += folderPictures(info.absoluteFilePath());
            } else {
                resolved.pictures.append(info.absoluteFilePath());
            }
        }
    }
    // The count is taken after expansion: a folder holding one picture plus one file gives 2,
    // which is accepted.
    const auto count = resolved.pictures.size();
    if (count < kMinPictures || count > kMaxPictures) {
        return Error{ErrorCode::TooManyCells,
                     QStringLiteral("アニメにできる絵は 2 枚から 500 枚までです。"),
                     QStringLiteral("%1 枚").arg(count)};
    }
    return resolved;
}

}  // namespace pp
