// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frameview.h"

#include "animation/animationstate.h"
#include "animation/picturecache.h"
#include "animation/playback.h"
#include "platform/picturefit.h"
#include "transactions/drawingsession.h"
#include "windows/viewmodes.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QWheelEvent>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace pp {

namespace {

// Calls `f` with each slot of the set, lowest first. Playback shows one slot of the 500 on every
// tick: taken 64 slots at a time, a paint does not look at every slot twice (a tenth of a
// frame's instructions).
template <class F>
void forEachSlot(const SlotSet& set, F&& f) {
    constexpr std::size_t kWord = 64;
    static const SlotSet lowWord(~std::uint64_t(0));
    for (std::size_t base = 0; base < set.size(); base += kWord) {
        std::uint64_t word = ((set >> base) & lowWord).to_ullong();
        while (word != 0) {
            f(int(base) + std::countr_zero(word));
            word &= word - 1;
        }
    }
}

}  // namespace

FrameView::FrameView(const AnimationState& state, const Playback& playback, const ViewModes& views,
                     const DrawingSession& drawings, QWidget* parent)
    : QWidget(parent), state_(state), playback_(playback), views_(views), drawings_(drawings) {
    setObjectName(QStringLiteral("img"));
    connect(&views_, &ViewModes::keepAspectChanged, this, &FrameView::viewChanged);
    connect(&views_, &ViewModes::fullScreenChanged, this, &FrameView::viewChanged);
    connect(&views_, &ViewModes::lightTableChanged, this, &FrameView::viewChanged);
    connect(&views_, &ViewModes::drawingOnChanged, this, &FrameView::viewChanged);
    // Playback repaints the view on every tick; the widgets behind it need not be drawn too.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize FrameView::pictureArea() const {
    return views_.fullScreen() ? size() : size() - QSize(2, 2);
}

bool FrameView::wholePixels() const {
    const qreal dpr = devicePixelRatioF();
    return dpr == std::floor(dpr);
}

bool FrameView::isPlain() const {
    return cache_ == nullptr && !views_.keepAspect() && !views_.fullScreen() &&
           !views_.lightTable() && !views_.drawingOn();
}

template <class T>
void FrameView::change(T& setting, T value) {
    if (setting != value) {
        setting = value;
        update();
    }
}

void FrameView::setCache(PictureCache* cache) {
    change(cache_, cache);
}

void FrameView::viewChanged() {
    if (!views_.drawingOn()) {
        pointerDown_ = false;
    }
    update();
}

bool FrameView::takesPointer() const {
    return views_.drawingOn() && !playback_.isPlaying();
}

QRectF FrameView::drawingPlace(QSize drawingSize) const {
    // A drawing is placed as a small picture is, whatever its size.
    return placeOfSize(drawingSize, false, areaRect());
}

void FrameView::showDrawingRect(const QRect& changed, QSize drawingSize) {
    if (changed.isEmpty() || drawingSize.isEmpty()) {
        update();
        return;
    }
    const QRectF place = drawingPlace(drawingSize);
    const qreal sx = place.width() / drawingSize.width();
    const qreal sy = place.height() / drawingSize.height();
    const QRectF shown(place.x() + changed.x() * sx, place.y() + changed.y() * sy,
                       changed.width() * sx, changed.height() * sy);
    update(shown.toAlignedRect().adjusted(-2, -2, 2, 2) & rect());
}

void FrameView::mousePressEvent(QMouseEvent* event) {
    if (!takesPointer() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pointerDown_ = true;
    Q_EMIT pointerPressed(PointerSample{event->position(), 1.0, false});
    event->accept();
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
    if (!pointerDown_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    Q_EMIT pointerMoved(PointerSample{event->position(), 1.0, false});
    event->accept();
}

void FrameView::mouseReleaseEvent(QMouseEvent* event) {
    if (!pointerDown_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pointerDown_ = false;
    Q_EMIT pointerReleased(PointerSample{event->position(), 1.0, false});
    event->accept();
}

void FrameView::tabletEvent(QTabletEvent* event) {
    const bool eraser = event->pointerType() == QPointingDevice::PointerType::Eraser;
    const PointerSample sample{event->position(), event->pressure(), eraser};
    switch (event->type()) {
        case QEvent::TabletPress:
            if (!takesPointer()) {
                event->ignore();
                return;
            }
            pointerDown_ = true;
            Q_EMIT pointerPressed(sample);
            break;
        case QEvent::TabletMove:
            if (!pointerDown_) {
                event->ignore();
                return;
            }
            Q_EMIT pointerMoved(sample);
            break;
        case QEvent::TabletRelease:
            if (!pointerDown_) {
                event->ignore();
                return;
            }
            pointerDown_ = false;
            Q_EMIT pointerReleased(sample);
            break;
        default:
            event->ignore();
            return;
    }
    // Accepted: the toolkit sends no mouse event made from it.
    event->accept();
}

void FrameView::showNewFrame() {
    // At a whole-number scale factor only the area inside the border changes from frame to
    // frame; the border stays in the window's backing store. (At a fractional one the inside's
    // edge pixels are shared with the border, so everything is repainted.) update() of a
    // rectangle builds a new region every time; regions kept from the last resize are shared.
    update(wholePixels() && !views_.fullScreen() ? inner_ : whole_);
}

bool FrameView::showsDrawing(int frame) const {
    return views_.drawingOn() && !playback_.isPlaying() && frame == playback_.frameOnScreen() &&
           drawings_.drawingOf(frame) != nullptr;
}

void FrameView::showFrames(int first, int last) {
    const SlotSet& visible = state_.data().visible;
    // The light table shows the neighbours of the frame on screen too.
    const int margin = views_.lightTable() ? 1 : 0;
    for (int i = std::max(first - margin, 0); i <= std::min(last + margin, kSlotCount - 1); ++i) {
        // A frame shown from its drawing is repainted where the drawing changes
        // (showDrawingRect), not when its small picture follows the drawing.
        const bool neighbourChanged = views_.lightTable() && (first <= i - 1 || last >= i + 1);
        if (visible[std::size_t(i)] && showsDrawing(i) && !neighbourChanged) {
            continue;
        }
        if (visible[std::size_t(i)]) {
            update();
            return;
        }
    }
}

void FrameView::showDecoded(qint64 key) {
    if (playback_.isPlaying()) {
        return;
    }
    const AnimationData& d = state_.data();
    const int onScreen = playback_.frameOnScreen();
    for (int i = 0; i < kSlotCount; ++i) {
        const bool neighbour = views_.lightTable() && std::abs(i - onScreen) == 1;
        if ((d.visible[std::size_t(i)] || neighbour) && d.frames.at(i).picture.cacheKey() == key &&
            !showsDrawing(i)) {
            update();
            return;
        }
    }
}

void FrameView::wheelEvent(QWheelEvent* event) {
    // One notch is 120; a touchpad sends less at a time, which adds up to a notch.
    wheelDelta_ += event->angleDelta().y();
    const int notches = wheelDelta_ / 120;
    wheelDelta_ -= notches * 120;
    if (notches != 0) {
        // Turning the wheel away from the user goes back, as a page scrolls up.
        Q_EMIT wheelSteps(-notches);
    }
    event->accept();
}

void FrameView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    whole_ = QRegion(rect());
    inner_ = QRegion(rect().adjusted(1, 1, -1, -1));
}

void FrameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (isPlain()) {
        paintPlain(painter, event->rect());
    } else {
        paintLarge(painter, event->rect());
    }
}

int FrameView::topOpaqueSlot() const {
    const AnimationData& d = state_.data();
    int top = -1;
    forEachSlot(d.visible, [&](int i) {
        const QImage& picture = d.frames.at(i).picture;
        if (!picture.isNull() && !picture.hasAlphaChannel()) {
            top = i;
        }
    });
    return top;
}

void FrameView::paintPlain(QPainter& painter, const QRect& dirty) {
    const AnimationData& d = state_.data();
    const QRectF inner = areaRect();

    // Everything under the highest visible opaque picture is covered by it: start there.
    const int first = topOpaqueSlot();

    // The view paints every pixel itself, since the window behind it is not drawn on each frame.
    // An opaque picture covers the whole inside exactly at a whole-number scale factor; at a
    // fractional one the background goes under it too, so no seam between picture and border
    // keeps an old frame's pixels.
    if (first < 0 || !wholePixels()) {
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    }
    forEachSlot(d.visible, [&](int i) {
        const QImage& picture = d.frames.at(i).picture;
        if (i >= first && !picture.isNull()) {
            painter.drawImage(inner, picture);
        }
    });
    paintBorder(painter, dirty);
}

void FrameView::paintBorder(QPainter& painter, const QRect& dirty) {
    // A new frame repaints only the inside (showNewFrame); the border, which the raster engine
    // strokes more slowly than it draws the picture, is drawn only when the paint reaches it.
    if (!views_.fullScreen() && !inner_.boundingRect().contains(dirty)) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

QRectF FrameView::areaRect() const {
    return views_.fullScreen() ? QRectF(rect()) : QRectF(rect()).adjusted(1, 1, -1, -1);
}

PictureCache::Picture FrameView::pictureOf(int frame) {
    if (cache_ == nullptr) {
        return {state_.frame(frame).picture, false};
    }
    return cache_->picture(frame);
}

QRectF FrameView::placeOf(const QImage& picture, bool decoded, const QRectF& area) const {
    return placeOfSize(picture.size(), decoded, area);
}

QRectF FrameView::placeOfSize(QSize pictureSize, bool decoded, const QRectF& area) const {
    if (!views_.keepAspect() && !decoded) {
        return area;
    }
    // Worked out in device pixels, so that a picture drawn at its own size lands on whole
    // pixels and stays sharp at any scale factor (a decoded frame has the area's size in
    // device pixels, or its fitted size).
    const qreal dpr = devicePixelRatioF();
    const QRect device(QPoint(int(std::lround(area.x() * dpr)), int(std::lround(area.y() * dpr))),
                       (area.size() * dpr).toSize());
    // A decoded frame was fitted when it was decoded; a small picture is fitted here.
    const QSize size = decoded ? pictureSize : fitPicture(pictureSize, device.size(), true).size;
    const QPoint topLeft = device.topLeft() + QPoint((device.width() - size.width()) / 2,
                                                     (device.height() - size.height()) / 2);
    return QRectF(QPointF(topLeft) / dpr, QSizeF(size) / dpr);
}

void FrameView::paintNeighbour(QPainter& painter, const QRectF& area, int frame, QRgb tint) {
    const auto [picture, decoded] = pictureOf(frame);
    if (picture.isNull()) {
        return;
    }
    // Screened with the tint, the drawing's dark lines take the tint's colour and its paper
    // stays white; multiplied over the frame on screen, the paper leaves it as it is and the
    // tinted lines show through, as on a light table.
    QImage tinted = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const qreal dpr = tinted.devicePixelRatio();
    tinted.setDevicePixelRatio(1.0);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_Screen);
        p.fillRect(tinted.rect(), QColor::fromRgb(tint));
        if (picture.hasAlphaChannel()) {
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            QImage alpha = picture;
            alpha.setDevicePixelRatio(1.0);
            p.drawImage(0, 0, alpha);
        }
    }
    tinted.setDevicePixelRatio(dpr);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setOpacity(kNeighbourOpacity);
    painter.drawImage(placeOf(tinted, decoded, area), tinted);
    painter.restore();
}

void FrameView::paintLarge(QPainter& painter, const QRect& dirty) {
    const AnimationData& d = state_.data();
    const QRectF area = areaRect();
    // A small picture stands in for a frame not decoded yet: enlarged smoothly, not in blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const int first = topOpaqueSlot();
    std::vector<std::pair<QImage, QRectF>>& layers = layers_;
    // The frame being drawn on is shown from its drawing, at the drawing's own resolution.
    const QImage* drawing = views_.drawingOn() && !playback_.isPlaying()
                                ? drawings_.drawingOf(playback_.frameOnScreen())
                                : nullptr;
    forEachSlot(d.visible, [&](int i) {
        if (drawing != nullptr && i == playback_.frameOnScreen()) {
            layers.emplace_back(*drawing, placeOfSize(drawing->size(), false, area));
        } else if (i >= first && !d.frames.at(i).picture.isNull()) {
            auto [picture, decoded] = pictureOf(i);
            const QRectF place = placeOf(picture, decoded, area);
            layers.emplace_back(std::move(picture), place);
        }
    });
    // The background only where no opaque picture covers it: a full screen of black under a
    // full screen picture would double the work of every tick.
    const bool covered = first >= 0 && !layers.empty() && layers.front().second == area &&
                         wholePixels() && !layers.front().first.hasAlphaChannel();
    if (!covered) {
        const QBrush background =
            views_.fullScreen() ? QBrush(Qt::black) : palette().brush(QPalette::Window);
        // At a fractional scale factor the border's pixels are shared with the area's edge and
        // the whole view is repainted (showNewFrame), as in the plain view.
        painter.fillRect(wholePixels() && !views_.fullScreen() ? area : QRectF(rect()), background);
    }
    for (const auto& [picture, place] : layers) {
        painter.drawImage(place, picture);
    }
    // A decoded frame held here would keep the cache from writing the next decode into it.
    layers.clear();
    if (views_.lightTable() && !playback_.isPlaying()) {
        const int onScreen = playback_.frameOnScreen();
        if (onScreen > 0) {
            paintNeighbour(painter, area, onScreen - 1, kBeforeTint);
        }
        if (onScreen + 1 < state_.cellCount()) {
            paintNeighbour(painter, area, onScreen + 1, kAfterTint);
        }
    }
    paintBorder(painter, dirty);
}

}  // namespace pp
