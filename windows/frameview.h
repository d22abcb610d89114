// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/picturecache.h"
#include "drawing/pointersample.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <utility>
#include <vector>

namespace pp {

class AnimationState;
class DrawingSession;
class Playback;
class ViewModes;

// The picture area: all the frame slots in one view. It draws the visible slots in slot order,
// a later slot over an earlier one, each stretched to the area inside the single-line border.
// Larger than the pictures it keeps, it draws each frame from the cache of frames decoded at
// its size; it can keep the pictures' proportions, fill a screen without a border on black,
// and lay the frames before and after the one on screen over it, as on a light table.
class FrameView : public QWidget {
    Q_OBJECT

public:
    // Shows what `views` chooses (the proportions, full screen, the light table, drawing), and
    // the frame on screen from its drawing in `drawings` while drawing.
    FrameView(const AnimationState& state, const Playback& playback, const ViewModes& views,
              const DrawingSession& drawings, QWidget* parent);

    // The size a picture is kept at, in logical pixels: the area inside the border (the whole
    // view on a full screen).
    QSize pictureArea() const;
    // Asks for a repaint of the pictures; called on every playback tick, so it makes no
    // region of its own.
    void showNewFrame();
    // Repaints when one of the frames first..last that changed is on screen.
    void showFrames(int first, int last);

    // A frame came in decoded at this view's size: repainted when it is on screen and stopped
    // (playback's next tick draws it anyway).
    void showDecoded(qint64 key);

    // Where the frames decoded at this view's size come from; null draws the small pictures.
    void setCache(PictureCache* cache);
    PictureCache* cache() const { return cache_; }
    // While drawing is on and playback stopped, the mouse and the pen draw: their presses, moves
    // and releases are signalled. The frame on screen is shown from its drawing in memory when
    // the drawing session holds one, at its full resolution.
    // Where a drawing of this size is shown in the view (logical pixels).
    QRectF drawingPlace(QSize drawingSize) const;
    // Repaints the part of the view that shows this rectangle of the drawing on screen.
    void showDrawingRect(const QRect& rect, QSize drawingSize);

    // The light table's tints and how strongly the neighbouring frames show through.
    static constexpr QRgb kBeforeTint = 0xffff0000;
    static constexpr QRgb kAfterTint = 0xff0000ff;
    static constexpr qreal kNeighbourOpacity = 0.3;

Q_SIGNALS:
    // The mouse wheel turned over the picture area: a frame on (1) or back (-1) per notch.
    void wheelSteps(int frames);
    // The pointer pressed, moved or let go over the picture area while drawing is on: its
    // position in the view's logical pixels.
    void pointerPressed(const pp::PointerSample& sample);
    void pointerMoved(const pp::PointerSample& sample);
    void pointerReleased(const pp::PointerSample& sample);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A setting that changes what is drawn: the view is repainted only when it really changes.
    template <class T>
    void change(T& setting, T value);
    // One of the view's choices changed.
    void viewChanged();
    // Whether the scale factor maps the view's logical pixels onto whole device pixels.
    bool wholePixels() const;
    // As the view was first made: small pictures stretched inside a border, frames plain.
    bool isPlain() const;
    // The highest visible slot whose picture is opaque, -1 for none.
    int topOpaqueSlot() const;
    void paintPlain(QPainter& painter, const QRect& dirty);
    void paintLarge(QPainter& painter, const QRect& dirty);
    QRectF areaRect() const;
    // Where a picture is drawn inside the area.
    QRectF placeOf(const QImage& picture, bool decoded, const QRectF& area) const;
    QRectF placeOfSize(QSize pictureSize, bool decoded, const QRectF& area) const;
    PictureCache::Picture pictureOf(int frame);
    // Whether the pointer draws now.
    bool takesPointer() const;
    // Whether the frame is on screen shown from its drawing in memory.
    bool showsDrawing(int frame) const;
    void paintNeighbour(QPainter& painter, const QRectF& area, int frame, QRgb tint);
    void paintBorder(QPainter& painter, const QRect& dirty);

    const AnimationState& state_;
    const Playback& playback_;
    const ViewModes& views_;
    const DrawingSession& drawings_;
    PictureCache* cache_ = nullptr;
    QRegion whole_;
    QRegion inner_;
    // The pictures one paint of a larger view lays over each other, kept between paints (empty)
    // so that a tick asks for no memory.
    std::vector<std::pair<QImage, QRectF>> layers_;
    int wheelDelta_ = 0;
    // A press that began a stroke, so that its moves and release follow it.
    bool pointerDown_ = false;
};

}  // namespace pp
