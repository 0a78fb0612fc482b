/*
 * Offers drawing calls that work on the current renderer, which holds the state they share: style,
 * transform, open shape and cached text lines. Setters record values that later shape calls read,
 * so a change affects only what is drawn after it. Shape calls look at the fill flag to choose
 * between painting an area and painting an outline. A polygon is collected between ofBeginShape()
 * and ofEndShape(), and its style is read at the end.
 */
#include "kit/graphics/Drawing.h"

#include "kit/graphics/Painting.h"
#include "kit/graphics/Renderer.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <utility>

namespace {

constexpr ofFont bitmapFont{"DejaVu Sans Mono, Monospace", 13, true};
// The distance from one baseline to the next.
constexpr float bitmapLineHeight = 18;

ofStyle& style() {
    return ofGetRenderer().style;
}

} // namespace

ofScopedStyle::ofScopedStyle() : earlier(std::exchange(style(), {})) {}

ofScopedStyle::~ofScopedStyle() {
    style() = earlier;
}

ofScopedOverwrite::ofScopedOverwrite() {
    ofGetRenderer().setBlending(false);
}

ofScopedOverwrite::~ofScopedOverwrite() {
    ofGetRenderer().setBlending(true);
}

// The style colour is what painting reads later; glColor4ub sets GL's own current colour too, for
// vertices that are sent directly between glBegin and glEnd.
void ofSetColor(ofColor color) {
    style().color = color;
    glColor4ub(color.r, color.g, color.b, color.a);
}

void ofFill() {
    style().fill = true;
}

void ofNoFill() {
    style().fill = false;
}

void ofSetLineWidth(float width) {
    style().lineWidth = width;
}

void ofEnableSmoothing() {
    style().smoothing = true;
}

void ofClear(ofColor color) {
    ofGetRenderer().clear(color);
}

void ofBackground(ofColor color) {
    ofGetRenderer().background = color;
    ofClear(color);
}

void ofPushMatrix() {
    ofGetRenderer().pushTransform();
}

void ofPopMatrix() {
    ofGetRenderer().popTransform();
}

// The new origin is the place to which the current transform takes (x, y), so earlier shifts and
// turns count. The turn itself stays as it is.
void ofTranslate(float x, float y) {
    ofTransform& transform = ofGetRenderer().transform();
    transform.shift = transform.apply({x, y});
}

// Recovers the angle, adds to it and computes both values afresh. They therefore stay the cosine
// and sine of one angle, where multiplying matrices again and again would let rounding errors grow
// into a change of scale. From cosine 1 and sine 0, 90 degrees gives about 0 and 1.
void ofRotateZ(float degrees) {
    ofTransform& transform = ofGetRenderer().transform();
    const double angle = std::atan2(double{transform.sine}, double{transform.cosine}) +
                         degrees * std::numbers::pi / 180;
    transform.cosine = static_cast<float>(std::cos(angle));
    transform.sine = static_cast<float>(std::sin(angle));
}

void ofLine(float x1, float y1, float x2, float y2) {
    ofPaintStroke({{x1, y1}, {x2, y2}}, false);
}

void ofRect(const ofRectangle& box) {
    if (style().fill) {
        ofPaintBox(box);
    } else {
        ofPaintStroke({{box.x, box.y},
                       {box.right(), box.y},
                       {box.right(), box.bottom()},
                       {box.x, box.bottom()}},
                      true);
    }
}

void ofCircle(float x, float y, float radius) {
    if (style().fill) {
        ofPaintDisc({x, y}, radius);
    } else {
        ofPaintStroke(ofCircleContour({x, y}, radius), true);
    }
}

// The points are dropped here and not in ofEndShape(), so the last shape stays in the renderer
// until the next one begins.
void ofBeginShape() {
    ofGetRenderer().openShape.clear();
}

void ofVertex(ofPoint point) {
    ofGetRenderer().openShape.push_back(point);
}

void ofBezierVertex(ofPoint control1, ofPoint control2, ofPoint end) {
    ofAppendCubic(ofGetRenderer().openShape, control1, control2, end);
}

void ofEndShape(bool close) {
    const ofContour& shape = ofGetRenderer().openShape;
    if (style().fill) {
        ofPaintContours({shape}, OF_POLY_WINDING_ODD);
    } else {
        ofPaintStroke(shape, close);
    }
}

// Entry i of the cache serves line i of whichever string is being drawn, so the text is set again
// before each draw. The cache grows to the largest number of lines seen and doesn't shrink. With y
// = 20, "a\nb" puts its baselines at 20 and 38; a newline at the very end adds no line.
void ofDrawBitmapString(const std::string& text, float x, float y) {
    std::vector<ofText>& cached = ofGetRenderer().bitmapLines;
    std::istringstream lines(text);
    std::size_t index = 0;
    for (std::string line; std::getline(lines, line); ++index) {
        if (index == cached.size()) {
            cached.emplace_back(bitmapFont);
        }
        cached[index].setText(line);
        cached[index].draw(x, y + bitmapLineHeight * static_cast<float>(index));
    }
}
