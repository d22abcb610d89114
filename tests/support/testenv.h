// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/testing/testplatform.h"
#include "windows/application.h"
#include "windows/mainwindow.h"
#include "windows/secondarywindows.h"

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace pp::test {

// Makes a fresh temporary folder the current directory for the life of the object.
class TempCurrentDir {
public:
    TempCurrentDir();
    ~TempCurrentDir();
    QString path() const { return dir_.path(); }
    // Absolute path of a file in the folder.
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The whole program on the test double, started in a fresh current directory. The bundled
// pictures are found in the source tree's data folder, as the real program finds its own.
struct AppFixture {
    // `backgroundThreads`: the program's background pool, one thread a core when 0. `userData`:
    // the user's data folder, shared with other runs; the platform's own fresh one when empty.
    explicit AppFixture(int backgroundThreads = 0, const QString& userData = {});
    ~AppFixture();

    TempCurrentDir cwd;
    TestPlatform platform;
    std::unique_ptr<ParaparaApp> app;

    MainWindow& mainWindow() { return app->mainWindow(); }
    AnimationDocument& document() { return app->document(); }
    AnimationState& state() { return app->document().state(); }
};

// Writes a picture of one flat colour, with a mark in one corner so pictures differ in more
// than colour; format by the suffix (bmp, gif, jpg).
QString writePicture(const QString& path, QColor colour, QSize size = QSize(250, 160));
// Writes bytes to a file, making its folder first; a file that cannot be written ends the run.
void writeBytes(const QString& path, const QByteArray& bytes);
// A file's bytes, or "<missing>" when it cannot be read.
QByteArray readBytes(const QString& path);
// One record of a list file: the text in double quotes, then CR LF.
QByteArray listRecord(const QByteArray& text);

// The window with this object name ("Form1" … "Form8"), every secondary window made at its
// first use as the program makes it.
QWidget* openWindow(ParaparaApp& app, const QString& objectName);
// Chooses the main window's menu item with this object name, as the user does.
void chooseMenu(AppFixture& fx, const QString& action);
// Whether the main window's menu item with this object name is checked.
bool menuChecked(AppFixture& fx, const QString& action);
// Opens a secondary window through the main window's menu item, as the user does.
template <class T>
T& openThroughMenu(AppFixture& fx, const QString& action,
                   WindowHolder<T> SecondaryWindows::*holder) {
    chooseMenu(fx, action);
    T* form = (fx.app->windows().*holder).ifExists();
    if (!form) {
        qFatal("menu item %s opened no window", qPrintable(action));
    }
    return *form;
}
// Clicks the button with this object name in a window.
void clickButton(QWidget* window, const QString& name);
// The screen's scale factor the run was started with (QT_SCALE_FACTOR), 1 without one.
qreal screenScale();

// The texts of a list's entries, in order.
QStringList listed(const QListWidget* list);
// Clicks the entry of a list with this text, scrolled into view, as the user does (with the
// modifier keys held); the entry,
// or null (and no click) when the list holds none or more than one of that text.
QListWidgetItem* clickEntry(QListWidget* list, const QString& text,
                            Qt::KeyboardModifiers modifiers = {});
// Double-clicks an entry of a list, scrolled into view, with the press, double-click and
// release a real double-click delivers (QTest's mouseDClick alone sends no press).
void doubleClickEntry(QListWidget* list, QListWidgetItem* item);

// The cell table's names, entry by entry.
QStringList cellNames(const AnimationData& animation);
// What differs between two states of the animation, empty when nothing does.
QString animationDifference(const AnimationData& a, const AnimationData& b);
// Fails the test, naming what changed, when the animation is not as it was in the snapshot.
void verifyAnimationUnchanged(const AnimationData& before, const AnimationData& now);
// Compares two states of the animation part by part, so a failure names the part.
void compareAnimation(const AnimationData& actual, const AnimationData& expected);

// A GIF file of the picture (Qt reads GIF but does not write it).
QByteArray encodeGif(const QImage& image);
// The colour in the middle of a picture.
QColor centreColour(const QImage& image);
// Equal within what scaling and a PNG round trip may change (2 per channel).
bool nearColour(const QColor& a, const QColor& b);

}  // namespace pp::test
