// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/dialogcontrols.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace pp {

// Each line is drawn at a pitch of the font's line spacing, or of the box height shared among the
// lines when that is less. For example, 3 lines in a 30-pixel box with 14-pixel spacing get a
// pitch of 10, and the baselines fall at the ascent plus 0, 10 and 20.
void FixedPitchLabel::paintEvent(QPaintEvent*) {
    const QStringList lines = text().split(u'\n');
    const QFontMetrics metrics = fontMetrics();
    const int pitch = std::min(metrics.lineSpacing(), height() / int(lines.size()));
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    for (int i = 0; i < lines.size(); ++i) {
        p.drawText(QPoint(0, i * pitch + metrics.ascent()), lines[i]);
    }
}

void setBackColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    // A button is drawn in its button colour; a window's buttons keep theirs.
    if (qobject_cast<QAbstractButton*>(widget)) {
        palette.setColor(QPalette::Button, colour);
    }
    widget->setPalette(palette);
    // Without auto-fill, the Window colour set in the palette would not be painted behind the
    // widget.
    widget->setAutoFillBackground(true);
}

QLabel* placeLabel(QLabel* label, const QString& name, QRect geometry, QColor backColour) {
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An invalid colour, the default argument, leaves the label's palette untouched, so it keeps
    // the desktop theme's colours.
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
    // Neither default nor auto-default: pressing Enter in a dialog does not press this button.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

namespace {

// Measures one label's text with the candidate font's metrics against the label's current size; an
// empty text always fits.
bool textFits(const QFontMetrics& metrics, const QLabel* label) {
    const QString text = label->text();
    const QSize box = label->size();
    if (text.isEmpty()) {
        return true;
    }
    // A fixed-pitch label squeezes its lines into its height when it paints, so only each line's
    // width is checked.
    if (dynamic_cast<const FixedPitchLabel*>(label)) {
        const QStringList lines = text.split(u'\n');
        return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return metrics.horizontalAdvance(line) <= box.width();
        });
    }
    const bool wrap = label->wordWrap();
    if (wrap) {
        // The box is given 100 times its height, so wrapping is limited only by the width; the
        // wrapped text fits if its height does.
        const QRect r = metrics.boundingRect(QRect(0, 0, box.width(), 100 * box.height()),
                                             Qt::TextWordWrap, text);
        return r.height() <= box.height();
    }
    // Measured on the laid-out text, so a fallback font's taller lines count too.
    const QRect r = metrics.boundingRect(QRect(0, 0, 100 * box.width(), 100 * box.height()),
                                         Qt::AlignLeft | Qt::AlignTop, text);
    // Unwrapped text gets room 100 times the box in both directions, so the measured rectangle is
    // its natural size; the height may exceed the box by one pixel.
    return r.width() <= box.width() && r.height() <= box.height() + 1;
}

bool allTextsFit(QWidget* window, const QFont& font) {
    const QFontMetrics metrics(font);
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!textFits(metrics, label)) {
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

// Tries pixel sizes from the base's own size, capped at 12, downwards and keeps the first at which
// everything fits. If none above 8 fits, the loop ends at 8 and 8 is used anyway. A base already
// below 8, say 7, skips the loop and keeps 7.
void fitFontToDesign(QWidget* window, QFont base) {
    QFont font = std::move(base);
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
