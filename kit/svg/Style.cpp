/*
 * Lays an element's own fill, stroke and stroke width over the values a Style already holds. apply
 * fetches each property as text; parsePaint tries it as a hex colour, a keyword and an rgb() form,
 * in that order. A parser that does not recognise the text returns nullopt, and the field then
 * stays as it was. The Style must therefore hold the inherited values before apply is called.
 */
#include "kit/svg/Style.h"

#include "kit/core/Strings.h"
#include "kit/svg/Scanner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace svg {

namespace {

// Both none and transparent are real entries, so they replace an inherited paint instead of
// leaving it in place. The other values are laid out as 0xRRGGBB.
constexpr std::array<std::pair<std::string_view, svgtiny_colour>, 22> keywords{{
    {"none", svgtiny_TRANSPARENT},
    {"transparent", svgtiny_TRANSPARENT},
    {"aqua", 0x00FFFF},
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"fuchsia", 0xFF00FF},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"lime", 0x00FF00},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"navy", 0x000080},
    {"olive", 0x808000},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"silver", 0xC0C0C0},
    {"teal", 0x008080},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

std::optional<svgtiny_colour> parseHex(std::string_view digits) {
    svgtiny_colour value = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is not a hex digit, so ending early means a stray
    // character, as in 12G.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) {
        return std::nullopt;
    }
    if (digits.size() == 3) {
        // Spreads the three digits one to a byte, then doubles each by multiplying with 0x11: F80
        // becomes 0x0F0800 and then 0xFF8800.
        return ((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11;
    }
    return digits.size() == 6 ? std::optional(value) : std::nullopt;
}

std::optional<svgtiny_colour> parseRgb(std::string_view text) {
    Scanner scanner(text);
    if (scanner.word() != "rgb" || !scanner.skip('(')) {
        return std::nullopt;
    }
    svgtiny_colour colour = 0;
    for (int channel = 0; channel < 3; ++channel) {
        const std::optional<double> value = scanner.number();
        if (!value) {
            return std::nullopt;
        }
        // number() takes a comma that directly follows the number, but after a per cent sign the
        // comma is still there, hence the extra skip. 50% gives 127.5, which rounds to 128.
        const double level = scanner.skip('%') ? *value * 255 / 100 : *value;
        scanner.skip(',');
        // Clamping keeps a channel within its own byte, so 300 becomes 255 and does not spill into
        // its neighbour. The first channel ends up highest.
        colour =
            colour << 8 | static_cast<svgtiny_colour>(std::lround(std::clamp(level, 0., 255.)));
    }
    return colour;
}

std::optional<svgtiny_colour> parsePaint(std::string_view text) {
    if (text.starts_with('#')) {
        return parseHex(text.substr(1));
    }
    for (const auto& [keyword, colour] : keywords) {
        // With equal sizes, a match at the end is a match of the whole word, whatever its case.
        if (text.size() == keyword.size() && ofEndsWithIgnoringCase(text, keyword)) {
            return colour;
        }
    }
    return parseRgb(text);
}

} // namespace

void Style::apply(const Attributes& attributes, Point viewport) {
    const auto written = [&attributes](std::string_view name) {
        return attributes.property(name).value_or("");
    };
    fill = parsePaint(written("fill")).value_or(fill);
    stroke = parsePaint(written("stroke")).value_or(stroke);
    // A negative width is ignored like an unreadable one, but 0 is accepted.
    if (const auto width = parseLength(written("stroke-width"), diagonalOf(viewport));
        width && *width >= 0) {
        strokeWidth = *width;
    }
}

} // namespace svg
