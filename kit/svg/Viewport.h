// The size of an svg element and the way its viewBox is fitted into it.
#pragma once

#include "kit/svg/Attributes.h"
#include "kit/svg/Matrix.h"

namespace svg {

struct Viewport {
    /// In the coordinates around the element.
    Point size;
    /// In the coordinates inside it; this is what per cent refers to there.
    Point innerSize;
    Matrix fromInner;
};

/// `available` is the viewport around the element, 0 where there is none.
Viewport readViewport(const Attributes& attributes, Point available);

} // namespace svg
