#include "form2.h"

#include "twips.h"

#include <QLabel>

namespace pp {

Form2::Form2(AppContext& context)
    : Form(context, QStringLiteral("Form2"), QStringLiteral("アニメセルのロード"),
           twipsSize(5160, 4635)),
      label2_(new QLabel(QStringLiteral("1"), this)) {
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(twipsRect(2640, 3240, 495, 255));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void Form2::setCounter(int number) {
    label2_->setText(QString::number(number));
}

int Form2::counter() const {
    return label2_->text().toInt();
}

}  // namespace pp
