// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/secondarywindow.h"

#include "windows/appicon.h"
#include "windows/dialogcontrols.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace pp {

SecondaryWindow::SecondaryWindow(AppContext& context, const QString& name, QSize clientSize)
    : context_(context) {
    setObjectName(name);
    setWindowIcon(appIcon());
    // CustomizeWindowHint drops the default decorations, so only the title, system menu and close
    // box are shown, with no minimise or maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    resize(clientSize);
}

void SecondaryWindow::initialise() {
    centreOnScreen();
}

void SecondaryWindow::centreOnScreen() {
    // A null primary screen leaves the window where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

void SecondaryWindow::fitTextsToDesign() {
    // Captured once, so every later fitting starts from the original font rather than one already
    // resized.
    if (!designFont_) {
        designFont_ = font();
    }
    fitFontToDesign(this, *designFont_);
}

void SecondaryWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // Texts of another length may need another size; back in the first language the
        // window is exactly as it was.
        if (designFont_) {
            fitTextsToDesign();
        }
    }
    QWidget::changeEvent(event);
}

void SecondaryWindow::showWindow() {
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    context_.guard.run([this] { resetOnClose(); });
    event->accept();
    // Emitted last: the holder answers it by releasing the window and deleting it later, so the
    // reset runs while the holder still owns it.
    Q_EMIT closedByUser();
}

}  // namespace pp
