// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegion>
#include <QWidget>

namespace pp {

class AnimationState;

// The picture area: all the frame slots in one view. It draws the visible slots in slot order,
// a later slot over an earlier one, each stretched to the area inside the single-line border.
class FrameView : public QWidget {
    Q_OBJECT

public:
    FrameView(const AnimationState& state, QWidget* parent);

    // The size a picture is kept at, in logical pixels: the area inside the border.
    QSize pictureArea() const;
    // Asks for a repaint of the pictures; called on every playback tick, so it makes no
    // region of its own.
    void showNewFrame();
    // Repaints when one of the frames first..last that changed is on screen.
    void showFrames(int first, int last);

Q_SIGNALS:
    // The mouse wheel turned over the picture area: a frame on (1) or back (-1) per notch.
    void wheelSteps(int frames);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Whether the scale factor maps the view's logical pixels onto whole device pixels.
    bool wholePixels() const;

    const AnimationState& state_;
    QRegion whole_;
    QRegion inner_;
    int wheelDelta_ = 0;
};

}  // namespace pp
