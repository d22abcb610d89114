// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/appcontext.h"
#include "windows/handlerguard.h"

#include <QFont>
#include <QWidget>

#include <optional>

namespace pp {

// A secondary window. It is made at its first use (its initialise runs then), shown modeless,
// keeps its controls while hidden, and is discarded when the user closes it with its close box;
// the next use makes it afresh. Its texts follow the language, shown or hidden: a derived
// window sets them all in retranslate(), which its constructor calls once.
class SecondaryWindow : public QWidget {
    Q_OBJECT

public:
    SecondaryWindow(AppContext& context, const QString& name, QSize clientSize);

    // Runs once, right after the window is made.
    virtual void initialise();
    // Shows the window modeless and brings it to the front.
    void showWindow();
    // Sizes the window's font so that its texts fit their designed boxes, from the font the
    // window had before the first fitting: the same texts always get the same size.
    virtual void fitTextsToDesign();

Q_SIGNALS:
    // The close box was used; the window is about to be discarded.
    void closedByUser();

protected:
    // Runs when the close box discards the window.
    virtual void resetOnClose() {}
    void closeEvent(QCloseEvent* event) override;
    // Sets every text of the window (its title too) in the current language.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;

    // Connects a signal to a handler of the derived window, run under the handler guard.
    template <class Sender, class Signal, class Window>
    void on(Sender* sender, Signal signal, void (Window::*handler)()) {
        connectHandler(context_.guard, sender, signal, static_cast<Window*>(this), handler);
    }
    // The same for any callable taking no arguments.
    template <class Sender, class Signal, class Handler>
    void on(Sender* sender, Signal signal, Handler handler) {
        connectHandler(context_.guard, sender, signal, this, handler);
    }
    void centreOnScreen();

    AppContext& context_;

private:
    std::optional<QFont> designFont_;
};

// Holds the one instance of a secondary window.
template <class T>
class WindowHolder {
public:
    explicit WindowHolder(AppContext& context) : context_(context) {}

    bool exists() const { return bool(window_); }
    T* ifExists() const { return window_.get(); }
    // The window, made (and loaded) at first use.
    T& get() {
        if (!window_) {
            auto window = std::make_unique<T>(context_);
            QObject::connect(window.get(), &SecondaryWindow::closedByUser, window.get(),
                             [this] { window_.release()->deleteLater(); });
            window_ = std::move(window);
            window_->fitTextsToDesign();
            window_->initialise();
        }
        return *window_;
    }
    void show() { get().showWindow(); }

private:
    AppContext& context_;
    std::unique_ptr<T> window_;
};

}  // namespace pp
