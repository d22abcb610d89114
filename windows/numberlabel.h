// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QBasicTimer>
#include <QCache>
#include <QLabel>
#include <QPixmap>
#include <QRegion>

#include <vector>

namespace pp {

// A label that shows a number and repaints cheaply: the frame counter gets a new text on every
// playback tick, and QLabel lays the text out, shapes it and draws its glyphs anew on every
// paint. This one has QLabel paint each text once, at the label's size and the screen's pixel
// ratio, keeps those pixels and copies them on the next paints of the same text, so it looks
// exactly as QLabel does; its text is set and read as any QLabel's. Once the shown number steps
// through the frames, the prepared numbers' pixels are painted ahead of time, a few whenever the
// event loop is idle, so that playback's first pass copies them too.
class NumberLabel : public QLabel {
public:
    // The texts of the numbers 0 to `preparedNumbers` - 1 are made at once.
    NumberLabel(const QString& text, QWidget* parent, int preparedNumbers = 0);

    // Shows a number. The frame counter shows a new one on every playback tick: a prepared
    // number's text is only shared with the label, and the repaint is asked for with a region
    // made once, which the label then finds already pending and builds none of its own.
    void showNumber(int number);

    // How many texts' pixels are kept now (for the tests).
    int keptTexts() const { return int(painted_.count()); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    // What QLabel's painting of a text depends on besides the font, palette and style.
    struct Look {
        QSize size;
        Qt::Alignment alignment;
        int frameStyle;
        int lineWidth;
        int midLineWidth;
        QRect contents;
        bool operator==(const Look&) const = default;
    };

    bool fillsOneColour() const;
    bool copiesItsPixels(const QString& text, qreal ratio) const;
    // Whether the label shows the prepared text of the number last shown, which needs no look
    // at its characters.
    bool isPreparedNumber(const QString& text) const;
    static bool plainOneLine(const QString& text);
    Look look() const;
    const QPixmap* paintedText(const QString& text, qreal ratio);
    void forgetPainted();

    std::vector<QString> numberTexts_;
    QRegion whole_;
    // The pixels of each text shown, as QLabel paints them over the label's own background.
    // They hold for one font, palette, style, size, frame, alignment and pixel ratio: any change
    // of those lets go of them all.
    QCache<QString, QPixmap> painted_;
    qreal paintedRatio_ = 0;
    Look paintedLook_{};
    // The prepared numbers still to paint ahead of time, from this one on.
    std::size_t nextToPaint_ = 0;
    int lastNumber_ = 0;
    bool steppedBefore_ = false;
    QBasicTimer paintingAhead_;
};

}  // namespace pp
