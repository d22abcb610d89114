// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the drawings without a window, the saves run and their answers taken when the test
// says, so that every order of events a busy machine may bring is played exactly: a disk that
// refuses and takes again, answers that come after a newer change or write, saves held and let
// go, a drawing let go while it is being saved.
#include "platform/pngencoder.h"
#include "platform/taskrunner.h"
#include "platform/testing/testplatform.h"
#include "tests/support/testenv.h"
#include "transactions/drawingfiles.h"

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using namespace pp;
using namespace pp::test;

namespace {

// Keeps the tasks it is given until the test runs them, on the test's own thread.
class QueuedRunner : public TaskRunner {
public:
    void start(std::function<void()> task) override { tasks_.push_back(std::move(task)); }
    bool isOwnThread() const override { return false; }
    int maxThreadCount() const override { return 1; }

    // Runs the tasks given so far, in order; their answers wait in the event queue.
    void runAll() {
        std::vector<std::function<void()>> tasks = std::exchange(tasks_, {});
        for (const auto& task : tasks) {
            task();
        }
    }
    bool idle() const { return tasks_.empty(); }

private:
    std::vector<std::function<void()>> tasks_;
};

const QSize kSize(64, 48);

// The rectangle of the `n`-th change (from 1): apart from the others, so that a save that
// missed one of them shows.
QRect changedRect(int n) {
    return {(n * 13) % 40, (n - 1) * 5, 20, 4};
}

// Paints the `n`-th change on a drawing, in place.
void paintChange(QImage& drawing, int n) {
    const QRect rect = changedRect(n);
    const QRgb colour = QColor::fromHsv((n * 47) % 360, 230, 200).rgb();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            drawing.setPixel(x, y, colour);
        }
    }
}

// The drawing after its first `changes` changes.
QImage drawingAfter(int changes) {
    QImage drawing(kSize, QImage::Format_RGB32);
    drawing.fill(Qt::white);
    for (int n = 1; n <= changes; ++n) {
        paintChange(drawing, n);
    }
    return drawing;
}

// How many changes the file at `path` holds, byte for byte: -1 for no file, -2 for a file that
// is none of the drawings.
int changesOnDisk(const QString& path, int most) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = file.readAll();
    for (int n = 0; n <= most; ++n) {
        if (bytes == encodePng(drawingAfter(n))) {
            return n;
        }
    }
    return -2;
}

// A new white drawing, its first save started and not yet run, in a fresh current directory;
// the platform it is written through, the runner of its saves, and the failures said.
struct Desk {
    TempCurrentDir cwd;
    TestPlatform platform;
    QueuedRunner saves;
    std::unique_ptr<DrawingFiles> files = std::make_unique<DrawingFiles>(platform, saves);
    QSignalSpy said{files.get(), &DrawingFiles::saveFailed};
    QString path = files->create(drawingAfter(0));
    int changes = 0;

    // Never waits for a save the test did not run.
    ~Desk() {
        saves.runAll();
        files.reset();
    }

    // One event of a row.
    void play(const QString& event) {
        if (event == QStringLiteral("draw")) {
            // As undo and redo put a step's pixels.
            ++changes;
            const QRect rect = changedRect(changes);
            files->put(path, rect, drawingAfter(changes).copy(rect));
        } else if (event == QStringLiteral("stroke")) {
            // As a stroke draws in place, and its step then puts no pixels.
            ++changes;
            paintChange(files->picture(path), changes);
            files->put(path, changedRect(changes), QImage());
        } else if (event == QStringLiteral("run")) {
            saves.runAll();
        } else if (event == QStringLiteral("answer")) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        } else if (event == QStringLiteral("fail")) {
            platform.failOperation(TestPlatform::Op::WriteFile);
        } else if (event == QStringLiteral("heal")) {
            platform.clearFailures();
        } else if (event == QStringLiteral("hold")) {
            files->holdSaves(true);
        } else if (event == QStringLiteral("unhold")) {
            files->holdSaves(false);
        } else if (event == QStringLiteral("release")) {
            files->release(path);
        } else if (event == QStringLiteral("writeUnsaved")) {
            // It waits for the saves under way, which only the test runs.
            QVERIFY(saves.idle());
            files->writeUnsaved();
        } else {
            QFAIL(qPrintable(QStringLiteral("no event ") + event));
        }
    }
};

}  // namespace

class TestDrawingFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saving_data();
    void saving();
};

void TestDrawingFiles::saving_data() {
    // The events played from a new drawing whose first save is started, not yet run: "run"
    // runs the saves started, "answer" takes their answers, "fail" and "heal" make the disk
    // refuse writes and take them again, "draw" puts a step's pixels, "stroke" draws in place.
    QTest::addColumn<QString>("events");
    // Then: how many changes the file holds (-1: no file); whether everything is saved; how
    // many failures were said; whether the drawing is still held.
    QTest::addColumn<int>("onDisk");
    QTest::addColumn<bool>("allSaved");
    QTest::addColumn<int>("said");
    QTest::addColumn<bool>("held");

    QTest::newRow("a new drawing is saved") << "run answer" << 0 << true << 0 << true;
    QTest::newRow("a change while a save is under way is saved after it")
        << "run draw answer run answer" << 1 << true << 0 << true;
    QTest::newRow("strokes in place while a save is under way")
        << "run answer stroke stroke run answer run answer" << 2 << true << 0 << true;
    QTest::newRow("unsaved until its answer comes") << "run draw" << 0 << false << 0 << true;

    QTest::newRow("a save fails") << "fail run answer heal" << -1 << false << 1 << true;
    QTest::newRow("a save fails, then one succeeds")
        << "fail run answer draw run answer heal draw run answer" << 2 << true << 1 << true;
    QTest::newRow("a save that fails after one succeeded is said again")
        << "fail run answer heal draw run answer fail draw run answer" << 1 << false << 2 << true;
    QTest::newRow("a failing answer after a newer change is said, the change saved next")
        << "fail run draw heal answer draw run answer" << 2 << true << 1 << true;
    QTest::newRow("a failing answer that a newer write waits for is not said")
        << "fail run draw heal writeUnsaved answer" << 1 << true << 0 << true;

    QTest::newRow("saves held during a save: the change waits")
        << "run hold draw answer run answer" << 0 << false << 0 << true;
    QTest::newRow("saves held and let go during a save")
        << "run hold draw unhold answer run answer" << 1 << true << 0 << true;
    QTest::newRow("saves let go after the save ended")
        << "run hold draw answer unhold run answer" << 1 << true << 0 << true;
    QTest::newRow("held saves are written for whoever reads the files next")
        << "run answer hold draw writeUnsaved" << 1 << true << 0 << true;

    QTest::newRow("let go before its save has run: still held")
        << "release run answer" << 0 << true << 0 << true;
    QTest::newRow("let go while its save is under way: still held")
        << "run release answer" << 0 << true << 0 << true;
    QTest::newRow("let go once saved") << "run release answer release" << 0 << true << 0 << false;
    QTest::newRow("let go with a change unsaved: still held")
        << "run answer hold draw release" << 0 << false << 0 << true;
}

void TestDrawingFiles::saving() {
    QFETCH(QString, events);
    QFETCH(int, onDisk);
    QFETCH(bool, allSaved);
    QFETCH(int, said);
    QFETCH(bool, held);

    Desk desk;
    QCOMPARE(QFileInfo(desk.path).absolutePath(), desk.files->folder());
    for (const QString& event : events.split(u' ')) {
        desk.play(event);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QCOMPARE(changesOnDisk(desk.path, desk.changes), onDisk);
    QCOMPARE(desk.files->allSaved(), allSaved);
    QCOMPARE(desk.said.count(), said);
    QCOMPARE(desk.files->holds(desk.path), held);

    // The program ends: once the saves under way have ended, a drawing still held is written
    // whole, whatever its saves' answers said.
    desk.saves.runAll();
    desk.platform.clearFailures();
    desk.files.reset();
    QCOMPARE(changesOnDisk(desk.path, desk.changes), held ? desk.changes : onDisk);
}

QTEST_GUILESS_MAIN(TestDrawingFiles)
#include "test_drawingfiles.moc"
