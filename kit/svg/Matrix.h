// Points and affine transforms in double precision, and the transform attribute.
#pragma once

#include <numbers>
#include <string_view>

namespace svg {

constexpr double radiansPerDegree = std::numbers::pi / 180;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The six numbers of SVG's matrix(a b c d e f).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double e = 0;
    double f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(Point by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Matrix rotation(double degrees);

    Point operator*(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    /// First `inner`, then this one.
    Matrix operator*(const Matrix& inner) const;

    /// By how much it scales a length, on average over all directions.
    double meanScale() const;
};

/// Raises ContentError for a malformed list.
Matrix parseTransform(std::string_view text);

} // namespace svg
