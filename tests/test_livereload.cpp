// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A cell's picture follows its file while the animation plays.
#include "tests/support/testenv.h"
#include "windows/mainwindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <filesystem>

using namespace pp;
using pp::test::AppFixture;
using pp::test::centreColour;
using pp::test::nearColour;
using pp::test::writePicture;

namespace {

QByteArray pictureBytes(AppFixture& f, const QString& name, QColor colour) {
    const QString path = writePicture(f.cwd.file(QStringLiteral("made/") + name), colour);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rewrites a file where it is, as a simple program saves.
void rewrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Drives playback ticks for up to `ms`, until the slots all show the colour; whether they do.
bool ticksUntil(AppFixture& f, const QList<int>& cells, QColor colour, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        f.document().playback().tick();
        QTest::qWait(20);
        bool all = true;
        for (int slot : cells) {
            all = all &&
                  nearColour(centreColour(f.state().data().frames.at(std::size_t(slot)).picture),
                             colour);
        }
        if (all) {
            return true;
        }
    }
    return false;
}

}  // namespace

class TestLiveReload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsTheFile();
};

void TestLiveReload::followsTheFile() {
    AppFixture f;
    const QString drawing = writePicture(f.cwd.file(QStringLiteral("drawing.bmp")), Qt::red);
    const QString other = writePicture(f.cwd.file(QStringLiteral("other.bmp")), Qt::gray);
    const QByteArray green = pictureBytes(f, QStringLiteral("g.bmp"), Qt::green);
    const QByteArray blue = pictureBytes(f, QStringLiteral("b.bmp"), Qt::blue);
    const QByteArray yellow = pictureBytes(f, QStringLiteral("y.bmp"), Qt::yellow);
    const PictureTarget target = f.state().pictureTarget();
    for (int slot : {0, 2, 3}) {
        f.state().setPicture(slot, f.platform.loadPicture(drawing, target).take(), drawing);
    }
    f.state().setPicture(1, f.platform.loadPicture(other, target).take(), other);
    f.state().chooseCustomCount(4);
    f.document().playback().toggleLoop();
    test::clickButton(&f.mainWindow(), QStringLiteral("Command1"));

    // Saved again in place: every slot holding the file follows, the others do not.
    rewrite(drawing, green);
    QVERIFY(ticksUntil(f, {0, 2, 3}, Qt::green, 3000));
    QVERIFY(nearColour(centreColour(f.state().data().frames.at(1).picture), Qt::gray));

    // Saved as a paint program does: a new file renamed over the old one.
    rewrite(drawing + QStringLiteral(".part"), blue);
    std::filesystem::rename((drawing + QStringLiteral(".part")).toStdString(),
                            drawing.toStdString());
    QVERIFY(ticksUntil(f, {0, 2, 3}, Qt::blue, 3000));
    // ... and the path is still watched after that.
    rewrite(drawing, yellow);
    QVERIFY(ticksUntil(f, {0, 2, 3}, Qt::yellow, 3000));

    // Half written: the old picture stays until the file reads whole.
    rewrite(drawing, green.left(green.size() / 2));
    QVERIFY(!ticksUntil(f, {0}, Qt::green, 800));
    QVERIFY(nearColour(centreColour(f.state().data().frames.at(0).picture), Qt::yellow));
    rewrite(drawing, green);
    QVERIFY(ticksUntil(f, {0, 2, 3}, Qt::green, 3000));

    // Deleted: the picture stays.
    QVERIFY(QFile::remove(drawing));
    QVERIFY(!ticksUntil(f, {0}, Qt::black, 600));
    QVERIFY(nearColour(centreColour(f.state().data().frames.at(0).picture), Qt::green));
    QVERIFY(f.platform.messages.isEmpty());
}

QTEST_MAIN(TestLiveReload)
#include "test_livereload.moc"
