// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays the fuzzers' seeds and every input a fuzzer ever found (tests/data/fuzz/<target>)
// through the same checks the fuzz targets run, so a fixed finding stays fixed in every build,
// the sanitizer build included.
#include "fuzz/fuzzchecks.h"
#include "tools/fixtures/picturefixtures.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace pp;

namespace {

using Check = QString (*)(QByteArrayView);

// Every file of a folder under tests/data, as a row of its own.
void addFolderRows(const QString& folder, const QString& check) {
    const QDir dir(QStringLiteral(PARAPARA_TEST_DATADIR "/") + folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qFatal("cannot read %s", qPrintable(file.fileName()));
        }
        QTest::newRow(qPrintable(folder + u'/' + name)) << check << file.readAll();
    }
}

Check checkNamed(const QString& name) {
    if (name == u"favourites") {
        return &fuzz::checkFavourites;
    }
    if (name == u"packagelist") {
        return &fuzz::checkPackageList;
    }
    if (name == u"edits") {
        return &fuzz::checkEdits;
    }
    if (name == u"keptanimation") {
        return &fuzz::checkKeptAnimation;
    }
    if (name == u"drawing") {
        return &fuzz::checkDrawing;
    }
    return &fuzz::checkPicture;
}

}  // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void replay_data();
    void replay();
};

void TestFuzzRegressions::replay_data() {
    QTest::addColumn<QString>("check");
    QTest::addColumn<QByteArray>("bytes");
    addFolderRows(QStringLiteral("formats"), QStringLiteral("favourites"));
    addFolderRows(QStringLiteral("formats"), QStringLiteral("packagelist"));
    for (const auto& f : fixtures::goodPictures()) {
        QTest::newRow(qPrintable(QStringLiteral("picture seed ") + f.name))
            << QStringLiteral("picture") << f.bytes;
    }
    for (const auto& f : fixtures::badPictures()) {
        QTest::newRow(qPrintable(QStringLiteral("picture seed bad-") + f.name))
            << QStringLiteral("picture") << f.bytes;
    }
    // Edits: an animation of 300 frames with holds, and every edit, undo and redo in turn.
    QByteArray edits("\x01\x2c");
    for (int i = 0; i < 300; ++i) {
        edits.append(char(i / 3 % 6));
    }
    for (int round = 0; round < 40; ++round) {
        edits.append(char(round % 11)).append(char(round * 7)).append(char(round * 13));
        edits.append(char(round * 3)).append(char(round * 5)).append(char(round));
    }
    QTest::newRow("edits seed") << QStringLiteral("edits") << edits;
    // A kept animation's payload: 5 frames, a hold of 3 of one file and 2 empty cells.
    QByteArray kept = QByteArray::fromHex(
        "05000000050001000100000000020000000103000000060000002f612e62"
        "6d7000000000000000000002000000000000000000000000000000");
    QTest::newRow("kept animation seed") << QStringLiteral("keptanimation") << kept;
    // Drawing: every kind of step in turn, strokes crossing the edges, undos and redos between.
    QByteArray drawing;
    for (int round = 0; round < 50; ++round) {
        drawing.append(char(round % 6)).append(char(round * 37)).append(char(round * 11));
        drawing.append(char(round * 53)).append(char(round * 7)).append(char(255 - round * 5));
        drawing.append(char(round * 3)).append(char(round * 29)).append(char(round * 17));
    }
    QTest::newRow("drawing seed") << QStringLiteral("drawing") << drawing;
    for (const QString& target :
         {QStringLiteral("favourites"), QStringLiteral("packagelist"), QStringLiteral("picture"),
          QStringLiteral("edits"), QStringLiteral("keptanimation"), QStringLiteral("drawing")}) {
        addFolderRows(QStringLiteral("fuzz/") + target, target);
    }
}

void TestFuzzRegressions::replay() {
    QFETCH(QString, check);
    QFETCH(QByteArray, bytes);
    const QString problem = checkNamed(check)(bytes);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "test_fuzzregressions.moc"
