// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/secondarywindow.h"

#include <QImage>
#include <QList>

#include <array>

class QPushButton;
class QRadioButton;

namespace pp {

// The sample dialog: loads one of the two built-in animations into the frame slots. The choice
// (chosenSample) is a window variable and outlives the window's controls.
class SampleDialog : public SecondaryWindow {
    Q_OBJECT

public:
    explicit SampleDialog(AppContext& context);

protected:
    void retranslate() override;

private:
    void chooseSample(int index);
    void loadChosenSample();
    void dismiss();

    std::array<QRadioButton*, 3> options_{};
    QPushButton* loadButton_ = nullptr;
    QPushButton* dismissButton_ = nullptr;
};

}  // namespace pp
