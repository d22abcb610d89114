// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "platform/taskrunner.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <vector>

namespace pp {

class AnimationState;
class Playback;

// Frames decoded from their own files at a size larger than the pictures the animation keeps,
// for the bigger views. Worker threads fill it ahead of the frame on screen, in the order the
// frames will be shown, within a bound on the memory it holds; drawing never waits for them: a
// frame that is not ready is drawn from its small picture, and counted.
class PictureCache : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 kDefaultBudget = qint64(256) * 1024 * 1024;
    // How long after the last picture given in memory (provide) the given ones are scaled.
    static constexpr int kGivenSettleMs = 150;

    // Decodes on `workers` (the background pool), on one thread fewer than it has.
    PictureCache(const Platform& platform, const AnimationState& state, const Playback& playback,
                 TaskRunner& workers, QObject* parent = nullptr);
    ~PictureCache() override;

    // The size frames are wanted at. An invalid size empties the cache and stops all work.
    void setTarget(const PictureTarget& target);
    const PictureTarget& target() const { return target_; }
    bool isActive() const { return target_.devicePixels.isValid(); }
    // The most memory the decoded frames may take, the ones being decoded included.
    void setBudget(qint64 bytes);
    qint64 budget() const { return budget_; }

    struct Picture {
        QImage image;
        bool decoded = false;  // from the frame's file at the target, not its small picture
    };
    // What to draw for frame `index`: its file decoded at the target when that is ready, else
    // its small picture, which counts as a fallback when the frame has a file.
    Picture picture(int index);
    int fallbacks() const { return fallbacks_; }
    // The memory the cache holds now: the decoded frames, and the memory of frames let go that
    // the next decodes write into.
    qint64 bytes() const { return bytes_ + spareBytes_; }
    // Whether the picture of frame `index` at the target is ready.
    bool isReady(int index) const;
    // The picture of the frames whose small picture has this cache key, at its full size, from
    // whoever has it in memory (a drawing just drawn on, whose file is still being written): a
    // worker scales it to the target instead of decoding the file, and a decode of the file
    // begun before is not taken. Ignored when inactive.
    void provide(qint64 key, const QImage& image);

Q_SIGNALS:
    // A frame came in decoded: the frames whose small picture has this cache key.
    void pictureReady(qint64 key);

private:
    struct Entry {
        QImage image;
        qint64 bytes = 0;
    };
    struct Wanted {
        qint64 key;
        QString source;
    };
    // A picture provided in memory, waiting to be scaled; `serial` tells its result from that
    // of an earlier picture or a file decode of the same key.
    struct Given {
        QImage image;
        quint64 serial = 0;
    };

    // Works out which frames should be held now, drops the others and starts decoding the
    // missing ones in showing order.
    void refill();
    void startDecodes();
    // `serial` is the provided picture's the image was made from, 0 for a file.
    void takeDecoded(quint64 generation, qint64 key, quint64 serial, QImage image);
    // The frames in the order they will be shown from the frame on screen.
    std::vector<int> showingOrder() const;
    qint64 estimatedBytes() const;
    void connectFollowers(bool on);
    // Keeps the memory of a frame let go for the next decode, when it can be written into.
    void keepSpare(QImage image);

    const Platform& platform_;
    const AnimationState& state_;
    const Playback& playback_;
    PictureTarget target_;
    qint64 budget_ = kDefaultBudget;
    // Decoded frames by the cache key of their small picture, so that holds share one entry and
    // a frame whose picture changed is never shown with the old one.
    QHash<qint64, Entry> entries_;
    // Files that could not be decoded at this target: drawn from their small pictures.
    QSet<qint64> failed_;
    std::vector<Wanted> wanted_;
    QHash<qint64, Given> given_;
    quint64 lastSerial_ = 0;
    // Pictures given in memory are scaled once none has come for a moment: while the pen keeps
    // drawing, the view shows the drawing itself, and a scaling started after each stroke would
    // hold up the next stroke's end in the toolkit's image threads.
    QTimer givenSettle_;
    QSet<qint64> inFlight_;
    qint64 bytes_ = 0;
    qint64 inFlightBytes_ = 0;
    // Frames let go whose memory the next decodes reuse: no page of a frame is handed back to
    // the system and asked for again 24 times a second, and the heap does not fragment.
    std::vector<QImage> spares_;
    qint64 spareBytes_ = 0;
    quint64 generation_ = 0;
    int fallbacks_ = 0;
    std::vector<QMetaObject::Connection> followers_;
    // How many frames are decoded at once.
    int maxDecodes_;
    TaskGroup decodes_;
};

}  // namespace pp
