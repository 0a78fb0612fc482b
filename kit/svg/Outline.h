// Gathers one shape's commands in its own coordinates and encodes them in the document's.
#pragma once

#include "kit/svg/Matrix.h"
#include "kit/svg/Reader.h"

#include <vector>

namespace svg {

/// An elliptical arc as a path writes it, less its end points.
struct Arc {
    Point radii;
    double tiltDegrees = 0;
    bool large = false;
    bool clockwise = true;
};

class Outline {
public:
    Point position() const { return pen; }

    void moveTo(Point end);
    void lineTo(Point end);
    void cubicTo(Point control1, Point control2, Point end);
    void quadraticTo(Point control, Point end);
    void arcTo(const Arc& arc, Point end);
    void close();

    /// Raises ContentError when a coordinate is out of range.
    std::vector<float> encode(const Matrix& transform) const;

private:
    struct Step {
        svgtiny_command command;
        /// The end point comes last.
        std::vector<Point> points;
    };

    std::vector<Step> steps;
    Point pen;
    Point subPathStart;
};

/// Raises ContentError for a value so large that sums and differences of it would overflow.
float toCoordinate(double value);

} // namespace svg
