// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/drawingicons.h"

#include <QApplication>
#include <QConicalGradient>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <map>
#include <tuple>

namespace pp {

namespace {

// The outline colour every icon starts with (see the pen set in pixmap), also the pencil's lead
// and the width strokes; kPaint fills the pail's paint and drop and the frame-step arrows.
const QColor kInk(0x30, 0x30, 0x40);
const QColor kPaint(0x2a, 0x78, 0xd8);

// An icon painted the first time it is shown at a size, at that size in the screen's pixels:
// nothing is painted while the tool bar is hidden, and it is sharp at any scale.
class PaintedIcon : public QIconEngine {
public:
    // `paint` draws in a 16 by 16 unit square; pixmap scales that square to whatever pixel size is
    // asked for.
    explicit PaintedIcon(std::function<void(QPainter&)> paint) : paint_(std::move(paint)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // Asks for a pixmap in device pixels and marks it with the same ratio, so it covers `rect`
        // exactly: a 16 by 16 rect at ratio 2 gets a 32 by 32 pixmap drawn back at 16 by 16.
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), shown);
    }

    // `size` in pixels.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Each pixel size, mode and state is painted once and then served from made_; state only
        // keys the cache and does not change the painting.
        const auto key = std::make_tuple(size.width(), size.height(), int(mode), int(state));
        if (const auto made = made_.find(key); made != made_.end()) {
            return made->second;
        }
        // Starts fully transparent, so only what `paint_` draws shows over the tool bar.
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Maps the 16-unit square onto the pixels: at 32 by 32 one unit is two pixels; a
        // non-square size stretches the drawing.
        p.scale(size.width() / 16.0, size.height() / 16.0);
        // Set before `paint_` runs, so every shape is outlined in 0.8-unit ink unless the icon's
        // function changes the pen.
        p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        paint_(p);
        p.end();
        QPixmap pixmap = QPixmap::fromImage(image);
        // Only Normal is kept as painted; Active and Selected pass through the style too, not just
        // Disabled.
        if (mode != QIcon::Normal) {
            // Greyed when disabled, as the style shows any other icon.
            const QStyleOption option;
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        made_.emplace(key, pixmap);
        return pixmap;
    }

    // The copy takes the same paint function and the pixmaps already made.
    QIconEngine* clone() const override { return new PaintedIcon(*this); }

private:
    std::function<void(QPainter&)> paint_;
    std::map<std::tuple<int, int, int, int>, QPixmap> made_;
};

// The icon takes ownership of the engine.
QIcon painted(std::function<void(QPainter&)> paint) {
    return QIcon(new PaintedIcon(std::move(paint)));
}

}  // namespace

QIcon pencilIcon() {
    // Along the rotated x axis: the body from -3.2 to 5.2, the metal band to 6.6, the pink end to
    // 8.4, then the bare wood cone out to -7.6 with its ink-tipped point from -6.0.
    return painted([](QPainter& p) {
        // Lying from the top right to its point at the bottom left.
        p.translate(8, 8);
        p.rotate(-45);
        p.setBrush(QColor(0xf2, 0xb6, 0x32));
        p.drawRect(QRectF(-3.2, -2.2, 8.4, 4.4));
        p.setBrush(QColor(0xb8, 0xb8, 0xc0));
        p.drawRect(QRectF(5.2, -2.2, 1.4, 4.4));
        p.setBrush(QColor(0xf0, 0x9a, 0xaa));
        p.drawRoundedRect(QRectF(6.6, -2.2, 1.8, 4.4), 0.6, 0.6);
        p.setBrush(QColor(0xf3, 0xd9, 0xa6));
        p.drawPolygon(QPolygonF({QPointF(-3.2, -2.2), QPointF(-7.6, 0), QPointF(-3.2, 2.2)}));
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(-6.0, -0.8), QPointF(-7.6, 0), QPointF(-6.0, 0.8)}));
    });
}

QIcon eraserIcon() {
    return painted([](QPainter& p) {
        // A block of rubber in its paper sleeve, tilted as in the hand.
        p.translate(8, 8.5);
        p.rotate(-35);
        // The sleeve is drawn after the rubber, so it covers the rubber from x -1.5 to 5.
        p.setBrush(QColor(0xf6, 0xf6, 0xf6));
        p.drawRoundedRect(QRectF(-7, -3, 14, 6), 1.2, 1.2);
        p.setBrush(QColor(0x3a, 0x6f, 0xd8));
        p.drawRect(QRectF(-1.5, -3, 6.5, 6));
    });
}

QIcon fillIcon() {
    return painted([](QPainter& p) {
        // A tipped pail, its paint running over the rim.
        p.save();
        p.translate(6.8, 8.6);
        p.rotate(35);
        p.setBrush(QColor(0xd8, 0xd8, 0xe0));
        p.drawPolygon(QPolygonF(
            {QPointF(-4.6, -3.8), QPointF(4.6, -3.8), QPointF(3.6, 4.6), QPointF(-3.6, 4.6)}));
        p.setBrush(kPaint);
        p.drawEllipse(QRectF(-4.6, -4.8, 9.2, 2.0));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree: the handle runs from 20° through 140° more,
        // over the top of the pail.
        p.drawArc(QRectF(-4.2, -8.6, 8.4, 9.0), 20 * 16, 140 * 16);
        p.restore();
        p.setPen(Qt::NoPen);
        p.setBrush(kPaint);
        QPainterPath drop;
        drop.moveTo(13.2, 8.4);
        drop.cubicTo(13.2, 10.2, 15.2, 11.8, 15.2, 13.2);
        drop.arcTo(QRectF(11.2, 11.2, 4.0, 4.0), 0, -180);
        drop.cubicTo(11.2, 11.8, 13.2, 10.2, 13.2, 8.4);
        p.drawPath(drop);
    });
}

QIcon widthIcon(StrokeWidth width) {
    // Thin is 1.2 units, Thick 4.4, and any other width 2.6; at 16 pixels these are pixels, at 32
    // twice that.
    const qreal thickness = width == StrokeWidth::Thin    ? 1.2
                            : width == StrokeWidth::Thick ? 4.4
                                                          : 2.6;
    return painted([thickness](QPainter& p) {
        p.setPen(QPen(kInk, thickness, Qt::SolidLine, Qt::RoundCap));
        QPainterPath stroke;
        stroke.moveTo(3, 12);
        stroke.cubicTo(6, 4, 10, 12, 13, 4);
        p.drawPath(stroke);
    });
}

QIcon colourIcon() {
    return painted([](QPainter& p) {
        // Every hue round a wheel.
        QConicalGradient hues(QPointF(8, 8), 0);
        const QColor stops[] = {Qt::red, Qt::magenta, Qt::blue, Qt::cyan, Qt::green, Qt::yellow};
        for (int i = 0; i < 6; ++i) {
            hues.setColorAt(i / 6.0, stops[i]);
        }
        // Red again at 1.0 closes the wheel with no seam where the angle wraps from 360° back to
        // 0°.
        hues.setColorAt(1.0, Qt::red);
        p.setBrush(hues);
        p.drawEllipse(QPointF(8, 8), 6.6, 6.6);
        // A white centre over the wheel, so the hues show as a ring.
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 2.0, 2.0);
    });
}

QIcon newDrawingIcon() {
    return painted([](QPainter& p) {
        // A blank sheet with a corner turned down, and a plus.
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(2.5, 1.5), QPointF(9.0, 1.5), QPointF(12.0, 4.5),
                                 QPointF(12.0, 14.5), QPointF(2.5, 14.5)}));
        p.setBrush(Qt::NoBrush);
        // No brush, so only the fold's two edges are drawn over the sheet.
        p.drawPolyline(QPolygonF({QPointF(9.0, 1.5), QPointF(9.0, 4.5), QPointF(12.0, 4.5)}));
        p.setBrush(QColor(0x2c, 0xa0, 0x3c));
        p.drawEllipse(QPointF(11.6, 11.6), 3.9, 3.9);
        // The plus is drawn in white over the green disc, which overlaps the sheet's bottom right
        // corner.
        p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.6, 9.6), QPointF(11.6, 13.6));
        p.drawLine(QPointF(9.6, 11.6), QPointF(13.6, 11.6));
    });
}

QIcon frameStepIcon(bool back) {
    return painted([back](QPainter& p) {
        if (back) {
            // Mirrors x to 16 − x, so the right-pointing arrow points left: its tip at 12.5 lands
            // at 3.5.
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        p.setBrush(kPaint);
        p.drawPolygon(QPolygonF({QPointF(4.5, 2.5), QPointF(12.5, 8), QPointF(4.5, 13.5)}));
    });
}

}  // namespace pp
