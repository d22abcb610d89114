// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

namespace pp::fuzz {

// Each feeds the bytes to one reader the way the program does and checks that the answer is
// sound: a value that survives writing and reading again, or an error with a message for the
// user. They return what was wrong with the answer, empty when nothing was. Crashes, hangs and
// sanitizer reports are caught by the tool that runs them.
//
// The fuzz targets call these with whatever the fuzzer makes; test_fuzzregressions calls them
// with the seed files and every input a fuzzer ever found, kept in tests/data/fuzz.

// The favourites list reader (the file "my_anime").
QString checkFavourites(QByteArrayView bytes);
// The package list reader ("<name>.kfm").
QString checkPackageList(QByteArrayView bytes);
// The picture decoder, as a file chosen for a frame slot is read.
QString checkPicture(QByteArrayView bytes);
// The cell strip's edits with undo and redo: the bytes make an animation, then choose edits,
// undos and redos; after each the animation must be whole, and at the end undoing every step
// must give back the first animation and redoing them the last, frame for frame.
QString checkEdits(QByteArrayView bytes);
// The kept animation reader, twice: the bytes as a whole file, and as the payload of a file
// with a right header and checksum, so that the fuzzer reaches past the checksum. What is read
// must write and read back the same.
QString checkKeptAnimation(QByteArrayView bytes);
// The pencil, eraser, fill and clear on a small drawing with undo and redo: the bytes choose
// the strokes and steps; undoing every step must give back the first pixels, redoing them the
// last, and the drawing's file must hold what is on screen once it is saved.
QString checkDrawing(QByteArrayView bytes);

}  // namespace pp::fuzz
