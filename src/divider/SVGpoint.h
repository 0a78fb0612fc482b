// One step of a divider's outline.
#pragma once

#include "kit/core/Geometry.h"
#include "kit/svg/Reader.h"

#include <array>

struct SVGpoint {
    /// The end point lies at the outline's largest x. Never set together with `leftEnd`.
    bool rightEnd = false;
    /// The end point lies at the outline's smallest x.
    bool leftEnd = false;
    /// A move, a line or a cubic curve.
    svgtiny_command kind = svgtiny_PATH_MOVE;
    /// 6 for a curve, otherwise 2.
    int numCoords = 2;
    /// The end point, then a curve's two control points, each as x and y.
    std::array<float, 6> coords{};

    ofPoint end() const { return {coords[0], coords[1]}; }
    ofPoint control1() const { return {coords[2], coords[3]}; }
    ofPoint control2() const { return {coords[4], coords[5]}; }

    /// A move or a line to `point` that carries this step's two flags.
    SVGpoint straightTo(svgtiny_command newKind, ofPoint point) const {
        return {rightEnd, leftEnd, newKind, 2, {point.x, point.y}};
    }
};
