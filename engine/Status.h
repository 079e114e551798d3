#pragma once
// How the Qt-free libraries report a failure: a Status (success, or a failure with a
// message for the user) and a Result<T> (a value, or the failure that kept it from being
// made). Never an exception across a library's interface.

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace ov {

class [[nodiscard]] Status {
public:
    // Success.
    Status() = default;
    static Status Failure(std::string message) { return Status(std::move(message)); }

    bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // What went wrong, said for the user ("cannot write X"); empty on success.
    const std::string& Message() const { return message_; }

    // The same failure with what was being done in front: "X.ovd: " + message.
    Status& Prefix(const std::string& context) {
        if (failed_) message_ = context + message_;
        return *this;
    }

private:
    explicit Status(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    // A failure. A successful Status here is a programming error; it still reads as one.
    Result(Status failure) : status_(std::move(failure)) {
        assert(!status_.Ok());
        if (status_.Ok()) status_ = Status::Failure("no value");
    }

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const Status& GetStatus() const { return status_; }
    const std::string& Message() const { return status_.Message(); }

    // Only when Ok().
    T& Value() & { return *value_; }
    const T& Value() const& { return *value_; }
    T&& Value() && { return std::move(*value_); }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

private:
    std::optional<T> value_;
    Status status_;
};

} // namespace ov
