#pragma once

#include "form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pp {

// The convert window: makes a package of the current cells, a folder with copies of their
// pictures and a list file beside it, for another user to load.
class Form7 : public Form {
    Q_OBJECT

public:
    explicit Form7(AppContext& context);

    void formLoad() override;

    // 「コンバート開始」
    void Command1_Click();

private:
    // Shows why the typed name cannot become a package and returns true, or returns false.
    bool refuseName(const QString& name);
    void showAlreadyMade();
    // Copies the pictures into the new folder and writes the list file; on a failure removes the
    // folder again and throws.
    void fillPackage(const QString& folder, const QString& listFile, const QByteArray& list);

    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

}  // namespace pp
