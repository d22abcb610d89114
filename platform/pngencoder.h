// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

#include <functional>

namespace pp {

// A picture as a whole PNG file, made quickly: a drawing is saved after every stroke. Empty when
// there was not enough memory.
//
// `betweenRows` is called between rows of an opaque picture, so that whoever encodes on a
// worker can pause there while the interface thread needs the cores.
QByteArray encodePng(const QImage& picture, const std::function<void()>& betweenRows = {});

}  // namespace pp
