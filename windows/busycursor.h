// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

namespace pp {

// The hourglass for as long as a handler works, and the widget that starts the work disabled
// meanwhile; both come back however the handler ends, also when it fails.
class BusyCursor {
public:
    explicit BusyCursor(QWidget* disabled = nullptr) : disabled_(disabled) {
        if (disabled_) {
            wasEnabled_ = disabled_->isEnabled();
            disabled_->setEnabled(false);
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        QGuiApplication::restoreOverrideCursor();
        if (disabled_) {
            disabled_->setEnabled(wasEnabled_);
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QPointer<QWidget> disabled_;
    bool wasEnabled_ = true;
};

}  // namespace pp
