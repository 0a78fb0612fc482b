/*
 * Turns a shape element's attributes into an Outline. outlineOf chooses a builder by element name
 * and hands on the viewport where lengths need it as the base for percentages. A builder either
 * returns an outline, returns none when the shape has no area, or throws ContentError when a
 * required attribute is missing or malformed. No state is kept between calls, so the result
 * depends on the arguments alone.
 */
#include "kit/svg/Shapes.h"

#include "kit/svg/ContentError.h"
#include "kit/svg/PathData.h"
#include "kit/svg/Scanner.h"

#include <algorithm>
#include <vector>

namespace svg {

namespace {

Outline path(const Attributes& attributes) {
    const std::optional<std::string_view> data = attributes.find("d");
    if (!data) {
        throw ContentError("path: missing d attribute");
    }
    return parsePathData(*data);
}

std::optional<Outline> rect(const Attributes& attributes, Point viewport) {
    const Point size = attributes.point("width", "height", viewport);
    if (size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    const std::optional<double> givenX = attributes.length("rx", viewport.x);
    const std::optional<double> givenY = attributes.length("ry", viewport.y);
    // An absent radius copies the other one, and with both absent they are 0. Each is then held to
    // half of its side so that opposite corners cannot overlap: a 100 by 40 rect with rx 30 and no
    // ry gets radii of 30 and 20.
    Point radii{std::min(givenX.value_or(givenY.value_or(0)), size.x / 2),
                std::min(givenY.value_or(givenX.value_or(0)), size.y / 2)};
    // Corners are round only if both radii are positive. Otherwise both become 0, so that a single
    // leftover radius does not shorten the straight edges below.
    const bool rounded = radii.x > 0 && radii.y > 0;
    radii = rounded ? radii : Point{};

    const auto [left, top] = attributes.point("x", "y", viewport);
    const auto [right, bottom] = Point{left, top} + size;
    Outline outline;
    outline.moveTo({left + radii.x, top});
    outline.lineTo({right - radii.x, top});
    outline.arcTo({radii}, {right, top + radii.y});
    outline.lineTo({right, bottom - radii.y});
    outline.arcTo({radii}, {right - radii.x, bottom});
    outline.lineTo({left + radii.x, bottom});
    // With square corners the pen already stands at the bottom left, and closing the outline draws
    // the left edge. With round ones that edge lies between two more arcs and has to be drawn.
    if (rounded) {
        outline.arcTo({radii}, {left, bottom - radii.y});
        outline.lineTo({left, top + radii.y});
        outline.arcTo({radii}, {left + radii.x, top});
    }
    outline.close();
    return outline;
}

// The sign is tested before the zero case: a negative radius is an error even if the other one is
// 0, while a plain 0 just means there is nothing to draw.
std::optional<Outline> ellipse(Point centre, Point radii, const char* complaint) {
    if (radii.x < 0 || radii.y < 0) {
        throw ContentError(complaint);
    }
    if (radii.x == 0 || radii.y == 0) {
        return std::nullopt;
    }
    Outline outline;
    outline.moveTo(centre + Point{radii.x, 0});
    // Four quarter arcs are used because an arc that ends where it starts does not determine an
    // ellipse. For centre 50,50 and radii 20 and 10 the path starts at 70,50 and passes 50,60,
    // then 30,50, then 50,40, and returns to 70,50.
    for (const Point end : {Point{0, radii.y}, {-radii.x, 0}, {0, -radii.y}, {radii.x, 0}}) {
        outline.arcTo({radii}, centre + end);
    }
    outline.close();
    return outline;
}

Outline line(const Attributes& attributes, Point viewport) {
    Outline outline;
    outline.moveTo(attributes.point("x1", "y1", viewport));
    outline.lineTo(attributes.point("x2", "y2", viewport));
    return outline;
}

Outline polyline(const Attributes& attributes, bool closed) {
    const std::optional<std::string_view> points = attributes.find("points");
    if (!points) {
        throw ContentError("polyline/polygon: missing points attribute");
    }
    Scanner scanner(*points);
    const std::vector<double> values = scanner.numbers();
    // The scanner stops at the first thing that is not a number, so leftover text means a
    // malformed list. An odd count means an x without its y.
    if (!scanner.atEnd() || values.size() % 2 != 0) {
        throw ContentError("polyline/polygon: malformed points attribute");
    }
    Outline outline;
    // An empty list is accepted and gives an empty outline, not none. Returning here also keeps
    // the first pair from being read out of an empty vector.
    if (values.empty()) {
        return outline;
    }
    outline.moveTo({values[0], values[1]});
    for (std::size_t i = 2; i < values.size(); i += 2) {
        outline.lineTo({values[i], values[i + 1]});
    }
    if (closed) {
        outline.close();
    }
    return outline;
}

} // namespace

std::optional<Outline> outlineOf(std::string_view element, const Attributes& attributes,
                                 Point viewport) {
    const auto radius = [&attributes](std::string_view name, double whole) {
        // Any negative number would do: it sends an absent radius into the same check in ellipse
        // that rejects a negative one.
        constexpr double missing = -1;
        return attributes.length(name, whole).value_or(missing);
    };
    if (element == "path") {
        return path(attributes);
    }
    if (element == "rect") {
        return rect(attributes, viewport);
    }
    if (element == "circle") {
        // A circle's radius belongs to neither axis, so its percentage is taken of the viewport's
        // diagonal measure instead of its width or height.
        const double r = radius("r", diagonalOf(viewport));
        return ellipse(attributes.point("cx", "cy", viewport), {r, r},
                       "circle: r missing or negative");
    }
    if (element == "ellipse") {
        return ellipse(attributes.point("cx", "cy", viewport),
                       {radius("rx", viewport.x), radius("ry", viewport.y)},
                       "ellipse: rx or ry missing or negative");
    }
    if (element == "line") {
        return line(attributes, viewport);
    }
    if (element == "polyline" || element == "polygon") {
        return polyline(attributes, element == "polygon");
    }
    return std::nullopt;
}

} // namespace svg
