// Polygons: flattening curves into them and cutting them into triangles. Needs no GL context.
#pragma once

#include "kit/core/Geometry.h"

#include <vector>

enum ofPolyWindingMode { OF_POLY_WINDING_ODD, OF_POLY_WINDING_NONZERO };

using ofContour = std::vector<ofPoint>;

/// Extends the contour from its last point along a cubic Bézier curve.
void ofAppendCubic(ofContour& contour, ofPoint control1, ofPoint control2, ofPoint end);

/// The inside of the contours, three points to a triangle.
std::vector<ofPoint> ofTessellate(const std::vector<ofContour>& contours, ofPolyWindingMode mode);
