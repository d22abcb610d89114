// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/testenv.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTest>

namespace pp::test {

// The temporary folder is created before previous_ is read, and both happen before the body
// switches directory, so previous_ always holds the directory that was current before. If the
// folder cannot be made or entered, qFatal ends the run, so no test goes on in the wrong
// directory.
TempCurrentDir::TempCurrentDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        qFatal("cannot make a temporary current directory");
    }
}

// Only the directory is restored here. The QTemporaryDir member is destroyed after this body, so
// its folder is removed once it is no longer the current directory.
TempCurrentDir::~TempCurrentDir() {
    QDir::setCurrent(previous_);
}

// Members are built in declaration order: cwd first, then platform, then app. So the fresh
// directory is already current when the platform and the program are made. The platform is given
// the source tree's data folder for the bundled pictures.
AppFixture::AppFixture(int backgroundThreads, const QString& userData)
    : platform(QStringList{QStringLiteral(PARAPARA_SOURCE_DATADIR)}) {
    // An empty userData keeps the platform's own fresh folder; only a given one replaces it, and
    // only before the program is made so that the program sees it.
    if (!userData.isEmpty()) {
        platform.userData = userData;
    }
    // start() is called only once the program is fully constructed on the configured platform.
    app = std::make_unique<ParaparaApp>(platform, backgroundThreads);
    app->start();
}

AppFixture::~AppFixture() {
    // The program is torn down first, explicitly, while the platform and the temporary current
    // directory it was started with still exist.
    app.reset();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    // The parent folder is made first so a path into a new subfolder can be written. A failed open
    // or a short write ends the run through qFatal instead of leaving a partial file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A marker rather than an empty array, so an unreadable file never compares equal to an
        // expected empty file.
        return QByteArray("<missing>");
    }
    return file.readAll();
}

QByteArray listRecord(const QByteArray& text) {
    // For example, listRecord("a.bmp") gives the bytes "a.bmp" in double quotes followed by CR LF.
    // The text is not escaped, so an embedded quote is written as is.
    return '"' + text + "\"\r\n";
}

QWidget* openWindow(ParaparaApp& app, const QString& objectName) {
    // The main window is matched by name before any secondary window is touched.
    if (objectName == app.mainWindow().objectName()) {
        return &app.mainWindow();
    }
    SecondaryWindows& windows = app.windows();
    // The initializer calls get() on all seven holders before any name is compared, so one call
    // reaches every listed window, whichever name is asked for.
    QWidget* const made[] = {&windows.cellPicker.get(), &windows.cellCountDialog.get(),
                             &windows.howTo.get(),      &windows.sampleDialog.get(),
                             &windows.favourites.get(), &windows.packageExport.get(),
                             &windows.packageLoad.get()};
    for (QWidget* window : made) {
        if (window->objectName() == objectName) {
            return window;
        }
    }
    // Null when no listed window has that object name.
    return nullptr;
}

namespace {

QAction* menuItem(AppFixture& fx, const QString& action) {
    // The item is looked up by object name among all of the main window's children. A missing one
    // ends the run, so callers may use the pointer without a check.
    auto* item = fx.mainWindow().findChild<QAction*>(action);
    if (!item) {
        qFatal("no menu item %s", qPrintable(action));
    }
    return item;
}

}  // namespace

void chooseMenu(AppFixture& fx, const QString& action) {
    menuItem(fx, action)->trigger();
}

bool menuChecked(AppFixture& fx, const QString& action) {
    return menuItem(fx, action)->isChecked();
}

void clickButton(QWidget* window, const QString& name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    // QVERIFY2 returns from this function on failure, so a missing button fails the test and sends
    // no click.
    QVERIFY2(button, qPrintable(QStringLiteral("no button ") + name));
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList listed(const QListWidget* list) {
    QStringList names;
    // Entries are collected by row index, in the order the list holds them, not in the order
    // shown.
    for (int i = 0; i < list->count(); ++i) {
        names << list->item(i)->text();
    }
    return names;
}

QListWidgetItem* clickEntry(QListWidget* list, const QString& text,
                            Qt::KeyboardModifiers modifiers) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    // An exact, case-sensitive match is required. With no match or several, nothing is clicked and
    // the caller gets null to check.
    if (found.size() != 1) {
        return nullptr;
    }
    // The entry is scrolled into view first, so that visualItemRect gives a point inside the
    // viewport. The click goes to that rectangle's centre, with the given modifiers.
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                      list->visualItemRect(found.front()).center());
    return found.front();
}

void doubleClickEntry(QListWidget* list, QListWidgetItem* item) {
    list->scrollToItem(item);
    // The point is computed once, after scrolling, so all three events land on the same spot.
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList cellNames(const AnimationData& animation) {
    QStringList names;
    // One name per frame, in frame order; reserving avoids regrowth for the large frame table.
    names.reserve(animation.frames.size());
    for (const Frame& frame : animation.frames) {
        names << frame.cellName;
    }
    return names;
}

QString animationDifference(const AnimationData& a, const AnimationData& b) {
    // Checks run from the scalar fields to the cell table to the pictures. Only the first
    // difference found is reported, so the message names one part.
    if (a.cellCount != b.cellCount || a.pickPos != b.pickPos || a.loadedCount != b.loadedCount ||
        a.frameRate != b.frameRate || a.countMark != b.countMark || a.rateMark != b.rateMark ||
        a.timerInterval != b.timerInterval || a.loadStarted != b.loadStarted) {
        return QStringLiteral("counts, rate or marks changed");
    }
    if (a.cellPaths() != b.cellPaths() || cellNames(a) != cellNames(b)) {
        return QStringLiteral("the cell table changed");
    }
    for (int i = 0; i < kSlotCount; ++i) {
        // Pictures are compared by cacheKey, not by pixels. A picture replaced by one with
        // identical pixels but new data still counts as changed, while an untouched shared copy
        // does not.
        if (a.frames.at(i).picture.cacheKey() != b.frames.at(i).picture.cacheKey()) {
            return QStringLiteral("frame slot %1 changed").arg(i);
        }
    }
    return {};
}

void verifyAnimationUnchanged(const AnimationData& before, const AnimationData& now) {
    const QString changed = animationDifference(before, now);
    // An empty difference means the animation is unchanged.
    QVERIFY2(changed.isEmpty(), qPrintable(changed));
}

void compareAnimation(const AnimationData& actual, const AnimationData& expected) {
    // Each QCOMPARE returns on its first mismatch, so the failure names the field. Unlike
    // animationDifference, pictures below are compared by pixel content.
    QCOMPARE(actual.cellCount, expected.cellCount);
    QCOMPARE(actual.countMark, expected.countMark);
    QCOMPARE(actual.loadedCount, expected.loadedCount);
    QCOMPARE(actual.loadStarted, expected.loadStarted);
    QCOMPARE(actual.frameRate, expected.frameRate);
    QCOMPARE(actual.rateMark, expected.rateMark);
    QCOMPARE(actual.timerInterval, expected.timerInterval);
    QCOMPARE(actual.pickPos, expected.pickPos);
    QVERIFY(actual.cellPaths() == expected.cellPaths());
    QVERIFY(cellNames(actual) == cellNames(expected));
    for (int i = 0; i < kSlotCount; ++i) {
        QVERIFY2(actual.frames.at(i).source == expected.frames.at(i).source,
                 qPrintable(QStringLiteral("slot %1's file").arg(i)));
        QVERIFY2(
            actual.frames.at(std::size_t(i)).picture == expected.frames.at(std::size_t(i)).picture,
            qPrintable(QStringLiteral("slot %1").arg(i)));
    }
}

QByteArray encodeGif(const QImage& source) {
    // Threshold dithering keeps flat areas exactly one index. The table is padded to 256 entries,
    // unused ones black, to match the size the flag byte below declares.
    const QImage image = source.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QList<QRgb> table = image.colorTable();
    table.resize(256, qRgb(0, 0, 0));
    QByteArray out("GIF89a");
    // GIF stores 16-bit values low byte first.
    auto put16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    put16(image.width());
    put16(image.height());
    out.append(char(0xF7));  // global colour table of 256 entries
    // Background colour index and pixel aspect ratio, both zero.
    out.append('\0');
    out.append('\0');
    for (QRgb c : table) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // The image descriptor: the separator, a full-size frame at the origin, and a zero flag byte,
    // so no local colour table and no interlacing.
    out.append(',');
    put16(0);
    put16(0);
    put16(image.width());
    put16(image.height());
    out.append('\0');
    // With a minimum code size of 8, the literals are 0..255, the clear code is 256, the end code
    // is 257, and the decoder's first new table entry is 258.
    out.append(char(8));  // minimum code size
    // Literal codes only, with a clear code often enough that the code width stays 9 bits.
    QByteArray data;
    quint32 bits = 0;
    int nbits = 0;
    // Codes are packed least significant bit first into a bit buffer, and every whole byte is
    // moved out at once. This leaves fewer than 8 bits pending, so the buffer never holds more
    // than 16. Example: the first code 256 gives bits 0x100 and nbits 9; 0x00 is appended, leaving
    // bits 1 and nbits 1.
    auto emit9 = [&](int code) {
        bits |= quint32(code) << nbits;
        nbits += 9;
        while (nbits >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            nbits -= 8;
        }
    };
    int sinceClear = 0;
    emit9(256);
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // After a clear, the decoder's first code adds no table entry and each later code adds
            // one, starting at 258. After 254 literals its next entry would be 511, still below
            // 512, where it would widen codes to 10 bits.
            if (sinceClear == 254) {
                emit9(256);
                sinceClear = 0;
            }
            emit9(line[x]);
            ++sinceClear;
        }
    }
    // The end-of-information code. Any bits still pending are flushed as a final partial byte,
    // padded with zeros.
    emit9(257);
    if (nbits > 0) {
        data.append(char(bits & 0xFF));
    }
    // The pixel data goes out as sub-blocks of at most 255 bytes, each preceded by its length. A
    // zero-length block ends the data, then the trailer follows.
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(';');
    return out;
}

QString writePicture(const QString& path, QColor colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    // The black mark covers the top-left eighth in each direction: 31 by 20 pixels at the default
    // 250 by 160. It stays well away from the centre that centreColour reads.
    p.fillRect(QRect(0, 0, size.width() / 8, size.height() / 8), Qt::black);
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString suffix = QFileInfo(path).suffix().toLower();
    // GIF goes through the hand-written encoder, since QImage cannot save it.
    if (suffix == u"gif") {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(encodeGif(image)) < 0) {
            qFatal("cannot write test picture %s", qPrintable(path));
        }
        return path;
    }
    // Any suffix other than gif or bmp, jpg included, is saved as JPEG at quality 95.
    const char* format = suffix == u"bmp" ? "BMP" : "JPEG";
    if (!image.save(path, format, 95)) {
        qFatal("cannot write test picture %s", qPrintable(path));
    }
    return path;
}

QColor centreColour(const QImage& image) {
    // Integer halves: at 250 by 160 this is the pixel at (125, 80).
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool nearColour(const QColor& a, const QColor& b) {
    // Each channel may differ by at most 2, inclusive; alpha is not compared.
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 &&
           qAbs(a.blue() - b.blue()) <= 2;
}

qreal screenScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    // An unset, non-numeric or non-positive value gives 1.0.
    return ok && scale > 0 ? scale : 1.0;
}

}  // namespace pp::test
