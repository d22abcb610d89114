// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pp {

// The convert window: makes a package of the current cells, a folder with copies of their
// pictures and a list file beside it, for another user to load.
class PackageExportWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit PackageExportWindow(AppContext& context);

    void initialise() override;

protected:
    void retranslate() override;

private:
    // 「コンバート開始」
    void exportPackage();
    void showAlreadyMade();

    QLabel* explanation_ = nullptr;
    QLabel* nameCaption_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* startButton_ = nullptr;
};

}  // namespace pp
