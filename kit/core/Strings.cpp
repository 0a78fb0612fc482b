/*
 * Compares and cuts strings byte by byte and formats sizes, without asking the locale.
 */
#include "kit/core/Strings.h"

#include <algorithm>

namespace {

char toLowerAscii(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

// Compares from the back. The length check must come first, since std::equal takes the length of
// the ending alone and would otherwise run past the start of a shorter text. An empty ending
// matches everything.
bool ofEndsWithIgnoringCase(std::string_view text, std::string_view lowerCaseEnding) {
    return text.size() >= lowerCaseEnding.size() &&
           std::equal(lowerCaseEnding.rbegin(), lowerCaseEnding.rend(), text.rbegin(),
                      [](char wanted, char found) { return wanted == toLowerAscii(found); });
}

std::string ofLastPathComponent(std::string_view path) {
    const auto separator = path.find_last_of("/\\");
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string ofSizeToString(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}
