// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/howtowindow.h"

#include "platform/platform.h"
#include "windows/dialogcontrols.h"
#include "windows/handlerguard.h"
#include "windows/twips.h"

#include <QPushButton>

namespace pp {

namespace {

// Object names from the window's design: automation, the accessibility tree and the tests find
// the controls by them.
namespace names {
const QString window = QStringLiteral("Form4");
const QString dismissButton = QStringLiteral("Command1");
const QString paintButton = QStringLiteral("Command2");
const QString firstWords = QStringLiteral("Label1");
const QString steps = QStringLiteral("Label2");
const QString fileTypes = QStringLiteral("Label7");
const QString drawWords = QStringLiteral("Label8");
}  // namespace names

constexpr QColor kGreen = bgrColour(0x00C0FFC0);
constexpr QColor kGrey = bgrColour(0x00C0C0C0);
constexpr QColor kYellow = bgrColour(0x00C0FFFF);

// Whether the desktop entry of `program` says it paints. Most desktops open PNG pictures in a
// viewer, whose entry may name RasterGraphics beside Viewer; some programs that only show
// pictures name Graphics alone.
bool paints(const DesktopProgram& program) {
    return program.categories.contains(QStringLiteral("RasterGraphics")) &&
           !program.categories.contains(QStringLiteral("Viewer"));
}

}  // namespace

HowToWindow::HowToWindow(AppContext& context)
    : SecondaryWindow(context, names::window, twipsSize(4740, 3420)) {
    setFixedSize(twipsSize(4740, 3420));
    setBackColour(this, kGreen);

    firstWords_ = makeLabel(this, names::firstWords, {}, twipsRect(240, 360, 495, 255), kGreen);
    paintButton_ = makeButton(this, names::paintButton, {}, twipsRect(720, 240, 1335, 375));
    setBackColour(paintButton_, kGrey);
    drawWords_ = makeLabel(this, names::drawWords, {}, twipsRect(2040, 360, 2535, 255), kGreen);
    steps_ = placeLabel(new FixedPitchLabel(this), names::steps, twipsRect(240, 720, 4215, 1815),
                        kGreen);
    dismissButton_ = makeButton(this, names::dismissButton, {}, twipsRect(480, 2760, 1575, 495));
    setBackColour(dismissButton_, kGrey);
    fileTypes_ = makeLabel(this, names::fileTypes, {}, twipsRect(2640, 2760, 1695, 495), kYellow);
    fileTypes_->setWordWrap(true);
    retranslate();

    setTabOrder(dismissButton_, paintButton_);
    dismissButton_->setFocus();
    on(dismissButton_, &QPushButton::clicked, &HowToWindow::dismiss);
    on(paintButton_, &QPushButton::clicked, &HowToWindow::startPaintProgram);
}

void HowToWindow::retranslate() {
    setWindowTitle(tr("How to play"));
    // One sentence in three parts: the button sits between two labels.
    //: Before the button "a paint program", in a box for about five letters.
    firstWords_->setText(tr("Use"));
    //: A button between "Use" and "to draw your pictures first."; it starts a paint program.
    paintButton_->setText(tr("a paint program"));
    //: After the button "a paint program".
    drawWords_->setText(tr("to draw your pictures first."));
    //: Drawn line by line at a fixed pitch: keep the nine lines (blank every other one), each no
    //: wider than the window. "Load cells" is the menu item, "Start" the main window's button.
    steps_->setText(
        tr("(The screen is about 250 × 160 pixels.)\n"
           "\n"
           "Then choose \"Load cells\" in the menu\n"
           "\n"
           "and pick your pictures, one for each frame.\n"
           "\n"
           "Now just press Start! Your very own\n"
           "\n"
           "original animation is ready."));
    //: Closes the how-to window.
    dismissButton_->setText(tr("Got it"));
    //: Wraps in a small box of two short lines.
    fileTypes_->setText(tr(".bmp .gif .jpg .jpeg files can be used."));
}

QStringList HowToWindow::paintPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("pbrush.exe")};
#else
    return {QStringLiteral("kolourpaint"), QStringLiteral("mtpaint"), QStringLiteral("pinta"),
            QStringLiteral("gimp"), QStringLiteral("krita")};
#endif
}

QStringList HowToWindow::installedPaintPrograms(const Platform& platform) {
    QStringList installed;
    for (const DesktopProgram& program : platform.programsFor(QStringLiteral("image/png"))) {
        if (paints(program) && !installed.contains(program.executable)) {
            installed << program.executable;
        }
    }
    for (const QString& program : paintPrograms()) {
        if (!installed.contains(program) && platform.programExists(program)) {
            installed << program;
        }
    }
    return installed;
}

void HowToWindow::initialise() {
    move(px(1800), px(1800));
}

void HowToWindow::dismiss() {
    hide();
}

void HowToWindow::startPaintProgram() {
    // Every press starts one more; nothing checks whether one already runs.
    const QStringList programs = paintPrograms();
    QString reasons;
    for (const QString& program : installedPaintPrograms(context_.platform)) {
        const Status started = context_.platform.launchProgram(program);
        if (started.ok()) {
            return;
        }
        reasons += u'\n' + program + QStringLiteral(": ") + started.error().message;
    }
    context_.guard.showError(Error{
        ErrorCode::LaunchFailed, tr("Could not start a paint program."),
        //: %1: the programs' names, separated by commas.
        tr("Looked for these programs: %1").arg(programs.join(QStringLiteral(", "))) + reasons});
}

}  // namespace pp
