#include "windowdriver.h"

#include "benchsupport.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace pp::bench {

QWidget* openWindow(QWidget& mainWindow, const QString& actionName, const QString& windowName) {
    auto* action = mainWindow.findChild<QAction*>(actionName);
    if (!action) {
        return nullptr;
    }
    action->trigger();
    QCoreApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == windowName && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

MessageCatcher::MessageCatcher() {
    QCoreApplication::instance()->installEventFilter(this);
}

MessageCatcher::~MessageCatcher() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool MessageCatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            if (count++ == 0) {
                firstShownNs = nowNs();
                firstText = box->text();
            }
            QTimer::singleShot(0, box, &QMessageBox::accept);
        }
    }
    return false;
}

}  // namespace pp::bench
