// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/taskrunner.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>

namespace pp {

// Small copies of the frames' pictures for the cell strip, made on worker threads from the
// pictures already held: asking for one that is not made yet starts it and gives a null image;
// ready() follows once it is there.
class Thumbnails : public QObject {
    Q_OBJECT

public:
    // `size` in device pixels: every thumbnail is the picture stretched to it, as the picture
    // area stretches it. Made on `workers` (the background pool).
    Thumbnails(QSize size, TaskRunner& workers, QObject* parent = nullptr);
    ~Thumbnails() override;

    // Thumbnails made from now on have this size; those made before are forgotten.
    void setSize(QSize size);
    QImage thumbnail(const QImage& picture);
    // The thumbnail of `picture` if it is made, else a null image; starts nothing.
    QImage made(const QImage& picture) const;
    // Forgets the thumbnails of pictures not among `kept` (cache keys).
    void keepOnly(const QSet<qint64>& kept);
    qint64 bytes() const;
    // Waits for the thumbnails being made (for the end of the program and for tests).
    void waitForAll();

Q_SIGNALS:
    // The thumbnail of the picture with this cache key is ready.
    void ready(qint64 key);

private:
    void store(qint64 key, const QImage& thumbnail);

    QSize size_;
    QHash<qint64, QImage> made_;
    QSet<qint64> pending_;
    TaskGroup making_;
};

}  // namespace pp
