/*
 * Reads a path's d attribute into an Outline, one command at a time. The parser finds each
 * command's letter, or the one implied by further coordinates, sets the origin its points are
 * added to, and runs it in its upper-case form, so relative and absolute commands share their
 * code. Whatever is missing or misplaced raises ContentError by way of required and malformed.
 */
#include "kit/svg/PathData.h"

#include "kit/svg/ContentError.h"
#include "kit/svg/Scanner.h"

#include <optional>
#include <utility>

namespace svg {

namespace {

[[noreturn]] void malformed() {
    throw ContentError("path: malformed d attribute");
}

template <typename Value>
Value required(const std::optional<Value>& value) {
    if (!value) {
        malformed();
    }
    return *value;
}

/// The command that further coordinates without a letter stand for.
std::optional<char> repeatOf(char command) {
    switch (command) {
    case 'M':
        return 'L';
    case 'm':
        return 'l';
    case 'Z':
    case 'z':
        return std::nullopt;
    default:
        return command;
    }
}

class PathParser {
public:
    explicit PathParser(std::string_view data) : scanner(data) {}

    Outline parse() {
        // A path has to begin with a move; empty data passes and gives an empty outline.
        if (!scanner.atEnd() && scanner.rest().find_first_of("Mm") != 0) {
            malformed();
        }
        std::optional<char> repeat;
        while (!scanner.atEnd()) {
            const std::optional<char> letter = scanner.letter();
            // In "m5 5 10 0" the second pair has no letter and runs as l, a line from (5, 5) to
            // (15, 5). After Z nothing can be repeated, so a bare number there is malformed.
            const char command = required(letter ? letter : repeat);
            const bool relative = command >= 'a';
            // Fixed once per command, before any point is read: all points of a relative curve
            // count from where the pen stood at its start.
            origin = relative ? outline.position() : Point{};
            run(relative ? static_cast<char>(command - 'a' + 'A') : command);
            repeat = repeatOf(command);
        }
        return std::move(outline);
    }

private:
    void run(char command) {
        const Point pen = outline.position();
        const auto mirrored = [pen](std::optional<Point> control) {
            // The control point reflected in the pen: with the pen at (10, 10), (8, 6) becomes
            // (12, 14). Without a control point the result is the pen itself.
            return pen + (pen - control.value_or(pen));
        };
        // Both are emptied for every command and only set again by a curve of their own kind, so S
        // and T mirror only the curve directly before them.
        const Point smoothCubic = mirrored(std::exchange(cubicControl, std::nullopt));
        const Point smoothQuadratic = mirrored(std::exchange(quadraticControl, std::nullopt));

        switch (command) {
        case 'M':
            return outline.moveTo(point());
        case 'L':
            return outline.lineTo(point());
        case 'H':
            return outline.lineTo({origin.x + number(), pen.y});
        case 'V':
            return outline.lineTo({pen.x, origin.y + number()});
        case 'C':
            return cubic(point());
        case 'S':
            return cubic(smoothCubic);
        case 'Q':
            return quadratic(point());
        case 'T':
            return quadratic(smoothQuadratic);
        case 'A':
            return arc();
        case 'Z':
            return outline.close();
        default:
            malformed();
        }
    }

    void cubic(Point control1) {
        // Has to be read before the end point, which follows it in the data.
        const Point control2 = point();
        outline.cubicTo(control1, control2, point());
        cubicControl = control2;
    }

    void quadratic(Point control) {
        outline.quadraticTo(control, point());
        quadraticControl = control;
    }

    void arc() {
        // Braces evaluate their members from left to right, which keeps the reads in the order of
        // the data; the same holds for point().
        const Arc shape{
            {number(), number()}, number(), required(scanner.flag()), required(scanner.flag())};
        outline.arcTo(shape, point());
    }

    double number() { return required(scanner.number()); }
    Point point() { return origin + Point{number(), number()}; }

    Scanner scanner;
    Outline outline;
    Point origin;
    /// The control point that the next command mirrors if it continues the curve smoothly.
    std::optional<Point> cubicControl;
    std::optional<Point> quadraticControl;
};

} // namespace

Outline parsePathData(std::string_view data) {
    return PathParser(data).parse();
}

} // namespace svg
