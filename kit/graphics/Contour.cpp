/*
 * Turns curves into short straight steps and cuts polygons into triangles with the GLU
 * tessellator. ofAppendCubic() adds points to a contour, and ofTessellate() feeds finished
 * contours to GLU, whose callbacks collect the result in a Tessellation that lives for one call.
 * Errors arrive through a callback as well, so they are looked at only after the polygon has
 * ended.
 */
#include "kit/graphics/Contour.h"

#include "kit/core/Handle.h"
#include "kit/core/Log.h"
#include "kit/graphics/Gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>

namespace {

/// How far a flattened curve may stray from the true one, in pixels.
constexpr double curveTolerance = 0.05;
constexpr double mostCurveSegments = 256;

using Corner = std::array<GLdouble, 3>;

struct Tessellation {
    /// The tessellator keeps pointers to these, which a deque leaves valid as it grows.
    std::deque<Corner> corners;
    std::vector<ofPoint> triangles;
    GLenum error = GL_NO_ERROR;
};

// Three calls in a row make one triangle. The callbacks are noexcept because they are called from
// a C library: an exception, such as one for lack of memory, ends the program instead of unwinding
// through it.
void onVertex(const Corner* corner, Tessellation* work) noexcept {
    work->triangles.push_back({static_cast<float>((*corner)[0]), static_cast<float>((*corner)[1])});
}

// Where edges cross, the tessellator needs a corner that was not in the input. The new one goes
// into the same deque, so its address stays good until onVertex() receives it.
void onCrossing(const GLdouble* position, void** /*neighbours*/, GLfloat* /*weights*/,
                void** corner, Tessellation* work) noexcept {
    *corner = &work->corners.emplace_back(Corner{position[0], position[1], 0});
}

void onError(GLenum error, Tessellation* work) noexcept {
    work->error = error;
}

// Having this callback at all is what makes the tessellator give plain triangles, not fans.
void onEdgeFlag(GLboolean /*onBoundary*/) noexcept {}

template <typename Function>
void setCallback(GLUtesselator* tessellator, GLenum which, Function* function) {
    gluTessCallback(tessellator, which, reinterpret_cast<void (*)()>(function));
}

// The length of the second difference of three control points. It is zero when b lies exactly
// midway between a and c.
double bend(ofPoint a, ofPoint b, ofPoint c) {
    return std::hypot(a.x - 2.0 * b.x + c.x, a.y - 2.0 * b.y + c.y);
}

} // namespace

void ofAppendCubic(ofContour& contour, ofPoint control1, ofPoint control2, ofPoint end) {
    // The start is used but not appended. An empty contour has no last point, so control1 takes
    // its place.
    const ofPoint start = contour.empty() ? control1 : contour.back();
    // Wang's bound on the number of equal steps that stay within the tolerance.
    const double sharpest =
        std::max(bend(start, control1, control2), bend(control1, control2, end));
    // For a sharpest bend of 10 this is the root of 150, about 12.25, so 13 segments. fmin also
    // picks the limit when the number is infinite or NaN, which keeps the cast to int defined.
    const double needed = std::ceil(std::sqrt(0.75 * sharpest / curveTolerance));
    const int segments = static_cast<int>(std::fmin(needed, mostCurveSegments));

    for (int i = 1; i < segments; ++i) {
        const double t = static_cast<double>(i) / segments;
        const double u = 1 - t;
        const auto blend = [t, u](float p0, float p1, float p2, float p3) {
            return static_cast<float>(u * u * u * p0 + 3 * u * t * (u * p1 + t * p2) +
                                      t * t * t * p3);
        };
        contour.push_back({blend(start.x, control1.x, control2.x, end.x),
                           blend(start.y, control1.y, control2.y, end.y)});
    }
    // The end is added as given rather than computed, so that it is exact. It is also the only
    // point added when the bend is zero.
    contour.push_back(end);
}

std::vector<ofPoint> ofTessellate(const std::vector<ofContour>& contours, ofPolyWindingMode mode) {
    const ofHandle<GLUtesselator, gluDeleteTess> owner(gluNewTess());
    GLUtesselator* tessellator = owner.get();
    if (tessellator == nullptr) {
        ofLogError("ofTessellate") << "out of memory";
        return {};
    }
    setCallback(tessellator, GLU_TESS_VERTEX_DATA, onVertex);
    setCallback(tessellator, GLU_TESS_COMBINE_DATA, onCrossing);
    setCallback(tessellator, GLU_TESS_ERROR_DATA, onError);
    setCallback(tessellator, GLU_TESS_EDGE_FLAG, onEdgeFlag);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE,
                    mode == OF_POLY_WINDING_ODD ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
    // All points lie in the plane z = 0, so giving the normal saves the tessellator from working
    // it out and fixes the orientation.
    gluTessNormal(tessellator, 0, 0, 1);

    Tessellation work;
    // GLU passes this pointer as the last argument to the callbacks registered under a _DATA name;
    // the edge flag callback is registered without it and takes none.
    gluTessBeginPolygon(tessellator, &work);
    for (const ofContour& contour : contours) {
        gluTessBeginContour(tessellator);
        for (const ofPoint point : contour) {
            Corner& corner = work.corners.emplace_back(Corner{point.x, point.y, 0});
            gluTessVertex(tessellator, corner.data(), &corner);
        }
        gluTessEndContour(tessellator);
    }
    gluTessEndPolygon(tessellator);

    if (work.error != GL_NO_ERROR) {
        ofLogError("ofTessellate") << gluErrorString(work.error);
        return {};
    }
    // A member is not moved out of a local object by itself, so without std::move the triangles
    // would be copied.
    return std::move(work.triangles);
}
