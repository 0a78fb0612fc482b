// Fitting a divider's outline to a box, and drawing what was fitted.
#include "src/divider/SvgToPath.h"

#include "kit/graphics/Drawing.h"

#include <algorithm>
#include <cmath>

namespace {

/// An outline without extent cannot be brought to any size; its coordinates are all 0 and stay so.
float factorFor(float wanted, float extent) {
    const float factor = wanted / extent;
    // A wanted width of 100 over an extent of 0 divides to infinity, which is turned into 1 here.
    return std::isfinite(factor) ? factor : 1;
}

// Coordinates alternate between x and y, and the outline is centred on (0, 0), so plain factors
// resize it about its middle.
void multiply(SVGpoint& step, float fx, float fy) {
    for (int i = 0; i < step.numCoords; i += 2) {
        step.coords[i] *= fx;
        step.coords[i + 1] *= fy;
    }
}

} // namespace

void SvgToPath::stretch(float w, float h, FittedList& out, PathSelection sel) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Pulling the ends inwards could leave inner points outside the box, so a wide outline is
    // scaled as a whole. One of 200 by 30 in a box of 100 by 50 becomes 100 by 30: its height is
    // not raised.
    if (shapeWidth > w) {
        scale(w, std::min(h, shapeHeight), out, sel);
        return;
    }
    const float half = w * 0.5F;
    const float fy = shapeHeight > h ? h / shapeHeight : 1;
    for (SVGpoint& step : copyOf(sel)) {
        // Only the end point of an end step moves; control points and inner steps keep their x. An
        // outline of 100 by 20 in a box of 300 by 10 gets its ends at -150 and 150, and `fy` is
        // 0.5.
        if (step.leftEnd || step.rightEnd) {
            step.coords[0] = step.leftEnd ? -half : half;
        }
        multiply(step, 1, fy);
        out.push_back(step);
    }
}

void SvgToPath::scale(float w, float h, FittedList& out, PathSelection sel) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // The factors come from the whole outline even when one edge is selected, so both edges keep
    // matching sizes.
    const float fx = factorFor(w, shapeWidth);
    const float fy = factorFor(h, shapeHeight);
    for (SVGpoint& step : copyOf(sel)) {
        multiply(step, fx, fy);
        out.push_back(step);
    }
}

void SvgToPath::drawSVGPoints(const FittedList* list) {
    ofPoint last;
    for (const SVGpoint& step : *list) {
        switch (step.kind) {
        case svgtiny_PATH_MOVE:
            ofVertex(step.end());
            break;
        case svgtiny_PATH_LINE:
            ofVertex(last);
            ofVertex(step.end());
            break;
        case svgtiny_PATH_BEZIER:
            // The curve starts at the vertex before it, so the previous step's end is set once
            // more.
            ofVertex(last);
            ofBezierVertex(step.control1(), step.control2(), step.end());
            break;
        default:
            continue;
        }
        last = step.end();
    }
}

void SvgToPath::clearPointsVector(FittedList& list) {
    list.clear();
}

FittedList SvgToPath::copyOf(PathSelection sel) const {
    const auto copy = [](const auto& steps) {
        FittedList copies;
        for (const auto& step : steps) {
            copies.push_back(*step);
        }
        return copies;
    };
    return sel == PATH_TOP      ? copy(topPoints)
           : sel == PATH_BOTTOM ? copy(bottomPoints)
                                : copy(points);
}
