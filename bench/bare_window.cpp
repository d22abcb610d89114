// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt Widgets program with what every Japanese desktop window
// pays for (a Japanese menu bar, two buttons and a label), stopped at its first paint.
#include "bench/benchsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ぽてりこアニメーション"));
    QMenuBar* bar = window.menuBar();
    bar->addMenu(QStringLiteral("メニュー"))->addAction(QStringLiteral("終了"));
    bar->addMenu(QStringLiteral("設定"))->addAction(QStringLiteral("ループさせる"));
    bar->addMenu(QStringLiteral("拡張機能"))->addAction(QStringLiteral("コンバート"));

    auto* client = new QWidget(&window);
    client->setFixedSize(296, 222);
    window.setCentralWidget(client);
    auto* start = new QPushButton(QStringLiteral("開始"), client);
    start->setGeometry(40, 184, 73, 33);
    auto* stop = new QPushButton(QStringLiteral("ストップ！"), client);
    stop->setGeometry(136, 184, 73, 33);
    auto* label = new QLabel(QStringLiteral("0"), client);
    label->setGeometry(224, 184, 25, 17);

    pp::bench::exitOnFirstPaint(&window, "first_paint_ns");
    window.show();
    return app.exec();
}
