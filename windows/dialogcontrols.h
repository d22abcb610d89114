// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <cstdint>

class QPushButton;
class QWidget;

namespace pp {

// A colour written the way the window designs give it: &H00BBGGRR&, blue in the high byte.
constexpr QColor bgrColour(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A label that draws its lines at a fixed pitch, tighter than the font's own line spacing when
// its box is too low for that: a design measured for a font of tighter lines than most fonts
// with Japanese glyphs have. Only the width of each line must fit.
class FixedPitchLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Fills a widget's background with one colour: a button's face, a window's or a label's ground.
void setBackColour(QWidget* widget, QColor colour);

// Names and places a label; a back colour when one is given.
QLabel* placeLabel(QLabel* label, const QString& name, QRect geometry, QColor backColour = {});
// A label with its object name, text and place; a back colour when one is given.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                  QColor backColour = {});
// A push button that is never the window's default button.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        QRect geometry);

// The window designs were measured for a small system font of about 12 pixels. Gives the window
// `base` at the largest size up to that (and down to 8 pixels) at which every label's and
// button's text fits its designed box, so no text is cut off with a taller Japanese font or a
// longer translation.
void fitFontToDesign(QWidget* window, QFont base);

}  // namespace pp
