/*
 * Cuts numbers, flags, letters and words off the front of a text, for the attribute grammars built
 * on it. Each read first drops white space and returns none, or an empty result, when something
 * else comes next; that stays in place for the caller to try otherwise. Numbers and flags also
 * take one comma after them, so callers need not deal with separators.
 */
#include "kit/svg/Scanner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace svg {

namespace {

constexpr std::string_view whiteSpace = " \t\r\n\f";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(whiteSpace);
    // Text of nothing but white space has no first character to keep and gives an empty view.
    return first == std::string_view::npos
               ? std::string_view{}
               : text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool Scanner::atEnd() {
    skipSpace();
    return remaining.empty();
}

bool Scanner::skip(char character) {
    if (atEnd() || remaining.front() != character) {
        return false;
    }
    remaining.remove_prefix(1);
    return true;
}

std::optional<double> Scanner::number() {
    skipSpace();
    const bool negative = remaining.starts_with('-');
    // from_chars accepts no plus sign, so the sign is cut off here and applied at the end.
    const std::string_view digits =
        remaining.substr(negative || remaining.starts_with('+') ? 1 : 0);
    // Left to itself from_chars would also take "inf" and "nan".
    if (digits.empty() || !(isDigit(digits.front()) || digits.front() == '.')) {
        return std::nullopt;
    }
    double value = 0;
    // Stops where the number can go no further: "1.5.5" reads as 1.5 and then .5, and "2em" leaves
    // "em" because no digits follow the e.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    const std::string_view taken = digits.substr(0, end - digits.data());
    if (error == std::errc::result_out_of_range) {
        // With the sign gone, a minus can only belong to the exponent: 1e-400 becomes 0, while
        // 1e400 becomes infinity.
        const bool tiny = taken.find('-') != std::string_view::npos;
        value = tiny ? 0 : std::numeric_limits<double>::infinity();
    }
    remaining = digits.substr(taken.size());
    // Just one comma goes, so in "1,,2" the next read meets the second and returns none.
    skip(',');
    return negative ? -value : value;
}

std::vector<double> Scanner::numbers() {
    std::vector<double> values;
    while (const std::optional<double> value = number()) {
        values.push_back(*value);
    }
    return values;
}

std::optional<bool> Scanner::flag() {
    // Takes a single character, since arc flags may be written without a gap: "01" is two flags.
    const bool set = skip('1');
    if (!set && !skip('0')) {
        return std::nullopt;
    }
    skip(',');
    return set;
}

std::optional<char> Scanner::letter() {
    if (atEnd() || !isLetter(remaining.front())) {
        return std::nullopt;
    }
    const char found = remaining.front();
    remaining.remove_prefix(1);
    return found;
}

std::string_view Scanner::word() {
    skipSpace();
    const auto end = std::find_if_not(remaining.begin(), remaining.end(), isLetter);
    const std::string_view found = remaining.substr(0, end - remaining.begin());
    remaining.remove_prefix(found.size());
    return found;
}

void Scanner::skipSpace() {
    // If nothing but white space is left, the search gives npos, which the minimum turns into the
    // whole length.
    remaining.remove_prefix(std::min(remaining.find_first_not_of(whiteSpace), remaining.size()));
}

} // namespace svg
