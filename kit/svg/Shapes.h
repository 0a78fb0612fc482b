// The outlines of the shape elements.
#pragma once

#include "kit/svg/Attributes.h"
#include "kit/svg/Outline.h"

#include <optional>
#include <string_view>

namespace svg {

/// None for an element that is not a shape, and for a rect, circle or ellipse without area.
/// Raises ContentError when the element lacks what it needs.
std::optional<Outline> outlineOf(std::string_view element, const Attributes& attributes,
                                 Point viewport);

} // namespace svg
