// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QLabel>
#include <QRegion>
#include <QStaticText>

#include <vector>

namespace pp {

// A label that shows a number and repaints cheaply: the frame counter gets a new text on every
// playback tick, and QLabel lays the text out and shapes it anew on every paint. This one keeps
// the laid-out text of every number it has shown and draws it where QLabel would, so it looks
// the same; its text is set and read as any QLabel's.
class NumberLabel : public QLabel {
public:
    // The texts of the numbers 0 to `preparedNumbers` - 1 are made at once.
    NumberLabel(const QString& text, QWidget* parent, int preparedNumbers = 0);

    // Shows a number. The frame counter shows a new one on every playback tick: a prepared
    // number's text is only shared with the label, and the repaint is asked for with a region
    // made once, which the label then finds already pending and builds none of its own.
    void showNumber(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& laidOut(const QString& text);

    QHash<QString, QStaticText> texts_;
    std::vector<QString> numberTexts_;
    QRegion whole_;
};

}  // namespace pp
