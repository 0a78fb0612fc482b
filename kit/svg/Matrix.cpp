/*
 * Builds and multiplies affine transforms and reads a transform attribute into a single matrix.
 * parseTransform takes one name and its bracketed numbers at a time, operation turns them into a
 * matrix or none, and each result is multiplied on from the right, so the operation written last
 * acts on a point first.
 */
#include "kit/svg/Matrix.h"

#include "kit/svg/ContentError.h"
#include "kit/svg/Scanner.h"

#include <cmath>
#include <optional>
#include <vector>

namespace svg {

namespace {

std::optional<Matrix> operation(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "matrix" && count == 6) {
        return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    }
    if (name == "translate" && (count == 1 || count == 2)) {
        return Matrix::translation({v[0], count == 2 ? v[1] : 0});
    }
    if (name == "scale" && (count == 1 || count == 2)) {
        // With one number, front and back are the same element, so both axes scale alike.
        return Matrix::scaling({v.front(), v.back()});
    }
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Point pivot = count == 3 ? Point{v[1], v[2]} : Point{};
        // Read from the right: the pivot goes to the origin, the turn happens there, and the pivot
        // goes back.
        return Matrix::translation(pivot) * Matrix::rotation(v[0]) *
               Matrix::translation(pivot * -1);
    }
    if (name == "skewX" && count == 1) {
        return Matrix{1, 0, std::tan(v[0] * radiansPerDegree), 1, 0, 0};
    }
    if (name == "skewY" && count == 1) {
        return Matrix{1, std::tan(v[0] * radiansPerDegree), 0, 1, 0, 0};
    }
    return std::nullopt;
}

} // namespace

Matrix Matrix::rotation(double degrees) {
    const double cosine = std::cos(degrees * radiansPerDegree);
    const double sine = std::sin(degrees * radiansPerDegree);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point shift = *this * Point{inner.e, inner.f};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

double Matrix::meanScale() const {
    // The determinant is the factor for areas, so its root serves for lengths: scale(2, 8) gives
    // 4. The absolute value keeps the root real for mirroring transforms.
    return std::sqrt(std::abs(a * d - b * c));
}

Matrix parseTransform(std::string_view text) {
    Matrix result;
    for (Scanner scanner(text); !scanner.atEnd() && scanner.rest() != "none"; scanner.skip(',')) {
        const std::string_view name = scanner.word();
        const bool opened = scanner.skip('(');
        const std::optional<Matrix> next = operation(name, scanner.numbers());
        // An unknown name or a wrong count of numbers ends here too, so each round either consumes
        // an operation or raises.
        if (!opened || !next || !scanner.skip(')')) {
            throw ContentError("transform: malformed list");
        }
        // For "translate(10) scale(2)" this takes x = 1 first to 2 and then to 12.
        result = result * *next;
    }
    return result;
}

} // namespace svg
