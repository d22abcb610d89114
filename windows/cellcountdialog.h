// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

#include <array>

class QLabel;
class QPushButton;

namespace pp {

class Platform;

// Refuses a count outside kMinCellCount..kMaxCellCount with the count dialog's own message, for
// the dialog and for every edit that would leave the animation such a count.
bool refuseCellCount(Platform& platform, int count);

// The cell count dialog: any count from 2 to 500, set with the six step buttons and applied
// with 「決定」. The number being chosen lives in the number label's text; the window has no
// variables.
class CellCountDialog : public SecondaryWindow {
    Q_OBJECT

public:
    explicit CellCountDialog(AppContext& context);

    // Sample 2 writes the number shown.
    void setNumber(int number);

protected:
    void retranslate() override;

private:
    int number() const;
    void applyCount();
    void dismiss();
    // Adds a step button's amount to the number.
    void stepBy(int amount);

    QLabel* numberLabel_;
    QLabel* question_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    QPushButton* dismissButton_ = nullptr;
};

}  // namespace pp
