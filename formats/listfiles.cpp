// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/listfiles.h"

#include "formats/codepage.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>

#include <limits>
#include <optional>

namespace pp::formats {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::ListFiles)
};

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

struct Line {
    int number = 0;  // counted from 1
    QString text;    // without its line end
};

Error badLine(int number, const QString& reason) {
    return Error{ErrorCode::BadListFile,
                 //: %2 is the reason, a sentence of its own.
                 Texts::tr("Line %1 of the list file cannot be read. %2")
                     .arg(QString::number(number), reason),
                 QString()};
}

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

// Spaces and tabs around a field do not belong to it.
QString trimField(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (begin < end && blank(text.at(begin))) {
        ++begin;
    }
    while (end > begin && blank(text.at(end - 1))) {
        --end;
    }
    return text.mid(begin, end - begin);
}

// Splits the file into decoded lines. LF ends a line, with or without a CR before it; the last
// line may lack its line end. Blank lines at the very end are dropped (an editor's stray line
// end), blank lines between records are an error.
Result<QList<Line>> splitLines(const QByteArray& bytes) {
    QList<Line> lines;
    // CR (0x0D) and LF (0x0A) never occur as the second byte of a code page 932 character, so
    // splitting the bytes before decoding them is safe.
    QList<QByteArray> raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty()) {
        raw.removeLast();
    }
    int number = 0;
    for (QByteArray& rawLine : raw) {
        ++number;
        if (rawLine.endsWith('\r')) {
            rawLine.chop(1);
        }
        if (rawLine.contains('\r')) {
            return badLine(number, Texts::tr("A carriage return (CR) stands within the line."));
        }
        std::optional<QString> text = decodeCodePage932(rawLine);
        if (!text) {
            return badLine(
                number, Texts::tr("It holds characters that are not Shift JIS (code page 932)."));
        }
        lines.append(Line{number, *std::move(text)});
    }
    while (!lines.isEmpty() && isBlank(lines.last().text)) {
        lines.removeLast();
    }
    for (const Line& line : lines) {
        if (isBlank(line.text)) {
            return badLine(line.number, Texts::tr("The line is blank."));
        }
    }
    return lines;
}

// A quoted field: the text between the quotation marks, commas and spaces kept.
Result<QString> quotedField(const Line& line) {
    const QString field = trimField(line.text);
    if (!field.startsWith(u'"')) {
        return badLine(line.number, Texts::tr("The text is not in quotation marks (\")."));
    }
    const qsizetype close = field.indexOf(u'"', 1);
    if (close < 0) {
        return badLine(line.number, Texts::tr("The quotation mark (\") is not closed."));
    }
    if (close != field.size() - 1) {
        return badLine(line.number,
                       Texts::tr("Characters follow the closing quotation mark (\")."));
    }
    return field.mid(1, close - 1);
}

// A bare field: a whole number of decimal digits, perhaps signed, within 16 bits.
Result<int> wholeNumber(const Line& line) {
    const QString field = trimField(line.text);
    qsizetype digitsFrom = 0;
    if (field.startsWith(u'-') || field.startsWith(u'+')) {
        digitsFrom = 1;
    }
    const QString digits = field.mid(digitsFrom);
    bool allDigits = !digits.isEmpty();
    for (QChar c : digits) {
        allDigits = allDigits && c >= u'0' && c <= u'9';
    }
    if (!allDigits) {
        return badLine(line.number, Texts::tr("It is not a whole number."));
    }
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max()) {
        return badLine(line.number, Texts::tr("The number is too large."));
    }
    return static_cast<int>(value);
}

// Which text of a cell a record holds.
enum class Field { Path, Name };

// A whole sentence for each field and character, so that each reads naturally when translated.
QString unwritableCharacter(Field field, QChar c, int index) {
    const bool path = field == Field::Path;
    const QString text =
        c == u'"'
            ? (path ? Texts::tr("The path of cell %1 holds a quotation mark (\"), which a list "
                                "file cannot hold.")
                    : Texts::tr("The name of cell %1 holds a quotation mark (\"), which a list "
                                "file cannot hold."))
        : c == u'\r'
            ? (path ? Texts::tr("The path of cell %1 holds a carriage return (CR), which a list "
                                "file cannot hold.")
                    : Texts::tr("The name of cell %1 holds a carriage return (CR), which a list "
                                "file cannot hold."))
            : (path ? Texts::tr("The path of cell %1 holds a line feed (LF), which a list file "
                                "cannot hold.")
                    : Texts::tr("The name of cell %1 holds a line feed (LF), which a list file "
                                "cannot hold."));
    return text.arg(index + 1);
}

QString unencodableCharacter(Field field, const QString& character, int index) {
    const QString text = field == Field::Path
                             ? Texts::tr(
                                   "The path of cell %1 holds the character “%2”, which "
                                   "Shift JIS (code page 932) cannot write.")
                             : Texts::tr(
                                   "The name of cell %1 holds the character “%2”, which "
                                   "Shift JIS (code page 932) cannot write.");
    return text.arg(QString::number(index + 1), character);
}

// Checks one text for a record and gives its bytes.
Result<QByteArray> recordBytes(const QString& text, int index, Field field) {
    for (const QChar c : {QChar(u'"'), QChar(u'\r'), QChar(u'\n')}) {
        if (text.contains(c)) {
            return Error{ErrorCode::BadName, unwritableCharacter(field, c, index), text};
        }
    }
    std::optional<QByteArray> encoded = encodeCodePage932(text);
    if (!encoded) {
        return Error{ErrorCode::BadName,
                     unencodableCharacter(field, firstCharacterOutsideCodePage932(text), index),
                     text};
    }
    QByteArray record;
    record.reserve(encoded->size() + 4);
    record.append('"').append(*encoded).append('"').append(kLineEnd);
    return record;
}

Result<QByteArray> writeRecords(QByteArray bytes, const QStringList& texts, Field field) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Result<QByteArray> record = recordBytes(texts.at(i), static_cast<int>(i), field);
        if (!record) {
            return record.error();
        }
        bytes.append(record.value());
    }
    return bytes;
}

}  // namespace

QString joinPath(const QString& folder, const QString& name) {
    const bool endsInSeparator = folder.endsWith(u'/') || folder.endsWith(QDir::separator());
    return endsInSeparator ? folder + name : folder + u'/' + name;
}

QString bareFileName(const QString& record) {
    for (qsizetype i = record.size() - 1; i >= 0; --i) {
        if (record.at(i) == u'\\' || record.at(i) == u'/') {
            return record.mid(i + 1);
        }
    }
    return record;
}

bool isBareName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") {
        return false;
    }
    return !name.contains(u'\\') && !name.contains(u'/') && !name.contains(u':');
}

Result<QByteArray> writeFavourites(const QStringList& paths) {
    return writeRecords(QByteArray(), paths, Field::Path);
}

Result<QStringList> readFavourites(const QByteArray& bytes) {
    Result<QList<Line>> lines = splitLines(bytes);
    if (!lines) {
        return lines.error();
    }
    QStringList paths;
    paths.reserve(lines.value().size());
    for (const Line& line : lines.value()) {
        Result<QString> path = quotedField(line);
        if (!path) {
            return path.error();
        }
        paths.append(std::move(path).value());
    }
    return paths;
}

Result<QByteArray> writePackageList(int rate, const QStringList& names) {
    QByteArray bytes = QByteArray::number(rate);
    bytes.append(kLineEnd);
    return writeRecords(std::move(bytes), names, Field::Name);
}

Result<PackageList> readPackageList(const QByteArray& bytes) {
    Result<QList<Line>> lines = splitLines(bytes);
    if (!lines) {
        return lines.error();
    }
    if (lines.value().isEmpty()) {
        return badLine(1, Texts::tr("The frame rate line is missing."));
    }
    PackageList list;
    Result<int> rate = wholeNumber(lines.value().first());
    if (!rate) {
        return rate.error();
    }
    list.rate = rate.value();
    for (qsizetype i = 1; i < lines.value().size(); ++i) {
        Result<QString> name = quotedField(lines.value().at(i));
        if (!name) {
            return name.error();
        }
        list.names.append(std::move(name).value());
    }
    return list;
}

}  // namespace pp::formats
