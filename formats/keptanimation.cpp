// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/keptanimation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>

#include <array>

namespace pp::formats {

namespace {

// The texts this file shows the user, translated under one context.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(pp::KeptAnimation)
};

}  // namespace

namespace {

// The first bytes of every file this reader takes; the header is these 8 bytes, then version,
// payload size and checksum as three u32, 20 bytes in all.
constexpr QByteArrayView kMagic("PPKEPT\r\n");
constexpr qsizetype kHeaderSize = 8 + 4 + 4 + 4;
// A kept animation holds from 2 to 500 frames, and its recorded rate runs from 1 to 1000.
constexpr int kMaxFrames = 500;
constexpr int kMinFrames = 2;
constexpr int kMaxRate = 1000;

// Every refusal of a kept file shares one code and one message; only the reason in `detail`
// differs.
Error refused(const QString& why) {
    return Error{ErrorCode::BadListFile,
                 Texts::tr("The animation file from last time cannot be read."), why};
}

// Appends fields little-endian with no range checks; a string is its UTF-8 byte count as u32, then
// those bytes.
class Writer {
public:
    void u8(quint8 v) { bytes_.append(char(v)); }
    void u16(quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        bytes_.append(b, 2);
    }
    void u32(quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes_.append(b, 4);
    }
    void text(const QString& s) {
        const QByteArray utf8 = s.toUtf8();
        u32(quint32(utf8.size()));
        bytes_.append(utf8);
    }
    QByteArray bytes_;
};

// Reads the payload front to back; every read is checked against what is left, so a declared
// size never allocates more than the file holds.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    bool u8(quint8& v) {
        if (left() < 1) {
            return false;
        }
        v = quint8(bytes_[pos_++]);
        return true;
    }
    bool u16(quint16& v) {
        if (left() < 2) {
            return false;
        }
        v = qFromLittleEndian<quint16>(bytes_.data() + pos_);
        pos_ += 2;
        return true;
    }
    bool u32(quint32& v) {
        if (left() < 4) {
            return false;
        }
        v = qFromLittleEndian<quint32>(bytes_.data() + pos_);
        pos_ += 4;
        return true;
    }
    // A string of at most kKeptStringLimit bytes of valid UTF-8 without control characters.
    Status text(QString& s) {
        quint32 size = 0;
        if (!u32(size)) {
            return refused(Texts::tr("The file is cut short."));
        }
        // Both limits are checked before slicing, so `sliced` never runs past the end: a declared
        // size of 10 with 6 bytes left is refused here.
        if (size > kKeptStringLimit || size > quint32(left())) {
            return refused(Texts::tr("A name is too long."));
        }
        const QByteArrayView utf8 = bytes_.sliced(pos_, size);
        pos_ += size;
        // Stateless, so nothing carries over between strings, and a malformed sequence sets
        // hasError.
        QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        s = decode(utf8);
        if (decode.hasError()) {
            return refused(Texts::tr("A name is not UTF-8."));
        }
        // Checks each UTF-16 unit of the decoded text, so C0 controls and DEL are refused anywhere
        // in the string.
        for (const QChar c : std::as_const(s)) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
                return refused(Texts::tr("A name holds a control character."));
            }
        }
        return Status::success();
    }
    qsizetype left() const { return bytes_.size() - pos_; }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

// The count choices; -1 stands for a count the user sets, and only then may `cellCount` differ
// from the mark.
bool isCountMark(int mark) {
    return mark == 5 || mark == 10 || mark == 30 || mark == 50 || mark == -1;
}

bool isRateMark(int mark) {
    return mark == 1 || mark == 5 || mark == 10 || mark == 24;
}

// A kept picture's name: made by the program from the picture's hash, never a path.
bool isPictureName(const QString& name) {
    // Anchored lowercase hex then ".png", so no separator, drive colon or ".." can reach a path
    // built from it.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{1,64}\\.png$"));
    return pattern.match(name).hasMatch();
}

// Reads one run in the order writeKeptAnimation writes it: kind u8, length u32, then source,
// cellPath and cellName.
Status readRun(Reader& in, KeptRun& run) {
    quint8 kind = 0;
    quint32 length = 0;
    if (!in.u8(kind) || !in.u32(length)) {
        return refused(Texts::tr("The file is cut short."));
    }
    // Kind values above Picture (2) are unknown.
    if (kind > quint8(KeptRun::Kind::Picture)) {
        return refused(Texts::tr("A frame is of an unknown kind."));
    }
    if (length < 1 || length > kMaxFrames) {
        return refused(Texts::tr("A frame's length is out of range."));
    }
    run.kind = KeptRun::Kind(kind);
    run.length = int(length);
    for (QString* s : {&run.source, &run.cellPath, &run.cellName}) {
        if (Status read = in.text(*s); !read) {
            return read;
        }
    }
    // An empty cell must have no source, a file cell some source, and a kept picture a name that
    // isPictureName accepts.
    const bool sourceFits = run.kind == KeptRun::Kind::Empty  ? run.source.isEmpty()
                            : run.kind == KeptRun::Kind::File ? !run.source.isEmpty()
                                                              : isPictureName(run.source);
    if (!sourceFits) {
        return refused(Texts::tr("A frame's file name is not valid."));
    }
    return Status::success();
}

}  // namespace

// The reflected table-driven CRC-32 with polynomial 0xEDB88320, starting from all ones and
// inverted at the end; the bytes "123456789" give 0xCBF43926.
quint32 crc32(QByteArrayView bytes) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k) {
                // The table is built once, on the first call.
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : bytes) {
        crc = table[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

QByteArray writeKeptAnimation(const KeptAnimation& a) {
    Writer payload;
    payload.u32(quint32(a.cellCount));
    // A count mark of -1 goes through qint16 and is written as 0xFFFF; the reader turns it back
    // into -1 the same way.
    payload.u16(quint16(qint16(a.countMark)));
    payload.u16(quint16(a.frameRate));
    payload.u16(quint16(a.rateMark));
    payload.u8(a.loop ? 1 : 0);
    payload.u16(quint16(a.frameShown));
    payload.u32(quint32(a.runs.size()));
    for (const KeptRun& run : a.runs) {
        payload.u8(quint8(run.kind));
        payload.u32(quint32(run.length));
        payload.text(run.source);
        payload.text(run.cellPath);
        payload.text(run.cellName);
    }
    // The header is built after the payload because its size and CRC describe the finished
    // payload.
    Writer file;
    file.bytes_.append(kMagic.data(), kMagic.size());
    file.u32(kKeptVersion);
    file.u32(quint32(payload.bytes_.size()));
    file.u32(crc32(payload.bytes_));
    file.bytes_.append(payload.bytes_);
    return file.bytes_;
}

Result<KeptAnimation> readKeptAnimation(QByteArrayView bytes) {
    // Checked first, so `first` and `sliced` below stay within the bytes.
    if (bytes.size() < kHeaderSize) {
        return refused(Texts::tr("The file is cut short."));
    }
    if (bytes.first(kMagic.size()) != kMagic) {
        return refused(Texts::tr("The file is not one of this program's."));
    }
    // Exactly the 12 bytes after the magic, so the three reads cannot fail.
    Reader header(bytes.sliced(kMagic.size(), kHeaderSize - kMagic.size()));
    quint32 version = 0;
    quint32 size = 0;
    quint32 checksum = 0;
    header.u32(version);
    header.u32(size);
    header.u32(checksum);
    // Only versions 1 through kKeptVersion are taken.
    if (version > kKeptVersion) {
        return refused(Texts::tr("The file is from a newer version of the program."));
    }
    if (version == 0) {
        return refused(Texts::tr("The version is not valid."));
    }
    // The declared size must match exactly: a 120-byte file has a 100-byte payload, so the size
    // field must be 100.
    const qsizetype payloadSize = bytes.size() - kHeaderSize;
    if (qint64(size) > payloadSize) {
        return refused(Texts::tr("The file is cut short."));
    }
    if (qint64(size) < payloadSize) {
        return refused(Texts::tr("The file holds extra data."));
    }
    const QByteArrayView payload = bytes.sliced(kHeaderSize);
    // The checksum is tested before any field is parsed, so damaged bytes are not read as values.
    if (crc32(payload) != checksum) {
        return refused(Texts::tr("The file is damaged."));
    }

    Reader in(payload);
    quint32 count = 0, runCount = 0;
    quint16 countMark = 0, rate = 0, rateMark = 0, shown = 0;
    quint8 loop = 0;
    if (!in.u32(count) || !in.u16(countMark) || !in.u16(rate) || !in.u16(rateMark) ||
        !in.u8(loop) || !in.u16(shown) || !in.u32(runCount)) {
        return refused(Texts::tr("The file is cut short."));
    }
    // Each run holds at least one frame, so there can be no more runs than frames.
    if (count < quint32(kMinFrames) || count > quint32(kMaxFrames) || runCount < 1 ||
        runCount > count) {
        return refused(Texts::tr("The number of frames is out of range."));
    }
    KeptAnimation a;
    a.cellCount = int(count);
    a.countMark = qint16(countMark);
    a.frameRate = rate;
    a.rateMark = rateMark;
    a.loop = loop == 1;
    a.frameShown = shown;
    // A mark other than -1 must equal the count: mark 10 with 12 frames is refused, mark -1 with
    // 12 is taken; the shown frame must be below the count.
    if (!isCountMark(a.countMark) || (a.countMark != -1 && a.countMark != a.cellCount) ||
        rate < 1 || rate > kMaxRate || !isRateMark(a.rateMark) || loop > 1 ||
        shown >= a.cellCount) {
        return refused(Texts::tr("A number is out of range."));
    }
    // At most `count` runs, each checked before the next is read.
    a.runs.reserve(qsizetype(runCount));
    qint64 frames = 0;
    for (quint32 i = 0; i < runCount; ++i) {
        KeptRun run;
        if (Status read = readRun(in, run); !read) {
            return read.error();
        }
        frames += run.length;
        // The running total is checked on every run, so a file whose runs exceed the count stops
        // at the first run that overshoots.
        if (frames > a.cellCount) {
            return refused(Texts::tr("The number of frames does not add up."));
        }
        a.runs.append(std::move(run));
    }
    if (frames != a.cellCount) {
        return refused(Texts::tr("The number of frames does not add up."));
    }
    // Bytes after the last run, even within the checksummed payload, are refused.
    if (in.left() != 0) {
        return refused(Texts::tr("The file holds extra data."));
    }
    return a;
}

}  // namespace pp::formats
