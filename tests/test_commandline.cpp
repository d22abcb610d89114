// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/commandline.h"
#include "tests/support/programrun.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace pp;

// Qt Test runs these private slots in declaration order, and each slot ending in _data fills the
// table of rows that the slot of the same name without it then runs once per row.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void parse_data();
    void parse();
    void program_data();
    void program();
};

// The in-process parse rows depend on these values, e.g. --version must give text containing
// "parapara 9.8.7\n".
void TestCommandLine::initTestCase() {
    QCoreApplication::setApplicationName(QStringLiteral("parapara"));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
}

// Each row gives the arguments after the program name, the expected action, the inputs kept, and a
// piece the produced text must contain.
void TestCommandLine::parse_data() {
    using Action = formats::CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("textHas");

    QTest::newRow("nothing") << QStringList{} << Action::Run << QStringList{} << QString();
    QTest::newRow("files and a folder, order kept")
        << QStringList{"b10.png", "pics/", "a 1.bmp"} << Action::Run
        << QStringList{"b10.png", "pics/", "a 1.bmp"} << QString();
    QTest::newRow("Japanese names")
        << QStringList{"鳥/絵1.png"} << Action::Run << QStringList{"鳥/絵1.png"} << QString();
    // A lone -- ends option handling, so "--help" and "-x.png" become inputs instead of options.
    QTest::newRow("after --, a name that looks like an option")
        << QStringList{"--", "--help", "-x.png"} << Action::Run << QStringList{"--help", "-x.png"}
        << QString();
    // The toolkit's options and their values, such as -platform offscreen, are consumed, which
    // leaves only a.png as input.
    QTest::newRow("the toolkit's own options pass")
        << QStringList{"-platform", "offscreen", "-style", "fusion", "-reverse", "a.png"}
        << Action::Run << QStringList{"a.png"} << QString();
    // Help wins over files: the inputs list comes back empty even though a.png was given.
    QTest::newRow("--help") << QStringList{"--help", "a.png"} << Action::ShowHelp << QStringList{}
                            << QStringLiteral("[FILE|FOLDER…]");
    QTest::newRow("-h") << QStringList{"-h"} << Action::ShowHelp << QStringList{}
                        << QStringLiteral("--version");
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << QStringList{}
                               << QStringLiteral("parapara 9.8.7\n");
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << QStringList{}
                        << QStringLiteral("9.8.7");
    QTest::newRow("unknown long option") << QStringList{"--bogus", "a.png"} << Action::UsageError
                                         << QStringList{} << QStringLiteral("'bogus'");
    QTest::newRow("unknown short option")
        << QStringList{"-q"} << Action::UsageError << QStringList{} << QStringLiteral("'q'");
    // -style given last, with no value after it, is a usage error whose text names style.
    QTest::newRow("toolkit option without its value")
        << QStringList{"a.png", "-style"} << Action::UsageError << QStringList{}
        << QStringLiteral("style");
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(formats::CommandLine::Action, action);
    QFETCH(QStringList, inputs);
    QFETCH(QString, textHas);
    // The first element is taken as the program's own path, so a fixed one is put in front of the
    // row's arguments.
    const formats::CommandLine parsed =
        formats::parseCommandLine(QStringList{"/usr/bin/parapara"} + arguments);
    QCOMPARE(parsed.action, action);
    QCOMPARE(parsed.inputs, inputs);
    QVERIFY2(parsed.text.contains(textHas), qPrintable(parsed.text));
    if (action == formats::CommandLine::Action::UsageError) {
        // The problem, then how the program is used.
        QVERIFY2(parsed.text.contains(QStringLiteral("Usage: ")), qPrintable(parsed.text));
    }
    // A plain run must produce no message at all.
    if (action == formats::CommandLine::Action::Run) {
        QVERIFY(parsed.text.isEmpty());
    }
}

// These rows start the built program itself: exit status 0 for help and version and 2 for a usage
// error, and out and err are prefixes the streams must begin with.
void TestCommandLine::program_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QByteArray>("lang");  // the desktop's language the program is run in
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QStringLiteral("Usage: parapara [")
                            << QString() << QByteArray("en_US.UTF-8");
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << QStringLiteral("parapara " PARAPARA_VERSION "\n") << QString()
                               << QByteArray("en_US.UTF-8");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QString()
                                    << QStringLiteral("Unknown option 'bogus'.\nUsage: parapara [")
                                    << QByteArray("en_US.UTF-8");
    // Where the interface is Japanese, so is the help.
    for (const char* lang : {"ja_JP.UTF-8", "C"}) {
        QTest::addRow("--help in %s", lang)
            << QStringList{"--help"} << 0 << QStringLiteral("使い方: parapara [") << QString()
            << QByteArray(lang);
        QTest::addRow("unknown option in %s", lang)
            << QStringList{"--bogus"} << 2 << QString()
            << QStringLiteral("'bogus' は未知のオプションです。\n使い方: parapara [")
            << QByteArray(lang);
    }
}

// The language comes only from LANG, because the empty temporary config folder holds no chosen
// language.
void TestCommandLine::program() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QByteArray, lang);
    // The run's own preferences, where no language was ever chosen.
    const QTemporaryDir config;
    const QByteArray oldLang = qgetenv("LANG");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    // The child program inherits these variables, which is how LANG and the empty config folder
    // reach it.
    qputenv("LANG", lang);
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const test::ProgramRun program =
        test::runWithoutDisplay(QStringLiteral(PARAPARA_PROGRAM), arguments, QString(), 20000);
    // The run must end on its own and not be cut off.
    QVERIFY(program.finished);
    const QString& stdOut = program.out;
    const QString& stdErr = program.err;
    // A crash ends the test here, before the exit code is compared.
    QVERIFY2(program.exitStatus == QProcess::NormalExit, qPrintable(program.err));
    QVERIFY2(program.exitCode == status, qPrintable(stdErr));
    // An empty expectation means the stream must be empty; otherwise only its start is checked, so
    // the rest of the help or usage text may vary.
    if (out.isEmpty()) {
        QCOMPARE(stdOut, QString());
    } else {
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    }
    if (err.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QVERIFY2(stdErr.startsWith(err), qPrintable(stdErr));
    }
}

// Builds main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
