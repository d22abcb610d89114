#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class QWidget;

namespace pp::bench {

// Chooses the main window's menu item of that object name and returns the top-level window of
// the given object name it opened, or nullptr when there is none.
QWidget* openWindow(QWidget& mainWindow, const QString& actionName, const QString& windowName);

// Answers every message box as soon as it is shown and remembers the first one, so that a
// handler that ends with a message runs to its end without a person.
class MessageCatcher : public QObject {
public:
    MessageCatcher();
    ~MessageCatcher() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    int count = 0;
    QString firstText;
    std::int64_t firstShownNs = 0;
};

}  // namespace pp::bench
