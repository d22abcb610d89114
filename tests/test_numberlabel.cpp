// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The number label keeps the pixels of each text it has shown and copies them on later paints;
// whatever it has shown before, in whatever state, it must show what QLabel shows. Run also
// with QT_SCALE_FACTOR=2 (whole device pixels: the kept pixels are used) and 1.5 (they are not).
#include "windows/numberlabel.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cmath>
#include <functional>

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

// Whether this screen's pixel ratio lets the label copy kept pixels.
bool wholeRatio(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    return ratio == std::round(ratio);
}

// A change made to both labels between two texts.
using Change = std::function<void(QLabel&)>;

}  // namespace

Q_DECLARE_METATYPE(Change)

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
        QTest::newRow("negative") << QStringList{QStringLiteral("-3")} << 25;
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
        // The pixels compared were the kept ones wherever they can be.
        QCOMPARE(number.keptTexts() > 0, wholeRatio(number));
    }

    // Each number shown, then shown again from what was kept, then after a change of state
    // that makes every kept picture stale: always what QLabel shows for the same.
    void showsNoStalePixels_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("nothing") << Change([](QLabel&) {});
        QTest::newRow("bigger font") << Change([](QLabel& label) {
            QFont big = label.font();
            big.setPointSize(big.pointSize() + 3);
            label.setFont(big);
        });
        QTest::newRow("colours") << Change([](QLabel& label) {
            QPalette palette = label.palette();
            palette.setColor(QPalette::Window, QColor(0x20, 0x30, 0x40));
            palette.setColor(QPalette::WindowText, QColor(0xFF, 0xE0, 0x10));
            label.setPalette(palette);
        });
        QTest::newRow("disabled") << Change([](QLabel& label) { label.setEnabled(false); });
        QTest::newRow("wider") << Change([](QLabel& label) { label.resize(40, 17); });
        QTest::newRow("frame") << Change([](QLabel& label) {
            label.setFrameStyle(QFrame::Box | QFrame::Plain);
            label.setLineWidth(2);
        });
        QTest::newRow("left and top")
            << Change([](QLabel& label) { label.setAlignment(Qt::AlignLeft | Qt::AlignTop); });
        QTest::newRow("margin") << Change([](QLabel& label) { label.setMargin(3); });
        QTest::newRow("no background")
            << Change([](QLabel& label) { label.setAutoFillBackground(false); });
    }

    void showsNoStalePixels() {
        QFETCH(Change, change);
        QLabel plain(QStringLiteral("0"));
        NumberLabel number(QStringLiteral("0"), nullptr, 20);
        dress(plain);
        dress(number);
        const QList<int> numbers{0, 1, 2, 9, 10, 11, 19, 20, 123};
        auto compareAll = [&] {
            for (int n : numbers) {
                plain.setText(QString::number(n));
                number.showNumber(n);
                QCOMPARE(number.text(), QString::number(n));
                QCOMPARE(number.grab().toImage(), plain.grab().toImage());
            }
        };
        compareAll();
        QCOMPARE(number.keptTexts() > 0, wholeRatio(number));
        // The prepared numbers painted ahead of time, in the event loop, shown again.
        if (wholeRatio(number)) {
            QTRY_VERIFY(number.keptTexts() >= 20);
        }
        compareAll();
        change(plain);
        change(number);
        compareAll();
    }

    // In a window, where the label paints into the window's backing store among others, the
    // screen shows the same pixels for both.
    void onScreenLikeQLabel() {
        QWidget window;
        window.resize(80, 30);
        QLabel plain(QStringLiteral("0"), &window);
        NumberLabel number(QStringLiteral("0"), &window, 600);
        dress(plain);
        dress(number);
        // Places on whole device pixels at either pixel ratio tried.
        plain.move(4, 6);
        number.move(44, 6);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Shown, or changed once, it paints nothing ahead of time (the picker's click to
        // preview, for one, does not pay for it); stepped twice in a row, it paints the
        // prepared numbers ahead of time, where it can copy pixels.
        number.showNumber(1);
        QTest::qWait(50);
        QCOMPARE(number.keptTexts(), wholeRatio(number) ? 2 : 0);  // "0" and "1"
        number.showNumber(2);
        QTRY_COMPARE(number.keptTexts(), wholeRatio(number) ? 600 : 0);
        for (int n : {1, 2, 1, 499, 500, 7}) {
            plain.setText(QString::number(n));
            number.showNumber(n);
            window.repaint();
            const QImage screen = window.screen()
                                      ->grabWindow(window.winId())
                                      .toImage()
                                      .convertToFormat(QImage::Format_RGB32);
            const qreal ratio = window.devicePixelRatioF();
            if (screen.width() != qRound(window.width() * ratio)) {
                QSKIP("this platform's screen grab is not in device pixels");
            }
            const QSize side = (QSizeF(number.size()) * ratio).toSize();
            const QImage left = screen.copy(QRect((QPointF(4, 6) * ratio).toPoint(), side));
            const QImage right = screen.copy(QRect((QPointF(44, 6) * ratio).toPoint(), side));
            QCOMPARE(right, left);
        }
        QCOMPARE(number.keptTexts() > 0, wholeRatio(number));
    }
};

QTEST_MAIN(TestNumberLabel)
#include "test_numberlabel.moc"
