// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <cstdint>

namespace pp::fuzz {

// The fuzzer's bytes, one at a time; zeros once they run out, so that every input is a whole
// sequence of choices.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ >= bytes_.size(); }
    int next() { return atEnd() ? 0 : int(std::uint8_t(bytes_[at_++])); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

}  // namespace pp::fuzz
