// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

class QLabel;
class QPushButton;

namespace pp {

// The favourites window: registers the cells of the cell table in "my_anime" and reads them
// back, so a set of cells outlives the run.
class FavouritesWindow : public SecondaryWindow {
    Q_OBJECT

public:
    explicit FavouritesWindow(AppContext& context);

    void initialise() override;

protected:
    void retranslate() override;

private:
    void registerCells();   // 「登録する」
    void dismiss();         // 「やめる」
    void readFavourites();  // 「読み出し」

    QPushButton* registerButton_;
    QPushButton* dismissButton_;
    QLabel* explanation_;
    QPushButton* readButton_;
    QLabel* warning_;
};

}  // namespace pp
