// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/numberlabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace pp {

NumberLabel::NumberLabel(const QString& text, QWidget* parent, int preparedNumbers)
    : QLabel(text, parent) {
    // Numbers only: no markup to look for in each new text.
    setTextFormat(Qt::PlainText);
    numberTexts_.reserve(std::size_t(std::max(preparedNumbers, 0)));
    for (int i = 0; i < preparedNumbers; ++i) {
        numberTexts_.push_back(QString::number(i));
    }
}

void NumberLabel::showNumber(int number) {
    if (whole_.boundingRect() != rect()) {
        whole_ = QRegion(rect());
    }
    update(whole_);
    if (number >= 0 && std::size_t(number) < numberTexts_.size()) {
        setText(numberTexts_[std::size_t(number)]);
    } else {
        setText(QString::number(number));
    }
}

const QStaticText& NumberLabel::laidOut(const QString& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font());
        it = texts_.insert(text, laid);
    }
    return it.value();
}

void NumberLabel::paintEvent(QPaintEvent* event) {
    // What QLabel draws for a plain one-line text without indent or margin; anything else is
    // left to QLabel.
    if (!isEnabled() || indent() > 0 || margin() != 0 || wordWrap() ||
        text().contains(QLatin1Char('\n')) || alignment() != (Qt::AlignRight | Qt::AlignVCenter) ||
        layoutDirection() != Qt::LeftToRight) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const QStaticText& laid = laidOut(text());
    const QSizeF size = laid.size();
    const QPointF at(area.right() + 1 - size.width(),
                     area.top() + (area.height() - size.height()) / 2);
    painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
    painter.drawStaticText(at, laid);
}

void NumberLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        texts_.clear();
    }
    QLabel::changeEvent(event);
}

}  // namespace pp
