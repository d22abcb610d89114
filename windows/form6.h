#pragma once

#include "form.h"

class QLabel;
class QPushButton;

namespace pp {

// The favourites window: registers the cells of the cell table in "my_anime" and reads them
// back, so a set of cells outlives the run.
class Form6 : public Form {
    Q_OBJECT

public:
    explicit Form6(AppContext& context);

    void formLoad() override;

    void Command1_Click();  // 「登録する」
    void Command2_Click();  // 「やめる」
    void Command3_Click();  // 「読み出し」

private:
    void LoadMyAnime();

    QPushButton* command1_;
    QPushButton* command2_;
    QLabel* label1_;
    QPushButton* command3_;
    QLabel* label2_;
};

}  // namespace pp
