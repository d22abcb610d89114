#pragma once

#include "form.h"

class QListWidget;
class QPushButton;

namespace pp {

// The package load window: lists the package list files of the current directory and reads the
// chosen package into the frame slots, with its rate and count, ready to play.
class Form8 : public Form {
    Q_OBJECT

public:
    explicit Form8(AppContext& context);

    void formLoad() override;

    void Command1_Click();  // 「読み出し」

private:
    void LoadPackage(const QString& listFile);

    QPushButton* command1_;
    QListWidget* file1_;
};

}  // namespace pp
