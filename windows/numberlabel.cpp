// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/numberlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace pp {

namespace {

// Texts kept beyond the prepared numbers, the least recently shown let go first. A counter's
// text takes about 2 kB at a pixel ratio of 1 (500 numbers: 1 MB; 4 MB at a ratio of 2).
constexpr int kMoreTexts = 64;
// Prepared numbers painted ahead of time per turn of the event loop: about a millisecond.
constexpr int kAheadPerTurn = 16;

}  // namespace

NumberLabel::NumberLabel(const QString& text, QWidget* parent, int preparedNumbers)
    : QLabel(text, parent), painted_(std::max(preparedNumbers, 0) + kMoreTexts) {
    // Numbers only: no markup to look for in each new text.
    setTextFormat(Qt::PlainText);
    numberTexts_.reserve(std::size_t(std::max(preparedNumbers, 0)));
    for (int i = 0; i < preparedNumbers; ++i) {
        numberTexts_.push_back(QString::number(i));
    }
}

void NumberLabel::showNumber(int number) {
    // A label that covers itself with one opaque colour needs nothing behind it painted first:
    // the toolkit then skips the parent's paint and the background fill under each new number.
    const bool opaque = fillsOneColour();
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque) {
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    }
    if (whole_.boundingRect() != rect()) {
        whole_ = QRegion(rect());
    }
    update(whole_);
    if (number >= 0 && std::size_t(number) < numberTexts_.size()) {
        setText(numberTexts_[std::size_t(number)]);
    } else {
        setText(QString::number(number));
    }
    // Two steps by one in a row (playback, stepping through the frames) and the other numbers
    // are likely to follow; a single change (a load that shows the first frame) says nothing.
    const int step = number - lastNumber_;
    const bool stepped = step == 1 || step == -1;
    if (stepped && steppedBefore_ && nextToPaint_ < numberTexts_.size() &&
        !paintingAhead_.isActive()) {
        paintingAhead_.start(0, this);
    }
    steppedBefore_ = stepped;
    lastNumber_ = number;
}

// Kept pixels stand for the label only where nothing shows through it (its background filled
// with one opaque colour), where the copy lands on the pixel grid exactly where QLabel's own
// painting would (a whole number of device pixels to the logical one), and where QLabel paints
// a plain one-line text the simple way: no text control, no indent or margin, left to right.
bool NumberLabel::fillsOneColour() const {
    const QBrush& background = palette().brush(backgroundRole());
    return autoFillBackground() && background.style() == Qt::SolidPattern &&
           background.color().alpha() == 255 && !testAttribute(Qt::WA_StyledBackground);
}

bool NumberLabel::copiesItsPixels(const QString& text, qreal ratio) const {
    const bool selectable =
        textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return fillsOneColour() && ratio == std::round(ratio) && textFormat() == Qt::PlainText &&
           !selectable && margin() == 0 && (indent() == 0 || (indent() < 0 && frameWidth() == 0)) &&
           !wordWrap() && layoutDirection() == Qt::LeftToRight &&
           (isPreparedNumber(text) || plainOneLine(text));
}

bool NumberLabel::isPreparedNumber(const QString& text) const {
    // The text showNumber() gave the label shares its characters with the prepared one.
    return lastNumber_ >= 0 && std::size_t(lastNumber_) < numberTexts_.size() &&
           text.constData() == numberTexts_[std::size_t(lastNumber_)].constData();
}

bool NumberLabel::plainOneLine(const QString& text) {
    return !text.isEmpty() && !text.contains(QLatin1Char('\n')) &&
           !text.contains(QLatin1Char('&')) && !text.isRightToLeft();
}

NumberLabel::Look NumberLabel::look() const {
    return Look{size(), alignment(), frameStyle(), lineWidth(), midLineWidth(), contentsRect()};
}

const QPixmap* NumberLabel::paintedText(const QString& text, qreal ratio) {
    // Fonts, palettes and styles say when they change; these do not (a resize event is also
    // sent for a label not yet shown each time it is grabbed, so it is no sign of change).
    const Look now = look();
    if (ratio != paintedRatio_ || !(now == paintedLook_)) {
        forgetPainted();
        paintedRatio_ = ratio;
        paintedLook_ = now;
    }
    if (const QPixmap* kept = painted_.object(text)) {
        return kept;
    }
    // What the label shows in the window: its background, then what QLabel paints on it for a
    // plain text without a text control (its frame, then the text through the style).
    auto pixels = std::make_unique<QPixmap>(size() * ratio);
    pixels->setDevicePixelRatio(ratio);
    pixels->fill(palette().color(backgroundRole()));
    {
        // A painter on the label itself would take these from it.
        QPainter painter(pixels.get());
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBrush(palette().brush(backgroundRole()));
        painter.setLayoutDirection(layoutDirection());
        drawFrame(&painter);
        style()->drawItemText(&painter, contentsRect(), int(alignment()) | Qt::TextForceLeftToRight,
                              palette(), isEnabled(), text, foregroundRole());
    }
    const QPixmap* kept = pixels.get();
    return painted_.insert(text, pixels.release()) ? kept : nullptr;
}

void NumberLabel::forgetPainted() {
    painted_.clear();
    nextToPaint_ = 0;
}

void NumberLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    const qreal ratio = devicePixelRatioF();
    const QPixmap* pixels = copiesItsPixels(shown, ratio) ? paintedText(shown, ratio) : nullptr;
    if (!pixels) {
        if (testAttribute(Qt::WA_OpaquePaintEvent)) {
            if (!fillsOneColour()) {
                // Its background changed since the last number: what is behind it must show,
                // and only a paint without the mark can show it.
                setAttribute(Qt::WA_OpaquePaintEvent, false);
                update();
            }
            // The toolkit left the background to this paint.
            QPainter painter(this);
            painter.fillRect(rect(), palette().brush(backgroundRole()));
        }
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, *pixels);
}

void NumberLabel::timerEvent(QTimerEvent* event) {
    if (event->timerId() != paintingAhead_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < kAheadPerTurn && nextToPaint_ < numberTexts_.size(); ++i) {
        const QString& text = numberTexts_[nextToPaint_];
        if (!copiesItsPixels(text, ratio) || !paintedText(text, ratio)) {
            break;
        }
        ++nextToPaint_;
    }
    // Done, or kept pixels cannot stand for the label now: the next change of number starts
    // again where this stopped.
    if (nextToPaint_ >= numberTexts_.size() ||
        !copiesItsPixels(numberTexts_[nextToPaint_], ratio)) {
        paintingAhead_.stop();
    }
}

void NumberLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LayoutDirectionChange:
            forgetPainted();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

}  // namespace pp
