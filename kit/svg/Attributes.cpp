/*
 * Looks up the attributes of an element as trimmed views and turns lengths into user units. A
 * property starts from the attribute of its name and gives way to the style text, while a length
 * goes from the lookup through parseLength, where a missing attribute becomes empty text and so
 * none. The views point into the stored strings and last only as long as those stay unchanged.
 */
#include "kit/svg/Attributes.h"

#include "kit/svg/Scanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace svg {

namespace {

constexpr double inch = 96;
constexpr double fontSize = 16;

constexpr std::array<std::pair<std::string_view, double>, 9> units{{
    {"", 1},
    {"px", 1},
    {"in", inch},
    {"cm", inch / 2.54},
    {"mm", inch / 25.4},
    {"pt", inch / 72},
    {"pc", inch / 6},
    {"em", fontSize},
    {"ex", fontSize / 2},
}};

} // namespace

std::optional<double> parseLength(std::string_view text, double whole) {
    Scanner scanner(text);
    const std::optional<double> value = scanner.number();
    if (!value) {
        return std::nullopt;
    }
    // The scanner has already dropped the white space after the number, so "50 %" counts like
    // "50%": of a whole of 200 both give 100.
    if (scanner.rest() == "%") {
        return *value * whole / 100;
    }
    for (const auto& [unit, size] : units) {
        if (scanner.rest() == unit) {
            return *value * size;
        }
    }
    return std::nullopt;
}

double diagonalOf(Point viewport) {
    // The division makes the answer for a square its side; 300 by 400 gives 500 / 1.414, about
    // 354.
    return std::hypot(viewport.x, viewport.y) / std::numbers::sqrt2;
}

std::optional<std::string_view> Attributes::find(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    return trimmed(found->second);
}

std::optional<std::string_view> Attributes::property(std::string_view name) const {
    std::optional<std::string_view> value = find(name);
    for (std::string_view style = find("style").value_or(""); !style.empty();) {
        const std::string_view declaration = style.substr(0, style.find(';'));
        // The last declaration may lack its semicolon, so the cut is held to what is left.
        style.remove_prefix(std::min(declaration.size() + 1, style.size()));
        const auto colon = declaration.find(':');
        if (colon != std::string_view::npos && trimmed(declaration.substr(0, colon)) == name) {
            const std::string_view written = declaration.substr(colon + 1);
            // The loop goes on after a match, so a later declaration of the same name replaces an
            // earlier one.
            value = trimmed(written.substr(0, written.find("!important")));
        }
    }
    return value;
}

std::optional<double> Attributes::length(std::string_view name, double whole) const {
    return parseLength(find(name).value_or(""), whole);
}

Point Attributes::point(std::string_view xName, std::string_view yName, Point viewport) const {
    return {length(xName, viewport.x).value_or(0), length(yName, viewport.y).value_or(0)};
}

} // namespace svg
