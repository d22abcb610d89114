// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A switch of the interface's language with every window open: from the choice to every
// window's texts replaced and every window painted again, alternately to English and back to
// Japanese.
// Usage: bench_language [switches]
#include "bench/benchsupport.h"
#include "platform/qt/qtplatform.h"
#include "transactions/languages.h"
#include "windows/application.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QApplication>

#include <algorithm>

namespace {

// Every window shown, as a user could have them all open at once.
void showEveryWindow(pp::ParaparaApp& parapara) {
    pp::SecondaryWindows& windows = parapara.windows();
    windows.cellPicker.show();
    windows.cellCountDialog.show();
    windows.howTo.show();
    windows.sampleDialog.show();
    windows.favourites.show();
    windows.packageExport.show();
    windows.packageLoad.show();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parapara"));
    QApplication::setQuitOnLastWindowClosed(false);
    const int switches = argc > 1 ? std::max(2, QString::fromLocal8Bit(argv[1]).toInt()) : 20;

    pp::QtPlatform platform;
    pp::ParaparaApp parapara(platform);
    parapara.start();
    showEveryWindow(parapara);
    QApplication::processEvents();

    std::vector<double> times;
    for (int i = 0; i < switches; ++i) {
        const auto choice = i % 2 == 0 ? pp::LanguageChoice::English : pp::LanguageChoice::Japanese;
        const std::int64_t began = pp::bench::nowNs();
        parapara.languages().setChoice(choice);
        // Qt posts the change to each window; then each repaints in its new texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QApplication::processEvents();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) {
                window->repaint();
            }
        }
        times.push_back(double(pp::bench::nowNs() - began) / 1e6);
    }
    std::sort(times.begin(), times.end());
    pp::bench::printResult("language_switch_median_ms", times[times.size() / 2]);
    pp::bench::printResult("language_switch_max_ms", times.back());
    return 0;
}
