// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/numberlabel.h"

#include <QTest>

using namespace pp;

namespace {

// Both labels dressed the way the main window dresses its number labels.
void dress(QLabel& label) {
    label.setGeometry(0, 0, 25, 17);
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    palette.setColor(QPalette::WindowText, Qt::black);
    label.setPalette(palette);
}

}  // namespace

class TestNumberLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void looksLikeQLabel_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("width");
        QTest::newRow("one digit") << QStringList{QStringLiteral("7")} << 25;
        QTest::newRow("counting") << QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                                 QStringLiteral("10"), QStringLiteral("1")}
                                  << 25;
        QTest::newRow("three digits")
            << QStringList{QStringLiteral("499"), QStringLiteral("500"), QStringLiteral("503")}
            << 25;
        QTest::newRow("wider than the label") << QStringList{QStringLiteral("123456789")} << 25;
        QTest::newRow("odd width") << QStringList{QStringLiteral("42")} << 31;
    }

    // Whatever it has shown before, it shows each text pixel for pixel as QLabel does, and its
    // text reads back as set.
    void looksLikeQLabel() {
        QFETCH(QStringList, texts);
        QFETCH(int, width);
        QLabel plain(QStringLiteral("0"));
        NumberLabel number(QStringLiteral("0"), nullptr);
        dress(plain);
        dress(number);
        plain.resize(width, 17);
        number.resize(width, 17);
        for (const QString& text : texts) {
            plain.setText(text);
            number.setText(text);
            QCOMPARE(number.text(), text);
            QCOMPARE(number.grab().toImage(), plain.grab().toImage());
        }
    }

    void newFontIsUsed() {
        QLabel plain(QStringLiteral("0"));
        NumberLabel number(QStringLiteral("0"), nullptr);
        dress(plain);
        dress(number);
        number.setText(QStringLiteral("88"));
        number.grab();
        QFont big = number.font();
        big.setPointSize(big.pointSize() + 3);
        plain.setFont(big);
        number.setFont(big);
        plain.setText(QStringLiteral("88"));
        QCOMPARE(number.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(TestNumberLabel)
#include "test_numberlabel.moc"
