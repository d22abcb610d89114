// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameview.h"

#include "animationstate.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace pp {

FrameView::FrameView(const AnimationState& state, QWidget* parent)
    : QWidget(parent), state_(state) {
    setObjectName(QStringLiteral("img"));
    // Playback repaints the view on every tick; the widgets behind it need not be drawn too.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize FrameView::pictureArea() const {
    return size() - QSize(2, 2);
}

bool FrameView::wholePixels() const {
    const qreal dpr = devicePixelRatioF();
    return dpr == std::floor(dpr);
}

void FrameView::showNewFrame() {
    // At a whole-number scale factor only the area inside the border changes from frame to
    // frame; the border stays in the window's backing store. (At a fractional one the inside's
    // edge pixels are shared with the border, so everything is repainted.) update() of a
    // rectangle builds a new region every time; regions kept from the last resize are shared.
    update(wholePixels() ? inner_ : whole_);
}

void FrameView::showFrames(int first, int last) {
    const SlotSet& visible = state_.data().visible;
    for (int i = std::max(first, 0); i <= std::min(last, kSlotCount - 1); ++i) {
        if (visible[std::size_t(i)]) {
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
    const AnimationData& d = state_.data();
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);

    // Everything under the highest visible opaque picture is covered by it: start there.
    int first = -1;
    for (int i = kSlotCount - 1; i >= 0; --i) {
        const QImage& picture = d.frames.at(i).picture;
        if (d.visible[std::size_t(i)] && !picture.isNull() && !picture.hasAlphaChannel()) {
            first = i;
            break;
        }
    }

    // The view paints every pixel itself, since the window behind it is not drawn on each frame.
    // An opaque picture covers the whole inside exactly at a whole-number scale factor; at a
    // fractional one the background goes under it too, so no seam between picture and border
    // keeps an old frame's pixels.
    if (first < 0 || !wholePixels()) {
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    }
    first = std::max(first, 0);
    for (int i = first; i < kSlotCount; ++i) {
        const QImage& picture = d.frames.at(i).picture;
        if (d.visible[std::size_t(i)] && !picture.isNull()) {
            painter.drawImage(inner, picture);
        }
    }
    // A new frame repaints only the inside (showNewFrame); the border, which the raster engine
    // strokes more slowly than it draws the picture, is drawn only when the paint reaches it.
    if (!inner_.boundingRect().contains(event->rect())) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace pp
