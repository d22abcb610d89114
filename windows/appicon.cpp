// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/appicon.h"

#include <QPainter>
#include <QPainterPath>

namespace pp {

QImage drawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All drawing uses a 32 by 32 grid scaled to the requested size, so size 16 scales by 0.5 and
    // size 256 by 8.
    p.scale(size / 32.0, size / 32.0);

    // Pages fanned out behind the top one, as a flip book being thumbed.
    const QColor edge(0x40, 0x40, 0x60);
    // The farther page is drawn first, turned -18 degrees, then the nearer one at -9 degrees; both
    // turn about (16, 28), where each rectangle's bottom edge is centred.
    for (int i = 2; i >= 1; --i) {
        p.save();
        p.translate(16, 28);
        p.rotate(-9.0 * i);
        p.setPen(QPen(edge, 0.8));
        p.setBrush(i == 2 ? QColor(0xd8, 0xe8, 0xff) : QColor(0xee, 0xf4, 0xff));
        p.drawRoundedRect(QRectF(-11, -22, 22, 22), 1.5, 1.5);
        p.restore();
    }
    p.setPen(QPen(edge, 0.9));
    p.setBrush(QColor(0xff, 0xfd, 0xf0));
    // The top page is drawn last, upright, over the fanned pages.
    p.drawRoundedRect(QRectF(5, 6, 22, 22), 1.5, 1.5);
    // Binding along the bottom.
    p.setBrush(QColor(0xe0, 0x50, 0x40));
    p.drawRect(QRectF(5, 25, 22, 3));

    // A small figure in mid-stride.
    const QColor ink(0x20, 0x30, 0x80);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xff, 0xc8, 0x40));
    p.drawEllipse(QPointF(17, 10.5), 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(16.4, 13.2);
    body.lineTo(15.2, 18.5);
    body.lineTo(18.8, 23.2);
    body.moveTo(15.2, 18.5);
    body.lineTo(11.8, 22.8);
    body.moveTo(16.0, 15.0);
    body.lineTo(20.5, 16.5);
    body.moveTo(16.0, 15.0);
    body.lineTo(12.2, 14.0);
    p.drawPath(body);
    // Motion lines.
    p.setPen(QPen(QColor(0x90, 0x90, 0xb0), 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.5, 12), QPointF(10.5, 12));
    p.drawLine(QPointF(7, 15.5), QPointF(10, 15.5));
    return image;
}

QIcon appIcon() {
    // The icon is built once, on the first call, holding pixmaps drawn at five sizes, and every
    // later call returns a copy of it.
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 32, 48, 128, 256}) {
            i.addPixmap(QPixmap::fromImage(drawAppIcon(size)));
        }
        return i;
    }();
    return icon;
}

}  // namespace pp
