// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The cell picker's preview: from the click on a file in the file list to the preview painted
// with it, against decoding the same file straight to the same size (the floor), taken in
// turns in this process. Under callgrind the instructions of each are counted too
// (preview_instructions, preview_floor_instructions, preview_loader_instructions per click).
// Usage: bench_preview <folder of JPEGs> [clicks]
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "bench/instructioncount.h"
#include "bench/windowdriver.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QListWidget>
#include <QTest>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = pp::bench::requireArguments(2, "bench_preview folder [clicks]");
    const int clicks = args.value(2, QStringLiteral("10")).toInt();
    // The picker opens at the current directory.
    QDir::setCurrent(args[1]);

    pp::bench::BenchProgram program;
    program.show();
    QWidget* form2 = pp::bench::openWindow(program.app().mainWindow(), QStringLiteral("m1st"),
                                           QStringLiteral("Form2"));
    auto* files = form2 ? form2->findChild<QListWidget*>(QStringLiteral("File1")) : nullptr;
    QWidget* preview = form2 ? form2->findChild<QWidget*>(QStringLiteral("Image1")) : nullptr;
    if (!files || !preview) {
        std::printf("SKIP preview: no cell picker\n");
        return 0;
    }
    if (!QTest::qWaitForWindowExposed(form2)) {
        std::fprintf(stderr, "bench_preview: the cell picker was never shown\n");
        return 1;
    }
    pp::bench::PaintCounter watcher;
    preview->installEventFilter(&watcher);
    const QSize slot = program.state().pictureTarget().devicePixels;

    for (int i = 0; i < clicks && i < files->count(); ++i) {
        QListWidgetItem* item = files->item(i);
        files->scrollToItem(item);
        QCoreApplication::processEvents();
        const QPoint where = files->visualItemRect(item).center();

        const auto previewOnce = [&] {
            watcher.paints = 0;
            const std::int64_t clicked = pp::bench::nowNs();
            pp::bench::beginInstructionCount();
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, where);
            while (watcher.paints == 0) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            }
            pp::bench::endInstructionCount("preview_instructions", 1);
            const std::int64_t shown = pp::bench::nowNs();
            pp::bench::printResult("preview_ms", double(shown - clicked) / 1e6);
        };
        const auto floorOnce = [&] {
            const std::int64_t before = pp::bench::nowNs();
            pp::bench::beginInstructionCount();
            QImageReader reader(QDir(args[1]).filePath(item->text()));
            reader.setScaledSize(slot);
            const QImage floor = reader.read();
            pp::bench::endInstructionCount("preview_floor_instructions", 1);
            const std::int64_t after = pp::bench::nowNs();
            if (floor.isNull()) {
                std::fprintf(stderr, "bench_preview: %s did not decode\n",
                             qPrintable(item->text()));
                std::exit(1);
            }
            pp::bench::printResult("preview_floor_ms", double(after - before) / 1e6);
        };
        // In turns, so that neither always finds the file's bytes warm from the other.
        if (i % 2 == 0) {
            previewOnce();
            floorOnce();
        } else {
            floorOnce();
            previewOnce();
        }

        // The program's own decoder on the same file, to tell decoding from the rest.
        const std::int64_t loadBefore = pp::bench::nowNs();
        pp::bench::beginInstructionCount();
        const pp::Result<QImage> loaded = program.platform().loadPicture(
            QDir(args[1]).filePath(item->text()), program.state().pictureTarget());
        pp::bench::endInstructionCount("preview_loader_instructions", 1);
        const std::int64_t loadAfter = pp::bench::nowNs();
        if (!loaded.ok()) {
            return 1;
        }
        pp::bench::printResult("preview_loader_ms", double(loadAfter - loadBefore) / 1e6);
    }
    return 0;
}
