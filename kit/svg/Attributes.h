// The attributes of one element, and lengths with their units.
#pragma once

#include "kit/svg/Matrix.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace svg {

/// In user units, 96 to the inch; per cent refers to `whole`. None for anything but a length.
std::optional<double> parseLength(std::string_view text, double whole);

/// What a length in per cent refers to when it runs in no particular direction.
double diagonalOf(Point viewport);

class Attributes {
public:
    void set(const std::string& name, const std::string& value) { values[name] = value; }

    std::optional<std::string_view> find(std::string_view name) const;

    /// The value in the style attribute, or else that of the attribute of the same name.
    std::optional<std::string_view> property(std::string_view name) const;

    std::optional<double> length(std::string_view name, double whole) const;

    /// Two lengths, each 0 when missing.
    Point point(std::string_view xName, std::string_view yName, Point viewport) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

} // namespace svg
