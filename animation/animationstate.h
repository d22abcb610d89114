// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "formats/error.h"
#include "platform/platform.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <bitset>

namespace pp {

// The frame slots img(0)..img(499): the most frames an animation can have.
inline constexpr int kSlotCount = 500;
// The cell table cellPath(0..500), cellName(0..500): one entry more than there are slots, which
// a picker load that runs past the last slot can still write.
inline constexpr int kCellTableSize = kSlotCount + 1;
// The counts the count dialog accepts, and the most cells a list may name.
inline constexpr int kMinCellCount = 2;
inline constexpr int kMaxCellCount = kSlotCount;
inline constexpr int kCustomCountMark = -1;  // 「自分で決める」

// The playback timer's interval in milliseconds for a rate in frames per second: 1000 / rate,
// rounded to nearest, ties to even (24 -> 42, 16 -> 62). A rate of 0 or below has no interval.
Result<int> timerIntervalForRate(int rate);
// Whether the menu has an item for this count (5, 10, 30, 50) or this rate (1, 5, 10, 24).
bool isPresetCount(int count);
bool isPresetRate(int rate);

using SlotSet = std::bitset<kSlotCount>;

// One frame of the animation: the picture its slot shows, the file that picture was read from,
// and its entry of the cell table. The picture and the cell table entry are filled by different
// loads and need not agree: samples and packages fill only the picture (and its source),
// registering and converting read only the cell table entry.
struct Frame {
    QImage picture;
    // The file the picture was read from, absolute, whichever way it arrived; empty for a
    // picture made without one.
    QString source;
    QString cellPath;
    QString cellName;

    // The same picture (not merely equal pixels) and the same texts.
    bool sameAs(const Frame& other) const {
        return picture.cacheKey() == other.picture.cacheKey() && source == other.source &&
               cellPath == other.cellPath && cellName == other.cellName;
    }
};

// Every frame the animation has room for, in order: frame i is cell i. It always holds
// kCellTableSize frames; the last has a cell table entry but no slot, so its picture stays
// empty. Frames at and beyond the count keep what they hold, and come back when it rises.
using FrameList = QList<Frame>;

// Gives the frames showing the picture with cache key `key` the picture `picture` instead,
// writing the list (and so parting it from the lists it shares) only when one does; whether one
// did.
bool replaceFramePicture(FrameList& frames, qint64 key, const QImage& picture);

// The animation as every window sees it. A plain value, so a handler can take a snapshot before
// it starts and put it back when it fails: the frame list is shared, not copied, until written.
struct AnimationData {
    int cellCount = 5;
    int pickPos = 0;
    int loadedCount = 0;
    int frameRate = 1;
    bool loadStarted = false;
    FrameList frames = FrameList(kCellTableSize);
    SlotSet visible{1};        // img(0) starts visible
    int countMark = 5;         // 5, 10, 30, 50 or kCustomCountMark
    int rateMark = 1;          // 1, 5, 10 or 24
    int timerInterval = 1000;  // the playback timer's interval in ms

    // The whole cell table, column by column.
    QStringList cellPaths() const;
};

// Owns the shared animation state and applies the rules its writers follow. Every write goes
// through here; each signal fires only when its value really changed and carries the new value.
class AnimationState : public QObject {
    Q_OBJECT

public:
    explicit AnimationState(QObject* parent = nullptr);

    const AnimationData& data() const { return d_; }
    int cellCount() const { return d_.cellCount; }
    const Frame& frame(int index) const { return d_.frames.at(index); }

    // The size pictures are kept at: the frame slot's area in device pixels.
    void setPictureTarget(const PictureTarget& target) { target_ = target; }
    const PictureTarget& pictureTarget() const { return target_; }

    AnimationData snapshot() const { return d_; }
    void restore(const AnimationData& snapshot);

    // Count from the menu presets: count and marks, only 5, 10, 30 or 50.
    void choosePresetCount(int count);
    // Count from the count dialog: always marks 「自分で決める」.
    void chooseCustomCount(int count);
    // Count read from a list: marks the preset of that count, else 「自分で決める」.
    void setCountWithMarks(int count);
    // Rate from the menu or a package: interval, marks and the rate recorded in packages.
    void chooseRate(int rate);
    // Interval and marks only, as sample 2 does: the recorded rate stays.
    void showRate(int rate);

    void setPickPos(int pos);
    void setLoadedCount(int count);
    void setLoadStarted();
    void setCell(int index, const QString& path, const QString& name);
    // A slot's picture and the absolute path of the file it was read from (empty when it was
    // made without one).
    void setPicture(int slot, const QImage& picture, const QString& source);
    // A whole list read at once: pictures and their files into the slots from `first` on, and
    // the cell table entries from `first` on. Nothing changes when they would not fit.
    void setPictures(int first, const QList<QImage>& pictures, const QStringList& sources);
    void setCells(int first, const QStringList& paths, const QStringList& names);
    // The animation becomes `sequence` (kMinCellCount to kMaxCellCount frames): the frames, the
    // count with its marks, and a load counted as complete, so that 「つづきから」 goes on after
    // the last frame. The frames that stood beyond the count follow the new last frame.
    void setSequence(const QList<Frame>& sequence);
    // Whether 「つづきから」 is offered: a load was started and the count exceeds what the last
    // completed load reached.
    bool canContinueLoad() const;

    // Which frame slots are visible, for playback: a whole tick's change in one write and one
    // signal.
    void setVisibleSlots(const SlotSet& visible);

Q_SIGNALS:
    void cellCountChanged(int count);
    void countMarkChanged(int mark);
    // The rate recorded in packages.
    void frameRateChanged(int rate);
    void rateMarkChanged(int rate);
    void timerIntervalChanged(int milliseconds);
    void pickPosChanged(int pos);
    void loadedCountChanged(int count);
    void loadStartedChanged(bool started);
    // Frames first..last (inclusive) changed their picture, source or cell table entry.
    void framesChanged(int first, int last);
    // Which slots are visible changed: on every tick of playback.
    void visibilityChanged(const pp::SlotSet& visible);

private:
    void requireCellIndex(int index) const;
    void requireSlot(int slot) const;
    void setCount(int count, int mark);
    // Signals every part that differs from `old`, the frames first.
    void announce(const AnimationData& old);
    // Writes one field and signals its new value when it changed.
    template <class T, class Signal>
    void assign(T& field, const T& value, Signal signal);
    // Lets `write` change frames first..first+count-1 one by one (given its offset and a copy of
    // the frame), keeping and signalling only the range that really changed.
    template <class Write>
    void writeFrames(int first, int count, Write write);

    AnimationData d_;
    PictureTarget target_;
};

}  // namespace pp
