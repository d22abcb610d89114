#include "frameview.h"

#include "animationstate.h"

#include <QPainter>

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

void FrameView::showNewFrame() {
    // update() of a rectangle builds a new region every time; a region kept from the last
    // resize is shared instead.
    update(whole_);
}

void FrameView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    whole_ = QRegion(rect());
}

void FrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const AnimationData& d = state_.data();
    const QRectF inner = QRectF(rect()).adjusted(1, 1, -1, -1);

    // The view paints every pixel itself, since the window behind it is not drawn on each frame:
    // the background first, also under a picture, so no seam between picture and border (at a
    // fractional scale factor) keeps an old frame's pixels.
    painter.fillRect(rect(), palette().brush(QPalette::Window));

    // Everything under the highest visible opaque picture is covered by it: start there.
    int first = 0;
    for (int i = kSlotCount - 1; i >= 0; --i) {
        const QImage& picture = d.pictures[std::size_t(i)];
        if (d.visible[std::size_t(i)] && !picture.isNull() && !picture.hasAlphaChannel()) {
            first = i;
            break;
        }
    }
    for (int i = first; i < kSlotCount; ++i) {
        const QImage& picture = d.pictures[std::size_t(i)];
        if (d.visible[std::size_t(i)] && !picture.isNull()) {
            painter.drawImage(inner, picture);
        }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace pp
