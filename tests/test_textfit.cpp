// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testenv.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace pp;

// Every text of every secondary window is shown whole in its designed box with the installed
// fonts: nothing is cut off at the right or the bottom.
class TestTextFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
};

void TestTextFit::textsFitTheirBoxes_data() {
    QTest::addColumn<int>("form");
    // The how-to window draws its steps at a fixed pitch and has a test of its own.
    for (int i : {2, 3, 5, 6, 7, 8}) {
        QTest::newRow(qPrintable(QStringLiteral("Form%1").arg(i))) << i;
    }
}

void TestTextFit::textsFitTheirBoxes() {
    QFETCH(int, form);
    test::AppFixture f;
    SecondaryWindows& windows = f.app->windows();
    QWidget* window = nullptr;
    switch (form) {
        case 2:
            window = &windows.cellPicker.get();
            break;
        case 3:
            window = &windows.cellCountDialog.get();
            break;
        case 4:
            window = &windows.howTo.get();
            break;
        case 5:
            window = &windows.sampleDialog.get();
            break;
        case 6:
            window = &windows.favourites.get();
            break;
        case 7:
            window = &windows.packageExport.get();
            break;
        default:
            window = &windows.packageLoad.get();
            break;
    }
    window->show();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->metaObject() != &QLabel::staticMetaObject) {
            continue;  // labels that draw their own text are checked by their window's test
        }
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height() + 1,
                 qPrintable(QStringLiteral("%1 needs %2x%3, has %4x%5")
                                .arg(label->objectName())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->width())
                                .arg(label->height())));
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(textWidth < button->width(),
                 qPrintable(QStringLiteral("%1: text %2 wide, button %3")
                                .arg(button->objectName())
                                .arg(textWidth)
                                .arg(button->width())));
    }
}

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
