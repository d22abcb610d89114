// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogcontrols.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace pp {

void setBackColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* placeLabel(QLabel* label, const QString& name, QRect geometry, QColor backColour) {
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (backColour.isValid()) {
        setBackColour(label, backColour);
        // Dark text on the light designs, whatever the desktop theme.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }
    return label;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  QColor backColour) {
    return placeLabel(new QLabel(text, parent), name, geometry, backColour);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

namespace {

bool textFits(const QFontMetrics& metrics, const QString& text, QSize box, bool wrap) {
    if (text.isEmpty()) {
        return true;
    }
    if (wrap) {
        const QRect r = metrics.boundingRect(QRect(0, 0, box.width(), 100 * box.height()),
                                             Qt::TextWordWrap, text);
        return r.height() <= box.height();
    }
    // Measured on the laid-out text, so a fallback font's taller lines count too.
    const QRect r = metrics.boundingRect(QRect(0, 0, 100 * box.width(), 100 * box.height()),
                                         Qt::AlignLeft | Qt::AlignTop, text);
    return r.width() <= box.width() && r.height() <= box.height() + 1;
}

bool allTextsFit(QWidget* window, const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!textFits(metrics, label->text(), label->size(), label->wordWrap())) {
            return false;
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Room for the frame, and for the indicator of option buttons.
        const int chrome = button->inherits("QRadioButton") ? 20 : 6;
        if (metrics.horizontalAdvance(button->text()) + chrome > button->width()) {
            return false;
        }
    }
    return true;
}

}  // namespace

void fitFontToDesign(QWidget* window) {
    QFont font = window->font();
    const int largest = std::min(12, QFontInfo(font).pixelSize());
    int size = largest;
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (allTextsFit(window, font)) {
            break;
        }
    }
    font.setPixelSize(size);
    window->setFont(font);
}

}  // namespace pp
