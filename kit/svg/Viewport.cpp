/*
 * Works out the size of an svg element and the matrix that takes its inner coordinates to the
 * outer ones. For each side, readViewport prefers the element's own length, then the space around
 * it, then the viewBox. fit then scales and aligns the box within that size. Without a usable box,
 * inner and outer sizes are the same.
 */
#include "kit/svg/Viewport.h"

#include "kit/svg/Scanner.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace svg {

namespace {

bool mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

Matrix fit(Point boxSize, Point size, std::string_view rule) {
    // Both sides of the box must be positive; readViewport calls this only when they are.
    const Point stretch{size.x / boxSize.x, size.y / boxSize.y};
    if (mentions(rule, "none")) {
        return Matrix::scaling(stretch);
    }
    const double scale =
        mentions(rule, "slice") ? std::max(stretch.x, stretch.y) : std::min(stretch.x, stretch.y);
    // A rule that names neither end centres the box. A 100 by 50 box in 200 by 200 is scaled by 2,
    // leaving 100 spare in height, so it moves down by 50. With slice the scale is 4 and the spare
    // width is -200, so it moves left by 100 and overflows equally on both sides.
    const auto share = [rule](std::string_view atStart, std::string_view atEnd) {
        return mentions(rule, atStart) ? 0 : mentions(rule, atEnd) ? 1 : 0.5;
    };
    const Point spare = size - boxSize * scale;
    return Matrix::translation({spare.x * share("xMin", "xMax"), spare.y * share("YMin", "YMax")}) *
           Matrix::scaling({scale, scale});
}

} // namespace

Viewport readViewport(const Attributes& attributes, Point available) {
    const std::vector<double> box = Scanner(attributes.find("viewBox").value_or("")).numbers();
    // A box with the wrong count of numbers or without area is treated as absent, which also keeps
    // zero out of the divisions.
    const bool hasBox = box.size() == 4 && box[2] > 0 && box[3] > 0;
    const Point boxSize = hasBox ? Point{box[2], box[3]} : Point{};
    const Point whole{available.x > 0 ? available.x : boxSize.x,
                      available.y > 0 ? available.y : boxSize.y};
    const std::optional<double> width = attributes.length("width", whole.x);
    const std::optional<double> height = attributes.length("height", whole.y);

    Point size{width.value_or(whole.x), height.value_or(whole.y)};
    if (!hasBox) {
        return {size, size, {}};
    }
    // With one side given and nothing around to fill, the other follows the box's proportions.
    if (width && !height && available.y <= 0) {
        // For a 100 by 50 box and a width of 300, the height becomes 150.
        size.y = size.x * boxSize.y / boxSize.x;
    } else if (height && !width && available.x <= 0) {
        size.x = size.y * boxSize.x / boxSize.y;
    }
    // The rightmost matrix acts first: the box's corner must be at the origin before scaling and
    // aligning.
    return {size, boxSize,
            fit(boxSize, size, attributes.find("preserveAspectRatio").value_or("")) *
                Matrix::translation({-box[0], -box[1]})};
}

} // namespace svg
