/*
 * Base window for the program's dialogs, built in code. The constructor sets the object name,
 * title, icon, a title bar with only a system menu and close button, and the client size. formLoad
 * centres the window on the primary screen, and showForm shows, raises and activates it. Closing
 * runs formUnload through the context's guard, accepts the close and emits closedByUser.
 */
#include "form.h"

#include "appicon.h"
#include "dialogcontrols.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace pp {

Form::Form(AppContext& context, const QString& name, const QString& caption, QSize clientSize)
    : context_(context) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(appIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    resize(clientSize);
}

void Form::formLoad() {
    centreOnScreen();
}

void Form::centreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // Moving by the difference of the two centres puts the window's centre on the centre of
        // the available area; rect() is the widget's own size, so the frame is not counted.
        move(area.center() - rect().center());
    }
}

void Form::fitTextsToDesign() {
    fitFontToDesign(this);
}

void Form::showForm() {
    show();
    raise();
    activateWindow();
}

void Form::closeEvent(QCloseEvent* event) {
    context_.guard.run([this] { formUnload(); });
    event->accept();
    Q_EMIT closedByUser();
}

}  // namespace pp
