// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/workerpool.h"

namespace pp {

// Every thread the program runs work on besides the interface thread, owned by whoever runs the
// program (the application, the command-line export, a test) and handed down by reference.
//
// Which work runs where, and why:
//
// - background(): decoding and the other work done frame by frame, on every core, each thread
//   yielding to the interface thread so that playback's ticks and paints keep their times.
//   The picture cache's decodes for the larger views (on one core fewer: it runs while the
//   animation plays) and its scaling of a drawing just drawn on to the view's size, the
//   drawings' small pictures once the strokes rest, the cell strip's thumbnails, the cell loader's
//   pictures (the waiting interface thread decodes beside them), and an export's frames read ahead,
//   its GIF frames mapped to the palette and its video pictures converted.
// - exports(): one thread that drives an export from the menu: it encodes and writes, and
//   waits for its frames on background(). A thread that waits for work of a pool must not be
//   one of that pool's, or the work may sit in the queue behind it (with a one-thread pool, for
//   ever); the command-line export drives its export on its own main thread.
//
// The background threads yield only where there is an interface thread to yield to: the
// command-line export has none, and there its frames are read at the encoder's own priority
// (read at a lower one, they wait behind the video encoder's threads and the encoder waits for
// them: an MP4 of 50 full HD pictures took 11.2 s instead of 9.1 s, medians of five runs on
// two busy cores).
//
// Two writers of one thread each live with what they write, so that their files are written in
// order and the last is written when their owner ends: the drawings' saves (the document's,
// at the interface thread's priority, so that a stroke is on disk within a second
// on a busy machine too) and the kept animation (the keeper's, yielding).
//
// Qt itself splits the smooth scaling of a picture of 131,072 pixels or more over its global
// thread pool and waits for it, whichever thread asks: an interface thread that scales a large
// picture waits there behind what else was split (so a stroke's end scales nothing), and a
// background thread's scaling runs there at the pool's normal priority.
//
// The video encoders' own threads (libx264, libvpx) are theirs, made and ended by the encoder.
// Every thread here is joined when its pool ends, so a command-line export, whose pools end
// with it, leaves none running.
class WorkPools {
public:
    // The background pool at that priority, with one thread a core (as
    // QThread::idealThreadCount() counts them) unless told otherwise.
    explicit WorkPools(WorkerPool::Priority background = WorkerPool::Priority::Low,
                       int backgroundThreads = 0);

    WorkerPool& background() { return background_; }
    WorkerPool& exports() { return exports_; }

    // Until everything started has run and every thread has ended.
    void waitForDone();

private:
    WorkerPool background_;
    // Last, so that it ends first: an export ends before the pool it waits on.
    WorkerPool exports_;
};

}  // namespace pp
