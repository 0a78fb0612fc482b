// Fill and stroke, as an element inherits and overrides them.
#pragma once

#include "kit/svg/Attributes.h"
#include "kit/svg/Matrix.h"
#include "kit/svg/Reader.h"

namespace svg {

struct Style {
    svgtiny_colour fill = 0;
    svgtiny_colour stroke = svgtiny_TRANSPARENT;
    double strokeWidth = 1;

    /// A value that is not understood, a gradient for instance, leaves the inherited one.
    void apply(const Attributes& attributes, Point viewport);
};

} // namespace svg
