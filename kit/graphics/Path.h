// A vector outline of any number of sub-paths, with its own fill and stroke.
#pragma once

#include "kit/core/Color.h"
#include "kit/core/Geometry.h"
#include "kit/graphics/Contour.h"

#include <cstdint>
#include <vector>

class ofPath {
public:
    void setFilled(bool isFilled) { filled = isFilled; }
    void setPolyWindingMode(ofPolyWindingMode mode) { windingMode = mode; }
    void setFillHexColor(std::uint32_t rgb) { fillColor = ofColorFromHex(rgb); }
    void setStrokeHexColor(std::uint32_t rgb) { strokeColor = ofColorFromHex(rgb); }

    /// With a width of 0 no outline is drawn.
    void setStrokeWidth(float width) { strokeWidth = width; }

    void moveTo(ofPoint point);
    void lineTo(ofPoint point);
    void bezierTo(ofPoint control1, ofPoint control2, ofPoint end);
    void close();

    /// Draws under the current transform and leaves the current style as it was.
    void draw() const;

private:
    struct SubPath {
        ofContour contour;
        bool closed = false;
    };

    ofContour& openContour();

    std::vector<SubPath> subPaths;
    bool filled = true;
    ofPolyWindingMode windingMode = OF_POLY_WINDING_ODD;
    ofColor fillColor;
    ofColor strokeColor;
    float strokeWidth = 0;
};
