// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/frameedits.h"

#include <algorithm>
#include <vector>

namespace pp {

bool showSamePicture(const Frame& a, const Frame& b) {
    if (a.picture.isNull() || b.picture.isNull()) {
        return false;
    }
    // When either frame has a file, files decide: a frame with one and a frame without never
    // match, even when they show the same picture object.
    if (!a.source.isEmpty() || !b.source.isEmpty()) {
        return a.source == b.source;
    }
    return a.picture.cacheKey() == b.picture.cacheKey();
}

QList<FrameRun> frameRuns(const FrameSequence& frames) {
    QList<FrameRun> runs;
    // Each frame either extends the last run or starts one; the isEmpty test keeps frame 0 from
    // reading index -1. Example: A A B A gives runs (0,2), (2,1), (3,1), the last A apart since
    // only neighbours join.
    for (int i = 0; i < frames.size(); ++i) {
        if (!runs.isEmpty() && showSamePicture(frames.at(i - 1), frames.at(i))) {
            ++runs.last().length;
        } else {
            runs.append(FrameRun{i, 1});
        }
    }
    return runs;
}

namespace {

// Which frames belong to the chosen runs.
std::vector<bool> chosenFrames(const FrameSequence& frames, const QList<FrameRun>& all,
                               const QList<int>& runs) {
    // Marks frames, not runs; a run chosen twice just sets the same entries again.
    std::vector<bool> chosen(std::size_t(frames.size()), false);
    for (int run : runs) {
        if (run < 0 || run >= all.size()) {
            continue;
        }
        const FrameRun& r = all.at(run);
        std::fill_n(chosen.begin() + r.first, r.length, true);
    }
    return chosen;
}

// The sequence rebuilt run by run: `each` appends what becomes of one run.
template <class Each>
FrameSequence rebuild(const FrameSequence& frames, const QList<int>& runs, Each each) {
    const QList<FrameRun> all = frameRuns(frames);
    const std::vector<bool> chosen = chosenRuns(all, runs);
    FrameSequence result;
    // Room for half again as many frames; this only sizes the allocation, and any result size
    // still works.
    result.reserve(frames.size() + frames.size() / 2);
    for (int i = 0; i < all.size(); ++i) {
        each(result, all.at(i), bool(chosen[std::size_t(i)]));
    }
    return result;
}

// Example: run (4,2) with length 3 appends frames 4, 5, 5; with length 1 only frame 4.
void appendRun(FrameSequence& out, const FrameSequence& frames, const FrameRun& run, int length) {
    for (int k = 0; k < length; ++k) {
        // A run made longer repeats its last frame.
        out.append(frames.at(run.first + std::min(k, run.length - 1)));
    }
}

}  // namespace

std::vector<bool> chosenRuns(const QList<FrameRun>& all, const QList<int>& runs) {
    std::vector<bool> chosen(std::size_t(all.size()), false);
    for (int run : runs) {
        if (run >= 0 && run < all.size()) {
            chosen[std::size_t(run)] = true;
        }
    }
    return chosen;
}

namespace edits {

FrameSequence remove(const FrameSequence& frames, const QList<int>& runs) {
    return rebuild(frames, runs, [&](FrameSequence& out, const FrameRun& run, bool chosen) {
        if (!chosen) {
            // Choosing every run gives an empty sequence.
            appendRun(out, frames, run, run.length);
        }
    });
}

FrameSequence duplicate(const FrameSequence& frames, const QList<int>& runs) {
    return rebuild(frames, runs, [&](FrameSequence& out, const FrameRun& run, bool chosen) {
        appendRun(out, frames, run, run.length);
        if (chosen) {
            // The copy follows its run directly; for frames with a picture it shows the same
            // picture, so frameRuns afterwards sees one run twice as long.
            appendRun(out, frames, run, run.length);
        }
    });
}

FrameSequence reverse(const FrameSequence& frames, const QList<int>& runs) {
    const std::vector<bool> chosen = chosenFrames(frames, frameRuns(frames), runs);
    FrameSequence picked;
    for (int i = 0; i < frames.size(); ++i) {
        if (chosen[std::size_t(i)]) {
            picked.append(frames.at(i));
        }
    }
    // Chosen positions are refilled from the back of picked: frames A, B, C at positions 1, 2 and
    // 5 become C, B, A there, and other frames stay put.
    FrameSequence result = frames;
    qsizetype next = picked.size();
    for (int i = 0; i < frames.size(); ++i) {
        if (chosen[std::size_t(i)]) {
            result[i] = picked.at(--next);
        }
    }
    return result;
}

FrameSequence lengthen(const FrameSequence& frames, const QList<int>& runs) {
    return rebuild(frames, runs, [&](FrameSequence& out, const FrameRun& run, bool chosen) {
        appendRun(out, frames, run, chosen ? run.length + 1 : run.length);
    });
}

FrameSequence shorten(const FrameSequence& frames, const QList<int>& runs) {
    return rebuild(frames, runs, [&](FrameSequence& out, const FrameRun& run, bool chosen) {
        // Shortening keeps the run's first length-1 frames and drops its last one; a single frame
        // stays.
        appendRun(out, frames, run, chosen ? std::max(1, run.length - 1) : run.length);
    });
}

FrameSequence taken(const FrameSequence& frames, const QList<int>& runs) {
    const std::vector<bool> chosen = chosenFrames(frames, frameRuns(frames), runs);
    FrameSequence result;
    for (int i = 0; i < frames.size(); ++i) {
        if (chosen[std::size_t(i)]) {
            result.append(frames.at(i));
        }
    }
    return result;
}

FrameSequence insert(const FrameSequence& frames, int at, const FrameSequence& inserted) {
    FrameSequence result;
    result.reserve(frames.size() + inserted.size());
    // An `at` out of range is clamped: -3 inserts at the front, and anything past the end appends.
    const int split = std::clamp(at, 0, int(frames.size()));
    result.append(frames.first(split));
    result.append(inserted);
    result.append(frames.sliced(split));
    return result;
}

FrameSequence move(const FrameSequence& frames, const QList<int>& runs, int beforeRun) {
    const QList<FrameRun> all = frameRuns(frames);
    const std::vector<bool> chosen = chosenRuns(all, runs);
    FrameSequence moved;
    FrameSequence before;
    FrameSequence after;
    for (int i = 0; i < all.size(); ++i) {
        // beforeRun is compared with each unchosen run's old index, so moving run 3 before run 1
        // among five runs gives runs 0, 3, 1, 2, 4. A negative beforeRun puts every unchosen run
        // after the moved ones.
        FrameSequence& into = chosen[std::size_t(i)] ? moved : (i < beforeRun ? before : after);
        appendRun(into, frames, all.at(i), all.at(i).length);
    }
    return before + moved + after;
}

}  // namespace edits

int frameAfterRun(const FrameSequence& frames, int run) {
    const QList<FrameRun> all = frameRuns(frames);
    // An invalid run, negative included, gives the end of the sequence.
    if (run < 0 || run >= all.size()) {
        return int(frames.size());
    }
    // Example: runs (0,2) and (2,1) give 2 for run 0 and 3 for run 1.
    return all.at(run).first + all.at(run).length;
}

}  // namespace pp
