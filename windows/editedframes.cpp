// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/editedframes.h"

#include <algorithm>
#include <vector>

namespace pp::editedframes {

namespace {

// Appends first, first + 1, …, first + length − 1; a length of zero or less appends nothing.
void appendSpan(QList<int>& out, int first, int length) {
    for (int k = 0; k < length; ++k) {
        out.append(first + k);
    }
}

}  // namespace

// `at` walks the sequence after the edit: every run moves it by its new length, so a chosen run
// lands after the grown or shrunk runs before it. Runs of 2, 3 and 1 with the second doubled give
// 2 to 7.
QList<int> resized(const FrameSequence& frames, const QList<int>& runs, int (*length)(int)) {
    const QList<FrameRun> all = frameRuns(frames);
    const std::vector<bool> chosen = chosenRuns(all, runs);
    QList<int> result;
    int at = 0;
    for (int i = 0; i < all.size(); ++i) {
        const int newLength = chosen[std::size_t(i)] ? length(all.at(i).length) : all.at(i).length;
        if (chosen[std::size_t(i)]) {
            appendSpan(result, at, newLength);
        }
        at += newLength;
    }
    return result;
}

QList<int> inPlace(const FrameSequence& frames, const QList<int>& runs) {
    return resized(frames, runs, [](int length) { return length; });
}

QList<int> moved(const FrameSequence& frames, const QList<int>& runs, int beforeRun) {
    const QList<FrameRun> all = frameRuns(frames);
    const std::vector<bool> chosen = chosenRuns(all, runs);
    // With runs of 2, 3 and 4, the first chosen and beforeRun 3: staying is 3 + 4 = 7 and the
    // result is 7, 8.
    int staying = 0;  // the frames left before the moved ones
    int count = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (chosen[std::size_t(i)]) {
            count += all.at(i).length;
        } else if (i < beforeRun) {
            staying += all.at(i).length;
        }
    }
    QList<int> result;
    appendSpan(result, staying, count);
    return result;
}

QList<int> inserted(const FrameSequence& frames, int at, int count) {
    QList<int> result;
    // `at` is held within 0 to the sequence's length; a count of zero or less gives an empty list.
    appendSpan(result, std::clamp(at, 0, int(frames.size())), count);
    return result;
}

}  // namespace pp::editedframes
