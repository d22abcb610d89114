// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/twips.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <chrono>

namespace pp {

class Platform;

// The choices of 「表示」 (the size of the picture area, full screen, the cell strip, the drawings'
// proportions, the light table), kept between runs, whether drawing is on (for this run only),
// and the geometry each asks of the main window. Each is kept here alone: the window, its views
// and the tool bar follow the signals. It owns no widget: the main window asks it where things go
// and applies the answer, so the rules can be checked without a window.
class ViewModes : public QObject {
    Q_OBJECT

public:
    // The zoom of 「ウィンドウに合わせる」 among 1, 2 and 3.
    static constexpr int kZoomFit = 0;
    // The main window's client as designed, and the picture area in it, border included.
    static constexpr QSize kDesignedClient = twipsSize(4440, 3330);
    static constexpr QRect kDesignedView = twipsRect(240, 120, 3975, 2535);
    // The picture area as designed, inside its single-line border: the size every frame's small
    // picture is kept at.
    static constexpr QSize designedPictureArea() { return kDesignedView.size() - QSize(2, 2); }
    // In the larger views a frame decoded on another core is painted each tick, and the thread
    // that ticks sleeps between ticks beside a core busy decoding; waking it can take a few
    // milliseconds there. The timer wakes the thread 2 ms early instead, and the thread sleeps
    // the rest with the system's high-resolution sleep: one more wake-up a tick, only in these
    // views.
    static constexpr std::chrono::milliseconds kLargeViewTickLead{2};

    // `stripHeight`: how much taller the client grows with the cell strip shown.
    ViewModes(Platform& platform, int stripHeight, QObject* parent);

    // Takes the choices of the last run; each one that differs from a first start's is signalled
    // as any change, and nothing is written back.
    void load();

    int zoom() const { return zoom_; }
    bool fullScreen() const { return fullScreen_; }
    bool stripShown() const { return stripShown_; }
    bool keepAspect() const { return keepAspect_; }
    bool lightTable() const { return lightTable_; }
    bool drawingOn() const { return drawingOn_; }
    // The drawing tool bar shows while drawing is on, but not on a full screen.
    bool toolBarShown() const { return drawingOn_ && !fullScreen_; }

    // The user's choices: each one that changes something is remembered for the next run and
    // signalled.
    void setZoom(int zoom);
    void setFullScreen(bool on);
    void setStripShown(bool shown);
    void setKeepAspect(bool keep);
    void setLightTable(bool on);
    // Drawing on at the designed size also doubles the picture area, too small to draw in. Not
    // remembered: each run starts with playing.
    void setDrawingOn(bool on);

    // The window's size when it was last fitted by the user; invalid when never.
    QSize fitSize() const;
    // The main window was resized to `size`: remembered when it is being fitted by the user.
    void windowResized(QSize size);

    // The strip is hidden on a full screen whatever the choice.
    bool stripVisible() const { return stripShown_ && !fullScreen_; }
    // Whether the user (or the screen) sizes the client; else its size is fixed.
    bool clientResizable() const { return fullScreen_ || zoom_ == kZoomFit; }
    // The client's smallest size; its fixed size when it is not resizable.
    QSize clientMinimum() const;

    // Where the parts of a client of a given size go.
    struct Placement {
        QRect view;   // the picture area, border included
        QSize grow;   // how much larger than designed it is
        QRect strip;  // the cell strip, when shown
        // Where a control designed at `designed` under the picture area goes: it keeps its
        // distance from the area's left edge, or from its right edge when `followsRight`.
        QPoint control(QPoint designed, bool followsRight) const {
            return designed + QPoint(followsRight ? grow.width() : 0, grow.height());
        }
    };
    Placement place(QSize client) const;

    // Whether the frames are decoded again at a picture area's size (in device pixels at
    // `dpr`): whenever it differs from the designed one or the proportions are kept.
    bool decodesAtAreaSize(QSize pictureArea, qreal dpr) const;
    // How long before each tick playback is woken to sleep out the rest, for a view that does
    // or does not decode at its size.
    static std::chrono::nanoseconds tickLead(bool decodesAtAreaSize);

Q_SIGNALS:
    void zoomChanged(int zoom);
    void fullScreenChanged(bool on);
    void stripShownChanged(bool shown);
    void keepAspectChanged(bool keep);
    void lightTableChanged(bool on);
    void drawingOnChanged(bool on);

private:
    // Sets a choice, signals a real change and, unless loading, remembers it.
    template <class T>
    void change(T& choice, T value, const QString& key, void (ViewModes::*signal)(T));

    Platform& platform_;
    int stripHeight_;
    int zoom_ = 1;
    bool fullScreen_ = false;
    bool stripShown_ = false;
    bool keepAspect_ = false;
    bool lightTable_ = false;
    bool drawingOn_ = false;
    bool loading_ = false;
};

}  // namespace pp
