/*
 * Turns boxes, polygons, discs and strokes into coloured quads for the renderer's batch. Outlines
 * become ribbons between two parallel contours, and soft edges are ribbons whose outer side has
 * alpha 0. The colour is read from the renderer's style for each vertex as it is made.
 */
#include "kit/graphics/Painting.h"

#include "kit/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int circleSegments = 48;
constexpr float halfPixel = 0.5F;
/// Keeps the mitre of a very sharp corner from shooting off: at most four half widths.
constexpr float leastMitreDivisor = 0.125F;

// A vertex that isn't opaque keeps its red, green and blue, so that across a soft edge only the
// alpha fades and the hue stays.
ofBatchVertex vertexAt(ofPoint position, bool opaque = true) {
    ofColor color = ofGetRenderer().style.color;
    color.a = opaque ? color.a : 0;
    return {position, {}, color};
}

/// Fills the ribbon between two contours that have the same number of points.
void paintRibbon(const ofContour& left, bool leftOpaque, const ofContour& right, bool rightOpaque,
                 bool closed) {
    // A closed ribbon also joins the last point to the first: four points give four quads when
    // closed and three when open.
    for (std::size_t i = closed ? 0 : 1; i < left.size(); ++i) {
        const std::size_t before = (i + left.size() - 1) % left.size();
        ofGetRenderer().addQuad({}, {vertexAt(left[before], leftOpaque),
                                     vertexAt(left[i], leftOpaque), vertexAt(right[i], rightOpaque),
                                     vertexAt(right[before], rightOpaque)});
    }
}

// From (0, 0) to (10, 0) this gives (0, 1), which points down the screen. Equal points would
// divide by zero, which is why ofPaintStroke() removes repeated ones first.
ofPoint normalOf(ofPoint from, ofPoint to) {
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    return {(from.y - to.y) / length, (to.x - from.x) / length};
}

/// The contour moved sideways by `distance`, with mitred corners.
ofContour parallelTo(const ofContour& contour, bool closed, float distance) {
    const std::size_t count = contour.size();
    ofContour parallel;
    for (std::size_t i = 0; i < count; ++i) {
        const ofPoint before = contour[(i + count - 1) % count];
        const ofPoint point = contour[i];
        const ofPoint after = contour[(i + 1) % count];
        // An end of an open contour has a single segment, whose normal serves as both in and out,
        // so the end is cut square.
        const ofPoint in = closed || i > 0 ? normalOf(before, point) : normalOf(point, after);
        const ofPoint out = closed || i + 1 < count ? normalOf(point, after) : in;
        // Dividing by one plus the cosine between the normals keeps both edges at the full
        // distance. On a straight run the sum has length 2 and reach is distance / 2; at a right
        // angle the cosine is 0, and the corner moves by distance along both normals.
        const float reach = distance / std::max(1 + in.x * out.x + in.y * out.y, leastMitreDivisor);
        parallel.push_back({point.x + (in.x + out.x) * reach, point.y + (in.y + out.y) * reach});
    }
    return parallel;
}

} // namespace

void ofPaintBox(const ofRectangle& box) {
    ofGetRenderer().addQuad({}, {vertexAt({box.x, box.y}), vertexAt({box.right(), box.y}),
                                 vertexAt({box.right(), box.bottom()}),
                                 vertexAt({box.x, box.bottom()})});
}

void ofPaintContours(const std::vector<ofContour>& contours, ofPolyWindingMode mode) {
    const std::vector<ofPoint> corners = ofTessellate(contours, mode);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        // The batch takes quads, so the third corner is given twice and the second half of the
        // quad has no area.
        const ofBatchVertex last = vertexAt(corners[i + 2]);
        ofGetRenderer().addQuad({}, {vertexAt(corners[i]), vertexAt(corners[i + 1]), last, last});
    }
}

// Solid up to half a pixel inside the radius, then fading out until half a pixel outside: radius
// 10 is opaque to 9.5 and gone at 10.5. The inside is a ribbon whose one side is the centre
// repeated, once for each point of the rim.
void ofPaintDisc(ofPoint centre, float radius) {
    const ofContour core = ofCircleContour(centre, std::max(radius - halfPixel, 0.0F));
    paintRibbon(ofContour(core.size(), centre), true, core, true, true);
    paintRibbon(core, true, ofCircleContour(centre, radius + halfPixel), false, true);
}

void ofPaintStroke(ofContour contour, bool closed) {
    contour.erase(std::unique(contour.begin(), contour.end()), contour.end());
    // A closed contour may repeat its first point at the end; the closing segment would then have
    // no length.
    if (closed && contour.size() > 1 && contour.front() == contour.back()) {
        contour.pop_back();
    }
    if (contour.size() < 2) {
        return;
    }
    const ofStyle& style = ofGetRenderer().style;
    // An odd width is centred on the middle of pixels so that its edges fall between them: a line
    // of width 1 at y = 10 covers 10 to 11 instead of 9.5 to 10.5.
    if (std::lround(style.lineWidth) % 2 == 1) {
        for (ofPoint& point : contour) {
            point = {point.x + halfPixel, point.y + halfPixel};
        }
    }

    const float half = style.lineWidth / 2;
    // With smoothing, width 3 is solid to 1 on either side and fades out by 2, so half the alpha
    // is reached at the true edge, 1.5. At width 1 the solid part has no width and only the two
    // fading ribbons show.
    const float solid = style.smoothing ? std::max(half - halfPixel, 0.0F) : half;
    const ofContour left = parallelTo(contour, closed, -solid);
    const ofContour right = parallelTo(contour, closed, solid);
    paintRibbon(left, true, right, true, closed);
    if (style.smoothing) {
        paintRibbon(parallelTo(contour, closed, -half - halfPixel), false, left, true, closed);
        paintRibbon(right, true, parallelTo(contour, closed, half + halfPixel), false, closed);
    }
}

// The first point isn't repeated, so the contour has to be used as closed. The number of points
// doesn't depend on the radius, which lets ofPaintDisc() pair two circles point by point.
ofContour ofCircleContour(ofPoint centre, float radius) {
    ofContour contour;
    for (int i = 0; i < circleSegments; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / circleSegments;
        contour.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return contour;
}
