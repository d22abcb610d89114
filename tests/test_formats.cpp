// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formats/codepage.h"
#include "formats/listfiles.h"
#include "formats/naturalorder.h"

#include <QFile>
#include <QTest>

using namespace pp;
using namespace pp::formats;

namespace {

// A missing fixture stops the whole run through qFatal rather than failing one check, since no
// check could run without it.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(PARAPARA_TEST_DATADIR "/formats/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("missing fixture %s", qPrintable(name));
    }
    return file.readAll();
}

// Expected bytes are written as hex so line ends and double-byte values stay visible in the
// source.
QByteArray hexBytes(const char* hex) {
    return QByteArray::fromHex(hex);
}

// The paths of the Japanese fixture: 0x5C second bytes (ソ 表 能 構), commas, spaces, an empty
// cell, half-width katakana and NEC special characters.
const QStringList kJapanesePaths = {
    QStringLiteral("C:\\絵\\ソ表.bmp"),
    QStringLiteral("D:\\能 構\\鳥, 1.gif"),
    QString(),
    QStringLiteral("ﾊﾟﾗ\\№①.jpg"),
};
// The package fixture's names: the same 0x5C second bytes, space and comma, with no folder part.
const QStringList kJapaneseNames = {
    QStringLiteral("ソ.bmp"),
    QStringLiteral("表 能,構.gif"),
    QStringLiteral("鳥1.jpg"),
};

// Characters where conversion tables disagree, as the disputed fixtures hold them.
const QStringList kDisputedPaths = {
    QStringLiteral("C:\\～∥\\－￢∵.bmp"),
    QStringLiteral("ⅰ纊\\纊.gif"),
    QStringLiteral("纊"),
};
// The disputed package fixture's names, mixing the disputed characters without folder parts.
const QStringList kDisputedNames = {
    QStringLiteral("～∥－.bmp"),
    QStringLiteral("￢∵ⅰ.bmp"),
    QStringLiteral("纊.bmp"),
};

}  // namespace

// Runs without a GUI. Every check here works on bytes and strings only.
class TestFormats : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void favouritesGolden();
    void packageGolden();
    void emptyLists();
    void fixturesFromAnotherMachine();
    void disputedCharactersAsWindowsWritesThem();
    void favouritesRoundTrip_data();
    void favouritesRoundTrip();
    void packageRoundTrip_data();
    void packageRoundTrip();
    void bareFileName_data();
    void bareFileName();
    void bareName_data();
    void bareName();
    void favouritesReader_data();
    void favouritesReader();
    void packageReader_data();
    void packageReader();
    void badFiles_data();
    void badFiles();
    void writerRefusals_data();
    void writerRefusals();
    void naturalOrder_data();
    void naturalOrder();
};

// 12 bytes is the 8 characters of C:\a.bmp plus two quotes and CR LF. The size check catches a
// slip in the hex before the file and the writer are compared with it.
void TestFormats::favouritesGolden() {
    const QByteArray expected = hexBytes("22433A5C612E626D70220D0A");
    QCOMPARE(expected.size(), 12);
    QCOMPARE(fixture(QStringLiteral("favourites_one.txt")), expected);
    const Result<QByteArray> written = writeFavourites({QStringLiteral("C:\\a.bmp")});
    QVERIFY(written.ok());
    QCOMPARE(written.value(), expected);
}

// 21 bytes is the rate "5" with CR LF (3), plus two quoted names of 5 characters each with CR LF
// (9 each).
void TestFormats::packageGolden() {
    const QByteArray expected = hexBytes("350D0A22612E626D70220D0A22622E626D70220D0A");
    QCOMPARE(expected.size(), 21);
    QCOMPARE(fixture(QStringLiteral("package_two.kfm")), expected);
    const Result<QByteArray> written =
        writePackageList(5, {QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    QVERIFY(written.ok());
    QCOMPARE(written.value(), expected);
}

// Lists with no records must still be written and read: the favourites list as zero bytes, and the
// package list as its rate line alone.
void TestFormats::emptyLists() {
    const Result<QByteArray> favourites = writeFavourites({});
    QVERIFY(favourites.ok());
    QCOMPARE(favourites.value(), QByteArray());
    QCOMPARE(readFavourites(QByteArray()).value(), QStringList());

    const Result<QByteArray> package = writePackageList(10, {});
    QVERIFY(package.ok());
    QCOMPARE(package.value(), fixture(QStringLiteral("package_empty.kfm")));
    const Result<PackageList> read = readPackageList(package.value());
    QVERIFY(read.ok());
    QCOMPARE(read.value().rate, 10);
    QVERIFY(read.value().names.isEmpty());

    // An empty record is an empty path, not the end of the list.
    QCOMPARE(writeFavourites({QString()}).value(), hexBytes("22220D0A"));
    QCOMPARE(readFavourites(hexBytes("22220D0A")).value(), QStringList{QString()});
}

// Files made by another encoder agree byte for byte with what this program writes.
void TestFormats::fixturesFromAnotherMachine() {
    const QByteArray favourites = fixture(QStringLiteral("favourites_japanese.txt"));
    QCOMPARE(readFavourites(favourites).value(), kJapanesePaths);
    // Reading and writing are both checked, so the fixture must equal the writer's output byte for
    // byte.
    QCOMPARE(writeFavourites(kJapanesePaths).value(), favourites);

    const QByteArray package = fixture(QStringLiteral("package_japanese.kfm"));
    const Result<PackageList> read = readPackageList(package);
    QVERIFY(read.ok());
    QCOMPARE(read.value().rate, 24);
    QCOMPARE(read.value().names, kJapaneseNames);
    QCOMPARE(writePackageList(24, kJapaneseNames).value(), package);
}

// Wave dash, parallel, full-width minus, not sign, "because" and two IBM extensions: the bytes
// are Windows' own code page 932, which writes ⅰ and 纊 with their IBM codes (FA40, FA5C); the
// NEC-selected codes other encoders write (EEEF, ED40) read as the same characters.
void TestFormats::disputedCharactersAsWindowsWritesThem() {
    const QByteArray favourites = fixture(QStringLiteral("favourites_disputed.txt"));
    // The Windows fixture must really hold the IBM codes, or the comparisons below would prove
    // nothing about them.
    QVERIFY(favourites.contains(hexBytes("FA40FA5C5CFA5C")));
    QCOMPARE(readFavourites(favourites).value(), kDisputedPaths);
    QCOMPARE(writeFavourites(kDisputedPaths).value(), favourites);

    const QByteArray nec = fixture(QStringLiteral("favourites_disputed_nec.txt"));
    QVERIFY(nec.contains(hexBytes("EEEFED405CED40")));
    // The NEC-coded file is only read, not written back, since the writer produces the Windows
    // codes.
    QCOMPARE(readFavourites(nec).value(), kDisputedPaths);

    const QByteArray package = fixture(QStringLiteral("package_disputed.kfm"));
    const Result<PackageList> read = readPackageList(package);
    QVERIFY(read.ok());
    QCOMPARE(read.value().rate, 12);
    QCOMPARE(read.value().names, kDisputedNames);
    QCOMPARE(writePackageList(12, kDisputedNames).value(), package);
}

// The 600-path row shows that the list format itself has no cap at 500 records.
void TestFormats::favouritesRoundTrip_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one") << QStringList{QStringLiteral("C:\\a.bmp")};
    QTest::newRow("japanese") << kJapanesePaths;
    QTest::newRow("0x5C second bytes")
        << QStringList{QStringLiteral("ソ"), QStringLiteral("表\\ソ.bmp"), QStringLiteral("能\\"),
                       QStringLiteral("C:\\構\\表能.gif")};
    QTest::newRow("commas and spaces")
        << QStringList{QStringLiteral(" a, b .bmp "), QStringLiteral(",,"), QStringLiteral(" ")};
    QTest::newRow("forward slashes")
        << QStringList{QStringLiteral("sample1/kao1.bmp"), QStringLiteral("/tmp/x y/z.jpg")};
    QStringList many;
    for (int i = 0; i < 600; ++i) {
        many << QStringLiteral("C:\\絵\\%1.bmp").arg(i);
    }
    QTest::newRow("more than 500") << many;
}

void TestFormats::favouritesRoundTrip() {
    QFETCH(QStringList, paths);
    const Result<QByteArray> bytes = writeFavourites(paths);
    QVERIFY(bytes.ok());
    // Every row has at least one path, and the last record also ends in a quote and CR LF.
    QVERIFY(bytes.value().endsWith("\"\r\n"));
    const Result<QStringList> read = readFavourites(bytes.value());
    QVERIFY(read.ok());
    QCOMPARE(read.value(), paths);
}

// The duplicate-name row checks that names keep their order and are not merged.
void TestFormats::packageRoundTrip_data() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("1, one name") << 1 << QStringList{QStringLiteral("a.bmp")};
    QTest::newRow("24, japanese") << 24 << kJapaneseNames;
    QTest::newRow("10, 0x5C second bytes")
        << 10
        << QStringList{QStringLiteral("ソ.bmp"), QStringLiteral("表.bmp"), QStringLiteral("能.bmp"),
                       QStringLiteral("構.bmp")};
    QTest::newRow("5, commas and spaces")
        << 5 << QStringList{QStringLiteral("a b,c.bmp"), QStringLiteral(" ")};
    QTest::newRow("5, same name twice")
        << 5 << QStringList{QStringLiteral("a.bmp"), QStringLiteral("a.bmp")};
}

void TestFormats::packageRoundTrip() {
    QFETCH(int, rate);
    QFETCH(QStringList, names);
    const Result<QByteArray> bytes = writePackageList(rate, names);
    QVERIFY(bytes.ok());
    // The rate is written first as a decimal number followed by CR LF.
    QVERIFY(bytes.value().startsWith(QByteArray::number(rate) + "\r\n"));
    const Result<PackageList> read = readPackageList(bytes.value());
    QVERIFY(read.ok());
    QCOMPARE(read.value().rate, rate);
    QCOMPARE(read.value().names, names);
}

// Either separator splits, and a trailing separator gives an empty name.
void TestFormats::bareFileName_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("bare");
    QTest::newRow("drive path") << QStringLiteral("C:\\pics\\longname.bmp")
                                << QStringLiteral("longname.bmp");
    QTest::newRow("deeper") << QStringLiteral("D:\\x\\pics\\a.bmp") << QStringLiteral("a.bmp");
    // Nothing follows the last backslash, so the bare name is empty.
    QTest::newRow("trailing backslash") << QStringLiteral("C:\\pics\\") << QString();
    QTest::newRow("slashes") << QStringLiteral("sample1/kao1.bmp") << QStringLiteral("kao1.bmp");
    QTest::newRow("mixed") << QStringLiteral("a/b\\c/d.gif") << QStringLiteral("d.gif");
    QTest::newRow("no separator") << QStringLiteral("a.bmp") << QStringLiteral("a.bmp");
    // In code page 932 ソ is 83 5C: a byte scan would cut it in half.
    QTest::newRow("0x5C second byte alone") << QStringLiteral("ソ.bmp") << QStringLiteral("ソ.bmp");
    QTest::newRow("0x5C second bytes in folder and name")
        << QStringLiteral("表\\ソ.bmp") << QStringLiteral("ソ.bmp");
    QTest::newRow("japanese path")
        << QStringLiteral("C:\\能\\構 表.jpg") << QStringLiteral("構 表.jpg");
    QTest::newRow("empty") << QString() << QString();
}

void TestFormats::bareFileName() {
    QFETCH(QString, record);
    QFETCH(QString, bare);
    QCOMPARE(formats::bareFileName(record), bare);
}

// A bare name is non-empty, is not "." or "..", and holds no slash, backslash or drive prefix.
void TestFormats::bareName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bare");
    QTest::newRow("plain") << QStringLiteral("a.bmp") << true;
    QTest::newRow("japanese") << QStringLiteral("ソ表.bmp") << true;
    QTest::newRow("spaces and dots") << QStringLiteral(" a..b ") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\a.bmp") << false;
    QTest::newRow("slash") << QStringLiteral("a/b") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    // This name has no separator, yet it is still refused because of its drive prefix.
    QTest::newRow("drive") << QStringLiteral("C:a.bmp") << false;
}

void TestFormats::bareName() {
    QFETCH(QString, name);
    QFETCH(bool, bare);
    QCOMPARE(isBareName(name), bare);
}

// The reader accepts LF or CR LF, a missing final line end, trailing blank lines and whitespace
// around the quotes. Text inside the quotes is kept as is.
void TestFormats::favouritesReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("paths");
    const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
    QTest::newRow("CR LF") << QByteArray("\"a\"\r\n\"b\"\r\n") << ab;
    QTest::newRow("LF only") << QByteArray("\"a\"\n\"b\"\n") << ab;
    QTest::newRow("no final line end") << QByteArray("\"a\"\r\n\"b\"") << ab;
    QTest::newRow("mixed line ends") << QByteArray("\"a\"\n\"b\"\r\n") << ab;
    QTest::newRow("blank lines at the end") << QByteArray("\"a\"\r\n\"b\"\r\n\r\n\n") << ab;
    QTest::newRow("spaces around the quotes") << QByteArray("  \"a\"\t\r\n\"b\" \r\n") << ab;
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("commas and spaces kept")
        << QByteArray("\" x, y ,z \"\r\n") << QStringList{QStringLiteral(" x, y ,z ")};
    // The 0x5C just before the closing quote must be read as part of ソ, not as a separator.
    QTest::newRow("0x5C second byte before the closing quote")
        << hexBytes("22835C220D0A") << QStringList{QStringLiteral("ソ")};
}

void TestFormats::favouritesReader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, paths);
    const Result<QStringList> read = readFavourites(bytes);
    // error() is only read when the result failed, so the message appears only on failure.
    QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(read.error().message));
    QCOMPARE(read.value(), paths);
}

// The rate line accepts surrounding spaces, a leading zero, zero and negative values, with or
// without a line end.
void TestFormats::packageReader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("rate only") << QByteArray("5\r\n") << 5 << QStringList();
    QTest::newRow("rate without line end") << QByteArray("24") << 24 << QStringList();
    QTest::newRow("LF only") << QByteArray("1\n\"a.bmp\"\n") << 1
                             << QStringList{QStringLiteral("a.bmp")};
    QTest::newRow("no final line end")
        << QByteArray("10\r\n\"a.bmp\"\r\n\"b.bmp\"") << 10
        << QStringList{QStringLiteral("a.bmp"), QStringLiteral("b.bmp")};
    // Rates the program cannot play still read; the caller refuses them with its own message.
    QTest::newRow("rate 0") << QByteArray("0\r\n") << 0 << QStringList();
    // " 07 " reads as 7.
    QTest::newRow("rate 7, leading zero and spaces")
        << QByteArray(" 07 \r\n") << 7 << QStringList();
    QTest::newRow("negative rate") << QByteArray("-3\r\n") << -3 << QStringList();
}

void TestFormats::packageReader() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, rate);
    QFETCH(QStringList, names);
    const Result<PackageList> read = readPackageList(bytes);
    QVERIFY2(read.ok(), read.ok() ? "" : qPrintable(read.error().message));
    QCOMPARE(read.value().rate, rate);
    QCOMPARE(read.value().names, names);
}

// line is the 1-based line the error message must name.
void TestFormats::badFiles_data() {
    QTest::addColumn<bool>("package");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("line");
    QTest::newRow("unterminated quote") << false << QByteArray("\"a\"\r\n\"b\r\n") << 2;
    QTest::newRow("unterminated at the end") << false << QByteArray("\"a") << 1;
    QTest::newRow("not quoted") << false << QByteArray("C:\\a.bmp\r\n") << 1;
    QTest::newRow("text after the quote") << false << QByteArray("\"a\",\"b\"\r\n") << 1;
    // Blank lines are refused between records but accepted at the end of the file.
    QTest::newRow("blank line between records")
        << false << QByteArray("\"a\"\r\n\r\n\"b\"\r\n") << 2;
    QTest::newRow("lone CR") << false << QByteArray("\"a\"\r\"b\"\r\n") << 1;
    QTest::newRow("not code page 932") << false << hexBytes("22610D0A2281FF220D0A") << 2;
    QTest::newRow("cut double-byte character") << false << hexBytes("2283") << 1;
    QTest::newRow("binary garbage") << false << hexBytes("00FF80A0FDFE0A") << 1;
    // An empty package list is refused, unlike an empty favourites list, because its rate line is
    // required.
    QTest::newRow("package: empty") << true << QByteArray() << 1;
    QTest::newRow("package: only blank lines") << true << QByteArray("\r\n\r\n") << 1;
    QTest::newRow("package: rate not a number") << true << QByteArray("abc\r\n") << 1;
    QTest::newRow("package: rate quoted") << true << QByteArray("\"5\"\r\n") << 1;
    QTest::newRow("package: rate with a fraction") << true << QByteArray("5.5\r\n") << 1;
    // 40000 is refused while -3 reads, so the rate range is signed. 40000 fits in an unsigned 16
    // bits but not in a signed one.
    QTest::newRow("package: rate beyond 16 bits") << true << QByteArray("40000\r\n") << 1;
    QTest::newRow("package: name not quoted") << true << QByteArray("5\r\na.bmp\r\n") << 2;
    QTest::newRow("package: unterminated name") << true << QByteArray("5\r\n\"a\r\n\"b\"") << 2;
    QTest::newRow("package: garbage name") << true << hexBytes("350D0A22A0FD220D0A") << 2;
}

// Every bad file gives BadListFile with a message naming the failing line.
void TestFormats::badFiles() {
    QFETCH(bool, package);
    QFETCH(QByteArray, bytes);
    QFETCH(int, line);
    const Error error = package ? readPackageList(bytes).error() : readFavourites(bytes).error();
    QCOMPARE(error.code, ErrorCode::BadListFile);
    // The line number is followed by 行目, the form the message uses.
    const QString where = QStringLiteral("%1行目").arg(line);
    QVERIFY2(error.message.contains(where), qPrintable(error.message));
}

// Both writers must refuse the same texts in the same way.
void TestFormats::writerRefusals_data() {
    QTest::addColumn<QStringList>("texts");
    // named is the offending character, or its label for the quote, CR and LF.
    QTest::addColumn<int>("cell");  // counted from 1, as the message counts
    QTest::addColumn<QString>("named");
    QTest::newRow("double quote") << QStringList{QStringLiteral("a.bmp"), QStringLiteral("a\"b")}
                                  << 2 << QStringLiteral("引用符");
    QTest::newRow("CR") << QStringList{QStringLiteral("a\rb")} << 1 << QStringLiteral("CR");
    QTest::newRow("LF") << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                       QStringLiteral("c\n")}
                        << 3 << QStringLiteral("LF");
    QTest::newRow("emoji") << QStringList{QStringLiteral("x😀.bmp")} << 1 << QStringLiteral("😀");
    // The first text, ソ, is accepted, so the message names cell 2.
    QTest::newRow("yen sign") << QStringList{QStringLiteral("ソ"), QStringLiteral("¥100.bmp")} << 2
                              << QStringLiteral("¥");
    QTest::newRow("accented letter")
        << QStringList{QStringLiteral("café.bmp")} << 1 << QStringLiteral("é");
    QTest::newRow("hangul") << QStringList{QStringLiteral("그림.bmp")} << 1 << QStringLiteral("그");
}

void TestFormats::writerRefusals() {
    QFETCH(QStringList, texts);
    QFETCH(int, cell);
    QFETCH(QString, named);
    const QString where = QStringLiteral("%1番目").arg(cell);
    // Both writers are called with the same texts. The rate 5 has no effect on the refusal.
    for (const Error& error :
         {writeFavourites(texts).error(), writePackageList(5, texts).error()}) {
        QCOMPARE(error.code, ErrorCode::BadName);
        QVERIFY2(error.message.contains(where), qPrintable(error.message));
        QVERIFY2(error.message.contains(named), qPrintable(error.message));
        // detail holds the whole refused text, not just the offending character.
        QCOMPARE(error.detail, texts.at(cell - 1));
    }
}

// Runs of digits compare by value and letter case is ignored. Names equal but for case get a fixed
// order, with the locale deciding the order of letters.
void TestFormats::naturalOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("numbers by value")
        << "en_GB" << QStringList{"bird10.bmp", "bird2.bmp", "bird1.bmp", "bird11.bmp"}
        << QStringList{"bird1.bmp", "bird2.bmp", "bird10.bmp", "bird11.bmp"};
    // take002-1 comes before take2-9 because 002 and 2 are equal by value, and then 1 is less than
    // 9.
    QTest::newRow("numbers in the middle and leading zeros")
        << "en_GB" << QStringList{"take10-2.png", "take2-10.png", "take2-9.png", "take002-1.png"}
        << QStringList{"take002-1.png", "take2-9.png", "take2-10.png", "take10-2.png"};
    QTest::newRow("letter case ignored")
        << "en_GB" << QStringList{"bird10.bmp", "Bird3.bmp", "bird2.bmp", "BIRD1.BMP"}
        << QStringList{"BIRD1.BMP", "bird2.bmp", "Bird3.bmp", "bird10.bmp"};
    // Names equal but for case put the uppercase name first.
    QTest::newRow("same but for case: a fixed order")
        << "en_GB" << QStringList{"a.png", "A.png", "b.png"}
        << QStringList{"A.png", "a.png", "b.png"};
    QTest::newRow("the C locale too") << "C" << QStringList{"bird10.bmp", "Bird3.bmp", "bird2.bmp"}
                                      << QStringList{"bird2.bmp", "Bird3.bmp", "bird10.bmp"};
    // Run falls between jump and walk because case is ignored.
    QTest::newRow("folders and words") << "en_GB" << QStringList{"walk", "Run", "jump 12", "jump 9"}
                                       << QStringList{"jump 9", "jump 12", "Run", "walk"};
    // Hiragana and katakana together in the order of the syllabary, not by code point.
    QTest::newRow("Japanese kana") << "ja_JP" << QStringList{"き.png", "カ.png", "い.png", "あ.png"}
                                   << QStringList{"あ.png", "い.png", "カ.png", "き.png"};
    QTest::newRow("Japanese with numbers")
        << "ja_JP" << QStringList{"とり10.png", "とり9.png", "とり100.png"}
        << QStringList{"とり9.png", "とり10.png", "とり100.png"};
}

// sortNaturally sorts the list in place under the given locale.
void TestFormats::naturalOrder() {
    QFETCH(QString, locale);
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    formats::sortNaturally(names, QLocale(locale));
    QCOMPARE(names, sorted);
}

// A core application is enough because no widgets are created.
QTEST_GUILESS_MAIN(TestFormats)
#include "test_formats.moc"
