// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on a 1920 x 1080 drawing shown at 「ウィンドウに合わせる」 in a window the size of a
// full-HD screen, in the real program, against a bare Qt widget that paints the same line on
// the same image (the floor):
// - from a pointer move to its pixels painted, the 99th percentile, both;
// - the longest stall of the event loop during 50 strokes, with saving and with saves held
//   (the median of nine bursts of each, in turns);
// - the time from a stroke's end until its file is written;
// - the memory 100 strokes keep in the history;
// - a fill of the whole drawing.
// Usage: bench_drawing
#include "bench/benchprogram.h"
#include "bench/benchsupport.h"
#include "drawing/fill.h"
#include "drawing/strokewidth.h"
#include "transactions/drawingsession.h"
#include "transactions/history.h"
#include "windows/drawingcontroller.h"
#include "windows/frameview.h"
#include "windows/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using pp::bench::nowNs;

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t at = std::size_t(std::ceil(p * double(values.size()))) - 1;
    return values[std::min(values.size() - 1, at)];
}

const QSize kDrawing(1920, 1080);

// The floor: a widget that shows an image scaled to itself and paints a line on it where the
// mouse drags, repainting the part that changed.
class BareCanvas : public QWidget {
public:
    BareCanvas() : image_(kDrawing, QImage::Format_RGB32) {
        image_.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override { last_ = toImage(e->position()); }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPointF to = toImage(e->position());
        const qreal width = pp::strokeWidthFor(pp::StrokeWidth::Normal, kDrawing.width());
        {
            QPainter p(&image_);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(last_, to);
        }
        const QRectF changed =
            QRectF(last_, to).normalized().adjusted(-width, -width, width, width);
        last_ = to;
        const qreal sx = qreal(this->width()) / kDrawing.width();
        const qreal sy = qreal(height()) / kDrawing.height();
        update(
            QRectF(changed.x() * sx, changed.y() * sy, changed.width() * sx, changed.height() * sy)
                .toAlignedRect()
                .adjusted(-2, -2, 2, 2));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(rect()), image_);
    }

private:
    QPointF toImage(QPointF pos) const {
        return QPointF(pos.x() * kDrawing.width() / width(),
                       pos.y() * kDrawing.height() / height());
    }
    QImage image_;
    QPointF last_;
};

void send(QWidget* widget, QEvent::Type type, QPointF pos) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Every pending paint done and flushed to the screen.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A zigzag stroke across the widget: the latency of each move, event to pixels painted.
void stroke(QWidget* widget, int index, int moves, std::vector<double>* latencies) {
    const qreal w = widget->width();
    const qreal h = widget->height();
    const qreal y0 = h * (0.1 + 0.8 * ((index * 37) % 100) / 100.0);
    send(widget, QEvent::MouseButtonPress, QPointF(w * 0.1, y0));
    settle();
    for (int i = 1; i <= moves; ++i) {
        const QPointF at(w * (0.1 + 0.8 * i / moves), y0 + ((i % 2) ? 12.0 : -12.0));
        const std::int64_t start = nowNs();
        send(widget, QEvent::MouseMove, at);
        settle();
        if (latencies) {
            latencies->push_back(double(nowNs() - start) / 1e6);
        }
    }
    send(widget, QEvent::MouseButtonRelease, QPointF(w * 0.9, y0));
}

// The longest time the event loop did not come round while `work` ran, in milliseconds.
template <class Work>
double longestStall(Work work) {
    std::int64_t last = nowNs();
    std::int64_t longest = 0;
    QTimer beat;
    beat.setInterval(1);
    QObject::connect(&beat, &QTimer::timeout, &beat, [&] {
        const std::int64_t now = nowNs();
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start();
    work();
    beat.stop();
    return double(longest) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QImage paper(kDrawing, QImage::Format_RGB32);
    paper.fill(Qt::white);
    const QString file = dir.filePath(QStringLiteral("drawing.png"));
    paper.save(file, "png");

    // The floor, in a widget of the picture area's size. Both are on the screen and have drawn
    // a first stroke before anything is timed; the paints are counted, so that a figure without
    // its paint would show.
    std::vector<double> floorLatencies;
    pp::bench::PaintCounter floorPaints;
    {
        BareCanvas canvas;
        canvas.resize(1904, 1000);
        canvas.show();
        (void)QTest::qWaitForWindowExposed(&canvas);
        stroke(&canvas, 99, 30, nullptr);
        settle();
        canvas.installEventFilter(&floorPaints);
        for (int s = 0; s < 20; ++s) {
            stroke(&canvas, s, 30, &floorLatencies);
        }
    }

    pp::bench::BenchProgram program;
    pp::MainWindow& window = program.app().mainWindow();
    program.show();
    program.loadCells({file, file});
    window.findChild<QAction*>(QStringLiteral("actionZoomFit"))->trigger();
    window.resize(1920, 1080 - 40);
    window.findChild<QAction*>(QStringLiteral("actionDrawMode"))->trigger();
    settle();
    QWidget* view = &window.frameView();
    pp::DrawingSession& session = program.app().document().drawings();
    pp::History& history = program.app().document().history();
    const auto waitSaved = [&] {
        QElapsedTimer limit;
        limit.start();
        while (!session.files().allSaved() && limit.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
    };

    stroke(view, 99, 30, nullptr);
    waitSaved();
    std::vector<double> latencies;
    pp::bench::PaintCounter paints;
    view->installEventFilter(&paints);
    for (int s = 0; s < 20; ++s) {
        stroke(view, s, 30, &latencies);
        waitSaved();
    }
    pp::bench::printResult("draw_latency_p99_ms", percentile(latencies, 0.99));
    pp::bench::printResult("draw_floor_latency_p99_ms", percentile(floorLatencies, 0.99));
    view->removeEventFilter(&paints);
    pp::bench::printResult("draw_paints_per_move", double(paints.paints) / latencies.size());
    pp::bench::printResult("draw_floor_paints_per_move",
                           double(floorPaints.paints) / floorLatencies.size());
    pp::bench::printResult("draw_view_width", view->width());

    // Saving after each stroke, against the same strokes with every save held back.
    const auto burst = [&] {
        for (int s = 0; s < 50; ++s) {
            stroke(view, s, 10, nullptr);
            settle();
        }
    };
    // The longest stall of a burst is one gap out of hundreds, so on a shared machine it is
    // mostly the worst moment the machine had: the two kinds of burst take turns, nine each,
    // and the medians of their longest stalls are compared.
    std::vector<double> heldStalls;
    std::vector<double> savingStalls;
    for (int round = 0; round < 9; ++round) {
        session.files().holdSaves(true);
        heldStalls.push_back(longestStall(burst));
        session.files().holdSaves(false);
        waitSaved();
        savingStalls.push_back(longestStall([&] {
            burst();
            waitSaved();
        }));
    }
    pp::bench::printResult("draw_stall_saving_ms", percentile(savingStalls, 0.5));
    pp::bench::printResult("draw_stall_held_ms", percentile(heldStalls, 0.5));

    // From a stroke's end until its file is written.
    std::vector<double> saves;
    for (int s = 0; s < 10; ++s) {
        stroke(view, s, 10, nullptr);
        const std::int64_t end = nowNs();
        waitSaved();
        saves.push_back(double(nowNs() - end) / 1e6);
    }
    std::sort(saves.begin(), saves.end());
    pp::bench::printResult("draw_save_ms", saves[saves.size() / 2]);

    // What 100 strokes keep in the history (the steps before them retired).
    const qint64 keptBefore = history.keptPictureBytes();
    const int stepsBefore = history.steps();
    for (int s = 0; s < 100; ++s) {
        stroke(view, s, 10, nullptr);
    }
    waitSaved();
    const qint64 kept = history.keptPictureBytes();
    pp::bench::printResult(
        "draw_history_100_mb",
        double(kept - (history.steps() < stepsBefore + 100 ? 0 : keptBefore)) / (1 << 20));

    // A fill of the whole drawing, alone.
    std::vector<double> fills;
    for (int i = 0; i < 10; ++i) {
        QImage image = paper;
        image.detach();
        const std::int64_t start = nowNs();
        pp::fillArea(image, QPoint(i, i), i % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        fills.push_back(double(nowNs() - start) / 1e6);
    }
    std::sort(fills.begin(), fills.end());
    pp::bench::printResult("draw_fill_1080p_ms", fills[fills.size() / 2]);
    return 0;
}
