// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gifwriter.h"

namespace pp::bench {

namespace {

class BitWriter {
public:
    void put(unsigned code, int width) {
        accumulator_ |= code << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_.append(char(accumulator_ & 0xFF));
            accumulator_ >>= 8;
            bits_ -= 8;
        }
    }
    QByteArray finish() {
        if (bits_ > 0) {
            bytes_.append(char(accumulator_ & 0xFF));
        }
        return bytes_;
    }

private:
    QByteArray bytes_;
    unsigned accumulator_ = 0;
    int bits_ = 0;
};

void putWord(QByteArray& out, int value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

}  // namespace

QByteArray encodeGif(const QImage& picture) {
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> colours = indexed.colorTable();
    colours.resize(256, qRgb(0, 0, 0));

    QByteArray out("GIF89a");
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    out.append(char(0xF7));  // global colour table of 256 entries, 8 bits per primary
    out.append(char(0));     // background colour index
    out.append(char(0));     // no aspect ratio
    for (QRgb c : colours) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, indexed.width());
    putWord(out, indexed.height());
    out.append(char(0));  // no local colour table, not interlaced

    // Literal codes only, with a clear code before the table would need 10-bit codes: larger
    // than real compression, but every decoder reads it and it needs no dictionary.
    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    constexpr int kLiteralsPerClear = 254;
    BitWriter bits;
    bits.put(kClear, 9);
    int sinceClear = 0;
    for (int y = 0; y < indexed.height(); ++y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == kLiteralsPerClear) {
                bits.put(kClear, 9);
                sinceClear = 0;
            }
            bits.put(line[x], 9);
            ++sinceClear;
        }
    }
    bits.put(kEnd, 9);
    const QByteArray data = bits.finish();

    out.append(char(8));  // minimum code size
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const qsizetype length = std::min<qsizetype>(255, data.size() - at);
        out.append(char(length));
        out.append(data.mid(at, length));
    }
    out.append(char(0));
    out.append(';');
    return out;
}

}  // namespace pp::bench
