// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pp::formats {

// The favourites list ("my_anime") and the package list file ("<name>.kfm") as bytes.
//
// Both are text in code page 932, one record per line, every record followed by CR LF: a text
// between double quotation marks, or a whole number as bare decimal digits. The writers produce
// exactly that; the readers also take LF-only line ends and a last record without its line end,
// so files edited on other systems still read.
//
// Reader errors carry ErrorCode::BadListFile and a message naming the line; writer refusals
// carry ErrorCode::BadName and a message naming the cell (counted from 1). The detail is left
// empty for the reader errors, so the caller can name the file there; writer refusals put the
// refused text in it.

// The extension of a package list file, "<name>.kfm"; letter case is ignored when reading.
inline const QString kPackageExtension = QStringLiteral(".kfm");

// `name` inside `folder`: a "/" between them, none added after a folder that ends in a
// separator (a root). QDir::toNativeSeparators gives the result with the host's separators.
QString joinPath(const QString& folder, const QString& name);

// The text after the last "\" or "/" of a record, or the whole record when it has neither.
// Works on characters, not bytes: the second byte of a code page 932 character can be 0x5C.
QString bareFileName(const QString& record);

// Whether a name stays where it is put: not empty, not "." or "..", and without "\", "/" or a
// drive colon. Package records and package names must be such names.
bool isBareName(const QString& name);

// One record per path, in order; no paths give an empty file.
Result<QByteArray> writeFavourites(const QStringList& paths);
// The paths of the records, in order.
Result<QStringList> readFavourites(const QByteArray& bytes);

struct PackageList {
    int rate = 0;
    QStringList names;
};

// The rate as the first record, then one record per name.
Result<QByteArray> writePackageList(int rate, const QStringList& names);
// The rate record must be there; whether the rate is one the program can play is for the caller
// to decide, like the number of names.
Result<PackageList> readPackageList(const QByteArray& bytes);

}  // namespace pp::formats
