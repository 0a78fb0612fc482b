/*
 * Collects points into sub-paths and, when drawn, fills all of them together and then strokes each
 * one over the fill, in its own style. New points go to the last sub-path, for which openContour()
 * makes sure that it exists and is not closed.
 */
#include "kit/graphics/Path.h"

#include "kit/graphics/Drawing.h"
#include "kit/graphics/Painting.h"
#include "kit/graphics/Renderer.h"

void ofPath::moveTo(ofPoint point) {
    subPaths.push_back({{point}});
}

void ofPath::lineTo(ofPoint point) {
    openContour().push_back(point);
}

void ofPath::bezierTo(ofPoint control1, ofPoint control2, ofPoint end) {
    ofAppendCubic(openContour(), control1, control2, end);
}

void ofPath::close() {
    if (!subPaths.empty()) {
        subPaths.back().closed = true;
    }
}

void ofPath::draw() const {
    const bool smoothing = ofGetRenderer().style.smoothing;
    const ofScopedStyle ownStyle;
    if (filled) {
        std::vector<ofContour> contours;
        contours.reserve(subPaths.size());
        for (const SubPath& subPath : subPaths) {
            contours.push_back(subPath.contour);
        }
        ofSetColor(fillColor);
        // One call takes all the contours, so that the winding mode can turn one inside another
        // into a hole.
        ofPaintContours(contours, windingMode);
    }
    if (strokeWidth > 0) {
        // This replaces the whole style, so the caller's smoothing, read above, is carried over by
        // hand.
        ofGetRenderer().style = {strokeColor, false, strokeWidth, smoothing};
        for (const SubPath& subPath : subPaths) {
            ofPaintStroke(subPath.contour, subPath.closed);
        }
    }
}

ofContour& ofPath::openContour() {
    if (subPaths.empty()) {
        moveTo({});
    } else if (subPaths.back().closed) {
        // front() exists, because moveTo() creates each sub-path with its first point. That point
        // is passed by value, so it survives the growth of subPaths.
        moveTo(subPaths.back().contour.front());
    }
    return subPaths.back().contour;
}
