// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/picturebox.h"

#include <QPainter>

namespace pp {

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // The border is painted first and the picture inside it, so the line stays visible; a null
    // picture leaves just the border.
    QFrame::paintEvent(event);
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretched to the contents rectangle without keeping the aspect, and filtered smoothly.
    painter.drawImage(QRectF(contentsRect()), picture_);
}

}  // namespace pp
