#include "kit/svg/Outline.h"

#include "kit/svg/ContentError.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace svg {

namespace {

constexpr double largestCoordinate = 1e30;

/// End points closer in x than this share of the shape's size are at the same x. It is below what
/// can be seen, and above the rounding that adds up along an editor's relative steps.
constexpr double sameXShare = 1e-4;

constexpr double quarterTurn = std::numbers::pi / 2;

/// Gives every value the first one seen that lies within the tolerance of it.
class Snapper {
public:
    explicit Snapper(double within) : tolerance(within) {}

    double snap(double value) {
        const auto near = seen.lower_bound(value - tolerance);
        return near != seen.end() && *near <= value + tolerance ? *near : *seen.insert(value).first;
    }

private:
    double tolerance;
    std::set<double> seen;
};

} // namespace

void Outline::moveTo(Point end) {
    steps.push_back({svgtiny_PATH_MOVE, {end}});
    pen = subPathStart = end;
}

void Outline::lineTo(Point end) {
    steps.push_back({svgtiny_PATH_LINE, {end}});
    pen = end;
}

void Outline::cubicTo(Point control1, Point control2, Point end) {
    steps.push_back({svgtiny_PATH_BEZIER, {control1, control2, end}});
    pen = end;
}

void Outline::quadraticTo(Point control, Point end) {
    constexpr double share = 2.0 / 3;
    cubicTo(pen + (control - pen) * share, end + (control - end) * share, end);
}

void Outline::arcTo(const Arc& arc, Point end) {
    if (end == pen) {
        return;
    }
    if (arc.radii.x == 0 || arc.radii.y == 0) {
        lineTo(end);
        return;
    }

    // Worked in the frame in which the ellipse is a unit circle and the chord's middle the origin.
    const Point radii{std::abs(arc.radii.x), std::abs(arc.radii.y)};
    Point start = Matrix::scaling({1 / radii.x, 1 / radii.y}) * Matrix::rotation(-arc.tiltDegrees) *
                  ((pen - end) * 0.5);
    const double growth = std::max(std::hypot(start.x, start.y), 1.0);
    start = start * (1 / growth);
    const double halfChord = std::min(std::hypot(start.x, start.y), 1.0);
    const double side = arc.large == arc.clockwise ? -1 : 1;
    const Point centre =
        Point{start.y, -start.x} * (side * std::sqrt(1 - halfChord * halfChord) / halfChord);
    const Matrix toShape = Matrix::translation((pen + end) * 0.5) *
                           Matrix::rotation(arc.tiltDegrees) * Matrix::scaling(radii * growth) *
                           Matrix::translation(centre);

    const double smallSweep = 2 * std::asin(halfChord);
    const double sweep = arc.large ? 2 * std::numbers::pi - smallSweep : smallSweep;
    // The margin keeps a quarter that rounding made a hair longer in one piece.
    const int pieces = static_cast<int>(std::fmax(std::ceil(sweep / quarterTurn - 1e-6), 1));
    const double step = (arc.clockwise ? sweep : -sweep) / pieces;
    const double handle = 4 * std::tan(step / 4) / 3;

    double angle = std::atan2(start.y - centre.y, start.x - centre.x);
    for (int piece = 1; piece <= pieces; ++piece) {
        const Point from{std::cos(angle), std::sin(angle)};
        angle += step;
        const Point to{std::cos(angle), std::sin(angle)};
        cubicTo(toShape * (from + Point{-from.y, from.x} * handle),
                toShape * (to - Point{-to.y, to.x} * handle), piece == pieces ? end : toShape * to);
    }
}

void Outline::close() {
    steps.push_back({svgtiny_PATH_CLOSE, {}});
    pen = subPathStart;
}

std::vector<float> Outline::encode(const Matrix& transform) const {
    double size = 0;
    for (const Step& step : steps) {
        for (const Point point : step.points) {
            const Point reach = transform * point - transform * steps.front().points.front();
            size = std::max({size, std::abs(reach.x), std::abs(reach.y)});
        }
    }

    Snapper endPointX(toCoordinate(size) * sameXShare);
    std::vector<float> path;
    for (const Step& step : steps) {
        path.push_back(static_cast<float>(step.command));
        for (const Point& point : step.points) {
            const Point placed = transform * point;
            const float x = toCoordinate(placed.x);
            const bool isEnd = &point == &step.points.back();
            path.push_back(isEnd ? static_cast<float>(endPointX.snap(placed.x)) : x);
            path.push_back(toCoordinate(placed.y));
        }
    }
    return path;
}

float toCoordinate(double value) {
    if (std::isnan(value) || std::abs(value) > largestCoordinate) {
        throw ContentError("coordinate out of range");
    }
    return static_cast<float>(value);
}

} // namespace svg
