// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

#include <QStringList>

class QLabel;
class QPushButton;

namespace pp {

// The how-to window: a few fixed sentences on making an animation, and a button that starts a
// paint program to draw the cells in.
class HowToWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit HowToWindow(AppContext& context);

    // The paint programs looked for on the PATH after the desktop's own, in order.
    static QStringList paintPrograms();
    // The paint programs installed, best first, as launchProgram takes them: those the desktop
    // offers for PNG pictures whose entries say they paint, in its order of preference, then
    // those of paintPrograms found.
    static QStringList installedPaintPrograms(const Platform& platform);

    // Opens at 1800, 1800 twips rather than centred.
    void initialise() override;

protected:
    void retranslate() override;

private:
    void dismiss();
    void startPaintProgram();

    QLabel* firstWords_ = nullptr;
    QPushButton* paintButton_ = nullptr;
    QLabel* drawWords_ = nullptr;
    QLabel* steps_ = nullptr;
    QPushButton* dismissButton_ = nullptr;
    QLabel* fileTypes_ = nullptr;
};

}  // namespace pp
