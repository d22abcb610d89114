// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "error.h"
#include "platform.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>

namespace pp {

inline constexpr int kSlotCount = 500;       // frame slots img(0)..img(499)
inline constexpr int kCellTableSize = 501;   // cellPath(0..500), cellName(0..500)
inline constexpr int kCustomCountMark = -1;  // 「自分で決める」
inline constexpr int kNoMark = 0;

// Frames per second of the playback timer interval: 1000 / rate, rounded to nearest, ties to
// even (24 -> 42, 16 -> 62). A rate of 0 or below has no interval.
Result<int> timerIntervalForRate(int rate);
// Whether the menu has an item for this count (5, 10, 30, 50) or this rate (1, 5, 10, 24).
bool isPresetCount(int count);
bool isPresetRate(int rate);

using SlotSet = std::bitset<kSlotCount>;

// The animation as every window sees it. A plain value, so a handler can take a snapshot before
// it starts and put it back when it fails: the pictures and strings are shared, not copied.
struct AnimationData {
    int cellCount = 5;
    int pickPos = 0;
    int loadedCount = 0;
    int frameRate = 1;
    bool loadStarted = false;
    std::array<QString, kCellTableSize> cellPath;
    std::array<QString, kCellTableSize> cellName;
    std::array<QImage, kSlotCount> pictures;
    // The file each slot's picture was read from, absolute, whichever way it arrived; empty for
    // a slot without one. Kept apart from the cell table, which some loads leave alone.
    std::array<QString, kSlotCount> pictureSources;
    SlotSet visible{1};        // img(0) starts visible
    int countMark = 5;         // 5, 10, 30, 50, kCustomCountMark or kNoMark
    int rateMark = 1;          // 1, 5, 10, 24 or kNoMark
    int timerInterval = 1000;  // the playback timer's interval in ms
};

// Owns the shared animation state and applies the rules its writers follow. Every write goes
// through here so the main window can show it; playback's visibility changes are signalled
// apart because they happen on every tick.
class AnimationState : public QObject {
    Q_OBJECT

public:
    explicit AnimationState(QObject* parent = nullptr);

    const AnimationData& data() const { return d_; }
    int cellCount() const { return d_.cellCount; }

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
    // Whether 「つづきから」 is offered: a load was started and the count exceeds what the last
    // completed load reached.
    bool canContinueLoad() const;

    // Which frame slots are visible, for playback: a whole tick's change in one write and one
    // signal.
    void setVisibleSlots(const SlotSet& visible);

Q_SIGNALS:
    // Anything but visibility changed.
    void changed();
    // Only which slots are visible changed.
    void visibilityChanged();

private:
    void requireCellIndex(int index) const;
    void requireSlot(int slot) const;

    AnimationData d_;
    PictureTarget target_;
};

}  // namespace pp
