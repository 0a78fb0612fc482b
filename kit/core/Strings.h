// Small operations on names and paths that do not depend on the locale.
#pragma once

#include <string>
#include <string_view>

/// Whether `text` ends in `lowerCaseEnding`, taking no notice of the case of ASCII letters.
bool ofEndsWithIgnoringCase(std::string_view text, std::string_view lowerCaseEnding);

/// What follows the last slash or backslash; the whole path when it holds neither.
std::string ofLastPathComponent(std::string_view path);

/// "800 x 600".
std::string ofSizeToString(long long width, long long height);
