// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QLabel>
#include <QStaticText>

namespace pp {

// A label that shows a number and repaints cheaply: the frame counter gets a new text on every
// playback tick, and QLabel lays the text out and shapes it anew on every paint. This one keeps
// the laid-out text of every number it has shown and draws it where QLabel would, so it looks
// the same; its text is set and read as any QLabel's.
class NumberLabel : public QLabel {
public:
    NumberLabel(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QStaticText& laidOut(const QString& text);

    QHash<QString, QStaticText> texts_;
};

}  // namespace pp
