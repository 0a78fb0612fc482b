// Takes numbers, flags and words off the front of an attribute's value, alike in every locale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace svg {

std::string_view trimmed(std::string_view text);

/// Every operation first passes over white space.
class Scanner {
public:
    explicit Scanner(std::string_view text) : remaining(text) {}

    bool atEnd();

    /// Takes `character` if it comes next.
    bool skip(char character);

    /// Takes a number and the comma after it, if any. One too large for a double is infinite.
    std::optional<double> number();

    /// Takes numbers for as long as there are any.
    std::vector<double> numbers();

    /// Takes a single 0 or 1 and the comma after it, if any.
    std::optional<bool> flag();

    std::optional<char> letter();

    /// Takes a run of letters, which may be empty.
    std::string_view word();

    std::string_view rest() const { return trimmed(remaining); }

private:
    void skipSpace();

    std::string_view remaining;
};

} // namespace svg
