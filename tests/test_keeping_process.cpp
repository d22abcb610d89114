// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The animation kept across real runs of the program, each a process of its own with its own
// home, data and configuration folders: killed with SIGKILL, ended through 「終了」, two at once.
// The runs are the built program itself and keep_child, the same application worked through its
// menus by steps named on its command line (tests/keep_child.cpp).
#include "tests/support/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using pp::test::writePicture;

namespace {

// A home of its own for every run of one test.
class Home {
public:
    Home() {
        for (const char* sub : {"home", "data", "config", "cwd", "pictures"}) {
            QDir(dir_.path()).mkpath(QString::fromLatin1(sub));
        }
    }
    QString path(const QString& sub) const { return dir_.filePath(sub); }
    QString picture(const QString& name, QColor colour) const {
        return writePicture(path(QStringLiteral("pictures/") + name), colour);
    }
    void prepare(QProcess& p) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(path(QStringLiteral("cwd")));
    }
    QStringList keptFiles() const {
        QStringList files;
        QDirIterator it(path(QStringLiteral("data")), {QStringLiteral("*.kept")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
        return files;
    }

private:
    QTemporaryDir dir_;
};

struct Output {
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = -1;
    QStringList messages;
    QStringList states;
    QStringList recent;
};

Output parse(QProcess& p) {
    Output out;
    out.status = p.exitStatus();
    out.code = p.exitCode();
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(u"message ")) {
            out.messages << line.mid(8);
        } else if (line.startsWith(u"state ")) {
            out.states << line.mid(6);
        } else if (line.startsWith(u"recent ")) {
            out.recent << line.mid(7);
        }
    }
    return out;
}

// A run of keep_child through `steps` to its end.
Output runChild(const Home& home, const QStringList& steps) {
    QProcess p;
    home.prepare(p);
    p.start(QStringLiteral(KEEP_CHILD), steps);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        qWarning("keep_child did not end: %s", p.readAllStandardError().constData());
    }
    return parse(p);
}

const QString kCrashNotice = QStringLiteral(
    "お知らせ: 前回は途中で終わりました。「拡張機能」→「前回のアニメを開く」で続きを開けます。");

}  // namespace

class KeepingProcessTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedRunNoticedAndRestored();
    void realProgramKilledThenRestored();
    void twoCopiesAtOnce();
    void recentListAcrossRuns();
};

void KeepingProcessTest::killedRunNoticedAndRestored() {
    Home home;
    const QString a = home.picture(QStringLiteral("鷗外🐦.bmp"), Qt::red);
    const QString b = home.picture(QStringLiteral("b.bmp"), Qt::green);
    const QString c = home.picture(QStringLiteral("c.bmp"), Qt::blue);
    const Output first =
        runChild(home, {QStringLiteral("open=") + QStringList{a, a, b, c, c}.join(u','),
                        QStringLiteral("rate=24"), QStringLiteral("loop"), QStringLiteral("end"),
                        QStringLiteral("left"), QStringLiteral("wait"), QStringLiteral("print"),
                        QStringLiteral("kill")});
    QCOMPARE(first.status, QProcess::CrashExit);
    QCOMPARE(first.states.size(), 1);
    QCOMPARE(first.states.at(0),
             (QStringList{a, a, b, c, c}.join(u',') + QStringLiteral("|5|24|1|4|0")));

    // The next start says so once, and gives the animation back as the first run showed it.
    const Output second = runChild(home, {QStringLiteral("settle"), QStringLiteral("restore"),
                                          QStringLiteral("print"), QStringLiteral("quit")});
    QCOMPARE(second.status, QProcess::NormalExit);
    QCOMPARE(second.code, 0);
    QCOMPARE(second.messages, QStringList{kCrashNotice});
    QCOMPARE(second.states, QStringList{first.states.at(0).chopped(1) + u'1'});

    // A normal 「終了」 leaves nothing to tell.
    const Output third =
        runChild(home, {QStringLiteral("settle"), QStringLiteral("print"), QStringLiteral("quit")});
    QCOMPARE(third.messages, QStringList{});
    // The first screen as always: 5 empty cells at 1 frame a second.
    QCOMPARE(third.states, QStringList{QStringLiteral(",,,,|5|1|0|1|1")});
}

void KeepingProcessTest::realProgramKilledThenRestored() {
    Home home;
    const QString a = home.picture(QStringLiteral("a.bmp"), Qt::red);
    const QString b = home.picture(QStringLiteral("b.bmp"), Qt::green);
    QProcess program;
    home.prepare(program);
    program.start(QStringLiteral(PARAPARA_PROGRAM), {a, b, b});
    QVERIFY(program.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(home.keptFiles().size(), 1, 10000);
    // Whole on disk: it is renamed into place.
    QTest::qWait(100);
    program.kill();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);

    const Output next = runChild(home, {QStringLiteral("settle"), QStringLiteral("restore"),
                                        QStringLiteral("print"), QStringLiteral("quit")});
    QCOMPARE(next.messages, QStringList{kCrashNotice});
    QCOMPARE(next.states,
             (QStringList{QStringList{a, b, b}.join(u',') + QStringLiteral("|3|1|0|1|1")}));
}

void KeepingProcessTest::twoCopiesAtOnce() {
    Home home;
    const QString a = home.picture(QStringLiteral("a.bmp"), Qt::red);
    const QString b = home.picture(QStringLiteral("b.bmp"), Qt::green);
    QProcess stays;
    home.prepare(stays);
    stays.start(QStringLiteral(KEEP_CHILD), {QStringLiteral("open=") + a + u',' + a,
                                             QStringLiteral("wait"), QStringLiteral("stay")});
    QVERIFY(stays.waitForStarted());
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (!said.contains("staying") && clock.elapsed() < 30000 &&
           stays.state() == QProcess::Running) {
        stays.waitForReadyRead(1000);
        said += stays.readAllStandardOutput();
    }
    QVERIFY2(said.contains("staying"), said.constData());

    // The second copy takes the first for no crash, and does not offer its animation.
    const Output other = runChild(home, {QStringLiteral("settle"), QStringLiteral("print"),
                                         QStringLiteral("open=") + b + u',' + b + u',' + b,
                                         QStringLiteral("wait"), QStringLiteral("quit")});
    QCOMPARE(other.messages, QStringList{});
    QCOMPARE(other.states, QStringList{QStringLiteral(",,,,|5|1|0|1|0")});
    // While the first runs, the second's is the one to open.
    const Output third = runChild(home, {QStringLiteral("settle"), QStringLiteral("restore"),
                                         QStringLiteral("print"), QStringLiteral("quit")});
    QCOMPARE(third.messages, QStringList{});
    QCOMPARE(third.states,
             (QStringList{QStringList{b, b, b}.join(u',') + QStringLiteral("|3|1|0|1|1")}));

    stays.kill();
    QVERIFY(stays.waitForFinished());
    // Once the first is killed, the next start tells of it and opens its animation.
    const Output fourth = runChild(home, {QStringLiteral("settle"), QStringLiteral("restore"),
                                          QStringLiteral("print"), QStringLiteral("quit")});
    QCOMPARE(fourth.messages, QStringList{kCrashNotice});
    QCOMPARE(fourth.states, QStringList{a + u',' + a + QStringLiteral("|2|1|0|1|1")});
}

void KeepingProcessTest::recentListAcrossRuns() {
    Home home;
    QDir(home.path(QStringLiteral("pictures"))).mkpath(QStringLiteral("bird"));
    const QString one = home.picture(QStringLiteral("bird/bird1.bmp"), Qt::red);
    const QString two = home.picture(QStringLiteral("bird/bird2.bmp"), Qt::green);
    const QString three = home.picture(QStringLiteral("bird/bird3.bmp"), Qt::blue);
    const QString folder = home.path(QStringLiteral("pictures/bird"));
    const Output first = runChild(
        home, {QStringLiteral("open=") + folder, QStringLiteral("open=") + one + u',' + two,
               QStringLiteral("open=") + one + u',' + three + u',' + three,
               QStringLiteral("recent"), QStringLiteral("quit")});
    QCOMPARE(first.recent,
             (QStringList{QStringLiteral("bird (3枚)|bird (2枚)|bird|-|履歴を消す")}));

    // The next run lists them; one whose file has gone is refused, named, and leaves the list.
    QVERIFY(QFile::remove(three));
    const Output second = runChild(
        home, {QStringLiteral("settle"), QStringLiteral("recent"), QStringLiteral("recent=0"),
               QStringLiteral("recent"), QStringLiteral("recent=1"), QStringLiteral("print"),
               QStringLiteral("quit")});
    QCOMPARE(second.recent.size(), 2);
    QCOMPARE(second.recent.at(0), first.recent.at(0));
    QCOMPARE(second.messages.size(), 1);
    QVERIFY2(second.messages.at(0).contains(QStringLiteral("「bird (3枚)」")),
             qPrintable(second.messages.at(0)));
    QCOMPARE(second.recent.at(1), QStringLiteral("bird (2枚)|bird|-|履歴を消す"));
    // The folder opens again as it was opened: what it holds now.
    QCOMPARE(second.states, (QStringList{one + u',' + two + QStringLiteral("|2|1|0|1|1")}));
}

QTEST_MAIN(KeepingProcessTest)
#include "test_keeping_process.moc"
