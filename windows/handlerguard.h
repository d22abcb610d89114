// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "animation/animationstate.h"
#include "formats/error.h"
#include "platform/platform.h"
#include "transactions/animationdocument.h"
#include "transactions/history.h"

#include <QObject>

#include <functional>
#include <new>
#include <optional>

namespace pp {

// Every event handler of every window runs through here. A handler that fails (a platform
// operation that failed, a value out of range, memory exhausted) is abandoned: the animation is
// put back exactly as it was before the handler began, and one message box names what failed.
// The program keeps running.
class HandlerGuard {
public:
    // `document` may be made after the guard, as long as no handler runs before it exists.
    HandlerGuard(Platform& platform, AnimationDocument& document)
        : platform_(platform), document_(document) {}

    // Called by a handler: when it ends without failing, what it changed of the animation is one
    // undo step of this name. A handler that names none records nothing.
    void recordStep(const StepName& name, bool mergeable = false) {
        stepName_ = name;
        mergeable_ = mergeable;
    }

    template <class F>
    void run(F&& handler) {
        // A handler that calls another (「登録する」 ends with 「やめる」) stays one action.
        if (depth_ > 0) {
            std::invoke(std::forward<F>(handler));
            return;
        }
        const AnimationData before = document_.state().snapshot();
        stepName_.reset();
        ++depth_;
        try {
            std::invoke(std::forward<F>(handler));
            --depth_;
            record(before);
        } catch (const Failure& failure) {
            --depth_;
            fail(before, failure.error());
        } catch (const std::bad_alloc&) {
            --depth_;
            fail(before, outOfMemoryError());
        }
    }

    // The message box for an error: how every window shows one.
    void showError(const Error& error);
    // The text of the message box for an error.
    static QString messageText(const Error& error);
    static QString messageTitle();

private:
    void fail(const AnimationData& before, const Error& error);
    void record(const AnimationData& before);

    Platform& platform_;
    AnimationDocument& document_;
    std::optional<StepName> stepName_;
    bool mergeable_ = false;
    int depth_ = 0;
};

// Connects a signal to a handler that runs under the guard: the one way a window connects a
// handler of the user's actions, so that none can escape the guard. `handler` is a member
// function of `receiver`, given the signal's first arguments as it takes them, or any callable
// taking none. A plain connect is left for displays that follow a change and cannot fail
// (tests/check_handlers.sh holds the list).
template <class Sender, class Signal, class Receiver, class Base, class... Args>
QMetaObject::Connection connectHandler(HandlerGuard& guard, Sender* sender, Signal signal,
                                       Receiver* receiver, void (Base::*handler)(Args...)) {
    return QObject::connect(sender, signal, receiver, [&guard, receiver, handler](Args... args) {
        guard.run([&] { (receiver->*handler)(args...); });
    });
}

template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectHandler(HandlerGuard& guard, Sender* sender, Signal signal,
                                       Receiver* receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver,
                            [&guard, handler]() { guard.run([&] { std::invoke(handler); }); });
}

// The same, then `show` whether the handler failed or not: for a menu item whose check mark Qt
// moved on the click before any handler ran, the mark is put where the state says it is.
template <class Sender, class Signal, class Receiver, class Handler, class Show>
QMetaObject::Connection connectHandler(HandlerGuard& guard, Sender* sender, Signal signal,
                                       Receiver* receiver, Handler handler, Show show) {
    return QObject::connect(sender, signal, receiver, [&guard, handler, show]() {
        guard.run([&] { std::invoke(handler); });
        std::invoke(show);
    });
}

}  // namespace pp
