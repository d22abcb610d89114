// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/listfiles.h"

#include "formats/codepage.h"

#include <QDir>
#include <QList>

#include <limits>
#include <optional>

namespace pp::formats {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

struct Line {
    int number = 0;  // counted from 1
    QString text;    // without its line end
};

Error badLine(int number, const QString& reason) {
    return Error{ErrorCode::BadListFile,
                 QStringLiteral("リストファイルの%1行目を読めません。").arg(number) + reason,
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
            return badLine(number, QStringLiteral("行の途中に改行文字（CR）があります。"));
        }
        std::optional<QString> text = decodeCodePage932(rawLine);
        if (!text) {
            return badLine(
                number,
                QStringLiteral("シフトJIS（コードページ932）として読めない文字があります。"));
        }
        lines.append(Line{number, *std::move(text)});
    }
    while (!lines.isEmpty() && isBlank(lines.last().text)) {
        lines.removeLast();
    }
    for (const Line& line : lines) {
        if (isBlank(line.text)) {
            return badLine(line.number, QStringLiteral("空の行があります。"));
        }
    }
    return lines;
}

// A quoted field: the text between the quotation marks, commas and spaces kept.
Result<QString> quotedField(const Line& line) {
    const QString field = trimField(line.text);
    if (!field.startsWith(u'"')) {
        return badLine(line.number, QStringLiteral("引用符（\"）で囲まれていません。"));
    }
    const qsizetype close = field.indexOf(u'"', 1);
    if (close < 0) {
        return badLine(line.number, QStringLiteral("引用符（\"）が閉じていません。"));
    }
    if (close != field.size() - 1) {
        return badLine(line.number,
                       QStringLiteral("閉じる引用符（\"）のあとに余計な文字があります。"));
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
        return badLine(line.number, QStringLiteral("整数ではありません。"));
    }
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min() ||
        value > std::numeric_limits<qint16>::max()) {
        return badLine(line.number, QStringLiteral("数が大きすぎます。"));
    }
    return static_cast<int>(value);
}

// Checks one text for a record and gives its bytes; `what` names the text in the message.
Result<QByteArray> recordBytes(const QString& text, int index, const QString& what) {
    for (const QChar c : {QChar(u'"'), QChar(u'\r'), QChar(u'\n')}) {
        if (text.contains(c)) {
            const QString shown = c == u'"'    ? QStringLiteral("引用符（\"）")
                                  : c == u'\r' ? QStringLiteral("改行文字（CR）")
                                               : QStringLiteral("改行文字（LF）");
            return Error{ErrorCode::BadName,
                         QStringLiteral("%1番目のセルの%2に、リストに書けない%3があります。")
                             .arg(index + 1)
                             .arg(what, shown),
                         text};
        }
    }
    std::optional<QByteArray> encoded = encodeCodePage932(text);
    if (!encoded) {
        return Error{ErrorCode::BadName,
                     QStringLiteral("%1番目のセルの%2に、シフトJIS（コードページ932）で書けない"
                                    "文字「%3」があります。")
                         .arg(index + 1)
                         .arg(what, firstCharacterOutsideCodePage932(text)),
                     text};
    }
    QByteArray record;
    record.reserve(encoded->size() + 4);
    record.append('"').append(*encoded).append('"').append(kLineEnd);
    return record;
}

Result<QByteArray> writeRecords(QByteArray bytes, const QStringList& texts, const QString& what) {
    for (qsizetype i = 0; i < texts.size(); ++i) {
        Result<QByteArray> record = recordBytes(texts.at(i), static_cast<int>(i), what);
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
    return writeRecords(QByteArray(), paths, QStringLiteral("パス"));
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
    return writeRecords(std::move(bytes), names, QStringLiteral("名前"));
}

Result<PackageList> readPackageList(const QByteArray& bytes) {
    Result<QList<Line>> lines = splitLines(bytes);
    if (!lines) {
        return lines.error();
    }
    if (lines.value().isEmpty()) {
        return badLine(1, QStringLiteral("フレームレートの行がありません。"));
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
