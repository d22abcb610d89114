// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/viewmodes.h"

#include "platform/platform.h"

namespace pp {

namespace {

// Where the view's choices are kept between runs.
namespace preferences {
const QString cellStrip = QStringLiteral("view/cellStrip");
const QString zoom = QStringLiteral("view/zoom");
const QString fitSize = QStringLiteral("view/fitSize");
const QString fullScreen = QStringLiteral("view/fullScreen");
const QString keepAspect = QStringLiteral("view/keepAspect");
const QString lightTable = QStringLiteral("view/lightTable");
}  // namespace preferences

}  // namespace

ViewModes::ViewModes(Platform& platform, int stripHeight, QObject* parent)
    : QObject(parent), platform_(platform), stripHeight_(stripHeight) {}

template <class T>
void ViewModes::change(T& choice, T value, const QString& key, void (ViewModes::*signal)(T)) {
    // An unchanged value writes no preference and emits nothing.
    if (choice == value) {
        return;
    }
    choice = value;
    // While loading, the value just read is not written back; the signal still goes out so the
    // window takes it up.
    if (!loading_) {
        platform_.setPreference(key, value);
    }
    Q_EMIT(this->*signal)(value);
}

void ViewModes::load() {
    loading_ = true;
    int zoom = platform_.preference(preferences::zoom, 1).toInt();
    // A stored zoom outside kZoomFit to 3 falls back to 1, e.g. a stored 7.
    if (zoom < kZoomFit || zoom > 3) {
        zoom = 1;
    }
    // In this order: a fitted window takes its remembered size before a full screen is entered.
    change(stripShown_, platform_.preference(preferences::cellStrip, false).toBool(),
           preferences::cellStrip, &ViewModes::stripShownChanged);
    change(keepAspect_, platform_.preference(preferences::keepAspect, false).toBool(),
           preferences::keepAspect, &ViewModes::keepAspectChanged);
    change(lightTable_, platform_.preference(preferences::lightTable, false).toBool(),
           preferences::lightTable, &ViewModes::lightTableChanged);
    change(zoom_, zoom, preferences::zoom, &ViewModes::zoomChanged);
    change(fullScreen_, platform_.preference(preferences::fullScreen, false).toBool(),
           preferences::fullScreen, &ViewModes::fullScreenChanged);
    loading_ = false;
}

void ViewModes::setZoom(int zoom) {
    if (zoom < kZoomFit || zoom > 3) {
        return;
    }
    change(zoom_, zoom, preferences::zoom, &ViewModes::zoomChanged);
}

void ViewModes::setFullScreen(bool on) {
    change(fullScreen_, on, preferences::fullScreen, &ViewModes::fullScreenChanged);
}

void ViewModes::setStripShown(bool shown) {
    change(stripShown_, shown, preferences::cellStrip, &ViewModes::stripShownChanged);
}

void ViewModes::setKeepAspect(bool keep) {
    change(keepAspect_, keep, preferences::keepAspect, &ViewModes::keepAspectChanged);
}

void ViewModes::setLightTable(bool on) {
    change(lightTable_, on, preferences::lightTable, &ViewModes::lightTableChanged);
}

void ViewModes::setDrawingOn(bool on) {
    if (drawingOn_ == on) {
        return;
    }
    drawingOn_ = on;
    // setZoom emits zoomChanged before drawingOnChanged and stores the new zoom as a preference.
    if (on && zoom_ == 1 && !fullScreen_) {
        // The designed area is too small to draw in.
        setZoom(2);
    }
    Q_EMIT drawingOnChanged(on);
}

QSize ViewModes::fitSize() const {
    // A size never stored yet gives an invalid QSize.
    return platform_.preference(preferences::fitSize, QSize()).toSize();
}

void ViewModes::windowResized(QSize size) {
    // Only a fitted, windowed size is remembered, so a full-screen resize does not overwrite it.
    if (zoom_ == kZoomFit && !fullScreen_) {
        platform_.setPreference(preferences::fitSize, size);
    }
}

QSize ViewModes::clientMinimum() const {
    if (fullScreen_) {
        return QSize(0, 0);
    }
    const QSize strip(0, stripVisible() ? stripHeight_ : 0);
    // Each zoom step above 1 adds one designed view: zoom 3 adds twice its width and height, and
    // fitting adds nothing to the minimum.
    const QSize grow = zoom_ == kZoomFit ? QSize(0, 0) : kDesignedView.size() * (zoom_ - 1);
    return kDesignedClient + grow + strip;
}

ViewModes::Placement ViewModes::place(QSize client) const {
    // In full screen the whole client is the picture area, grow is measured from the designed
    // view, and no strip rectangle is given.
    if (fullScreen_) {
        // The picture alone fills the screen.
        return {QRect(QPoint(0, 0), client), client - kDesignedView.size(), QRect()};
    }
    const QSize designed = kDesignedView.size();
    const QSize strip(0, stripVisible() ? stripHeight_ : 0);
    // Fitting gives the view what the client leaves after the design's fixed margins and the
    // strip, never less than the designed view; a client 100 pixels wider than the design gives a
    // view 100 wider.
    const QSize area = zoom_ == kZoomFit
                           ? (client - (kDesignedClient - designed) - strip).expandedTo(designed)
                           : designed * zoom_;
    const QSize grow = area - designed;
    // The strip sits right below the grown design and spans its width; its rectangle keeps
    // stripHeight_ even when the strip is hidden.
    return {QRect(kDesignedView.topLeft(), area), grow,
            QRect(0, kDesignedClient.height() + grow.height(),
                  kDesignedClient.width() + grow.width(), stripHeight_)};
}

bool ViewModes::decodesAtAreaSize(QSize pictureArea, qreal dpr) const {
    const QSize designed = (QSizeF(designedPictureArea()) * dpr).toSize();
    // Compared in device pixels: a 200×150 area at ratio 1.5 is 300×225. Keeping the aspect always
    // decodes at the area's size.
    return keepAspect_ || (QSizeF(pictureArea) * dpr).toSize() != designed;
}

std::chrono::nanoseconds ViewModes::tickLead(bool decodesAtAreaSize) {
    // Only decoding at the area's size gets a lead before the tick; the designed size gets none.
    return decodesAtAreaSize ? std::chrono::nanoseconds(kLargeViewTickLead)
                             : std::chrono::nanoseconds::zero();
}

}  // namespace pp
