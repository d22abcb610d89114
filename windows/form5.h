#pragma once

#include "form.h"

#include <QImage>
#include <QList>

#include <array>

class QRadioButton;

namespace pp {

// The sample dialog: loads one of the two built-in animations into the frame slots. The choice
// (sampleNo) is a window variable and outlives the window's controls.
class Form5 : public Form {
    Q_OBJECT

public:
    explicit Form5(AppContext& context);

    // The picture files of each sample, slot by slot.
    static QStringList sample1Files();
    static QStringList sample2Files();

    void Option_Click(int index);
    void Command1_Click();
    void Command2_Click();

private:
    // Decodes every picture before anything is written, so a missing one changes nothing.
    QList<QImage> loadPictures(const QStringList& files) const;
    void loadSample1();
    void loadSample2();

    std::array<QRadioButton*, 3> option_{};
};

}  // namespace pp
