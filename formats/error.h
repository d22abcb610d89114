// SPDX-FileCopyrightText: 2026 The parapara authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace pp {

enum class ErrorCode {
    FileMissing,
    FileUnreadable,
    NotAPicture,
    PictureTooLarge,
    WriteFailed,
    FolderExists,
    FolderFailed,
    CopyFailed,
    RemoveFailed,
    LaunchFailed,
    BadListFile,
    TooManyCells,
    TooFewCells,
    MixedInputs,
    BadRate,
    BadName,
    OutOfMemory,
    VolumeUnreadable,
    Cancelled,
    EncodeFailed,
};

// What went wrong, in two parts: `message` is the sentence the user reads, `detail` names the
// file or value concerned (shown on its own line).
struct Error {
    ErrorCode code;
    QString message;
    QString detail;
};

// A memory allocation that failed, said the same way wherever it happens; `detail` names the
// file concerned, if any.
Error outOfMemoryError(QString detail = {});

// Thrown by a handler to abandon it; the handler guard of the window shows the error and puts
// the animation back as it was before the handler began.
class Failure : public std::exception {
public:
    explicit Failure(Error error)
        : error_(std::move(error)), what_((error_.message + u' ' + error_.detail).toUtf8()) {}
    const Error& error() const noexcept { return error_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Error error_;
    QByteArray what_;
};

// A value or the error that kept it from being made.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const noexcept { return v_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }
    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const Error& error() const { return std::get<1>(v_); }

    // The value, or a Failure that abandons the running handler.
    T take() && {
        if (!ok()) {
            throw Failure(std::get<1>(std::move(v_)));
        }
        return std::get<0>(std::move(v_));
    }

private:
    std::variant<T, Error> v_;
};

// Success or an error, for operations that give back nothing.
class [[nodiscard]] Status {
public:
    Status() = default;
    Status(Error error) : error_(std::move(error)) {}
    static Status success() { return {}; }

    bool ok() const noexcept { return !error_.has_value(); }
    explicit operator bool() const noexcept { return ok(); }
    const Error& error() const { return *error_; }
    void check() const {
        if (error_) {
            throw Failure(*error_);
        }
    }

private:
    std::optional<Error> error_;
};

}  // namespace pp
