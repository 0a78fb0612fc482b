// The outcome of an operation that can fail for a reason a person should hear.
#pragma once

#include <optional>
#include <string>
#include <utility>

class [[nodiscard]] ofResult {
public:
    static ofResult success() { return ofResult(std::nullopt); }

    /// `reason` is a phrase that can follow a file name and a colon.
    static ofResult failure(std::string reason) { return ofResult(std::move(reason)); }

    explicit operator bool() const { return !failureReason; }

    /// Empty after a success.
    std::string reason() const { return failureReason.value_or(""); }

private:
    explicit ofResult(std::optional<std::string> reason) : failureReason(std::move(reason)) {}

    std::optional<std::string> failureReason;
};
