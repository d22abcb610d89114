// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

class QListWidget;
class QPushButton;

namespace pp {

// The package load window: lists the package list files of the current directory and reads the
// chosen package into the frame slots, with its rate and count, ready to play.
class PackageLoadWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit PackageLoadWindow(AppContext& context);

    void initialise() override;

protected:
    void retranslate() override;

private:
    void loadChosenPackage();  // 「読み出し」

    QPushButton* loadButton_;
    QListWidget* packageList_;
};

}  // namespace pp
