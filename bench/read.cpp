// Reading 500 cells: wall time and the peak memory of the whole process, one way per process.
// Usage: bench_read <floor|product|favourites> <folder> <suffix> <key>
//   floor       QImageReader straight to the slot size on every core, pictures kept
//   product     the program's picture loader on every core, as the windows call it
//   favourites  the favourites list of those files read by 「読み出し」, as a user does; the
//               time runs from the click to the last change of the animation state
#include "benchprogram.h"
#include "benchsupport.h"
#include "form1.h"
#include "windowdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <cstdio>

namespace {

QList<QImage> decodeFloor(const QStringList& files, QSize slot) {
    return QtConcurrent::blockingMapped(files, [slot](const QString& path) {
        QImageReader reader(path);
        reader.setScaledSize(slot);
        return reader.read();
    });
}

// Reads the files as a favourites list through the favourites window; returns the time from
// the click to the last change of the animation state in ns, or -1 when the window is missing.
std::int64_t readFavourites(pp::bench::BenchProgram& program, const QStringList& files) {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QByteArray list;
    for (const QString& file : files) {
        list += '"' + QDir::toNativeSeparators(file).toLocal8Bit() + "\"\r\n";
    }
    QFile listFile(QStringLiteral("my_anime"));
    if (!listFile.open(QIODevice::WriteOnly) || listFile.write(list) != list.size()) {
        std::fprintf(stderr, "bench_read: cannot write the favourites list\n");
        std::exit(1);
    }
    listFile.close();

    QWidget* form6 = pp::bench::openWindow(program.app().mainWindow(), QStringLiteral("m31"),
                                           QStringLiteral("Form6"));
    auto* read = form6 ? form6->findChild<QPushButton*>(QStringLiteral("Command3")) : nullptr;
    if (!read) {
        return -1;
    }
    std::int64_t lastChange = 0;
    QObject::connect(&program.state(), &pp::AnimationState::changed, &program.state(),
                     [&lastChange] { lastChange = pp::bench::nowNs(); });
    pp::bench::MessageCatcher messages;
    const std::int64_t clicked = pp::bench::nowNs();
    read->click();
    if (messages.firstText != QStringLiteral("読み出しました") ||
        program.state().cellCount() != files.size()) {
        std::fprintf(stderr, "bench_read: the favourites read failed: %s\n",
                     qPrintable(messages.firstText));
        std::exit(1);
    }
    pp::bench::printResult("read_favourites_to_message_ms",
                           double(messages.firstShownNs - clicked) / 1e6);
    return lastChange - clicked;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: bench_read floor|product|favourites folder suffix key\n");
        return 2;
    }
    const QString mode = args[1];
    const QStringList files = pp::bench::filesIn(args[2], args[3]);
    const QByteArray key = args[4].toUtf8();
    if (files.isEmpty()) {
        std::fprintf(stderr, "bench_read: no %s files in %s\n", qPrintable(args[3]),
                     qPrintable(args[2]));
        return 1;
    }

    pp::bench::BenchProgram program;
    program.show();

    QList<QImage> kept;
    const std::int64_t before = pp::bench::nowNs();
    if (mode == QLatin1String("floor")) {
        kept = decodeFloor(files, program.state().pictureTarget().devicePixels);
        for (const QImage& image : kept) {
            if (image.isNull()) {
                std::fprintf(stderr, "bench_read: a picture did not decode\n");
                return 1;
            }
        }
    } else if (mode == QLatin1String("favourites")) {
        const std::int64_t took = readFavourites(program, files);
        if (took < 0) {
            std::printf("SKIP %s: no favourites window\n", key.constData());
            return 0;
        }
        pp::bench::printResult((key + "_ms").constData(), double(took) / 1e6);
        pp::bench::printResult((key + "_peak_rss_mb").constData(), pp::bench::peakRssMb());
        return 0;
    } else {
        program.loadCells(files);
    }
    const std::int64_t after = pp::bench::nowNs();
    pp::bench::printResult((key + "_ms").constData(), double(after - before) / 1e6);
    pp::bench::printResult((key + "_peak_rss_mb").constData(), pp::bench::peakRssMb());
    return 0;
}
