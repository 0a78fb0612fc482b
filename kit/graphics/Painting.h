// Turns fills, strokes and discs into triangles of the current colour.
#pragma once

#include "kit/core/Geometry.h"
#include "kit/graphics/Contour.h"

#include <vector>

void ofPaintBox(const ofRectangle& box);

void ofPaintContours(const std::vector<ofContour>& contours, ofPolyWindingMode mode);

/// The rim fades over one pixel, so that even a tiny disc is round.
void ofPaintDisc(ofPoint centre, float radius);

/// Uses the current line width and smoothing. A level or upright line at a whole coordinate covers
/// whole pixels either way: one of odd width is centred on the pixel that starts there.
void ofPaintStroke(ofContour contour, bool closed);

ofContour ofCircleContour(ofPoint centre, float radius);
