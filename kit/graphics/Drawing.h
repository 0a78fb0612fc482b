// Drawing into the window or the frame buffer that was begun: origin at the top left, y down.
#pragma once

#include "kit/core/Color.h"
#include "kit/core/Geometry.h"

#include <string>

/// Lasts from call to call and from frame to frame.
struct ofStyle {
    /// Also multiplies every texture that is drawn.
    ofColor color;
    bool fill = true;
    float lineWidth = 1;
    bool smoothing = false;
};

/// Starts from the default style and puts the earlier one back when it goes.
class ofScopedStyle {
public:
    ofScopedStyle();
    ofScopedStyle(const ofScopedStyle&) = delete;
    ofScopedStyle& operator=(const ofScopedStyle&) = delete;
    ~ofScopedStyle();

private:
    ofStyle earlier;
};

/// While it lives, what is drawn replaces what was there, alpha included. Otherwise drawing is
/// blended by its alpha.
class ofScopedOverwrite {
public:
    ofScopedOverwrite();
    ofScopedOverwrite(const ofScopedOverwrite&) = delete;
    ofScopedOverwrite& operator=(const ofScopedOverwrite&) = delete;
    ~ofScopedOverwrite();
};

/// May be called between glBegin and glEnd.
void ofSetColor(ofColor color);
void ofFill();
void ofNoFill();
void ofSetLineWidth(float width);

/// Anti-aliases lines and outlines from now on; filled shapes are not affected.
void ofEnableSmoothing();

void ofClear(ofColor color);

/// Clears to `color`, and has every later frame start from it.
void ofBackground(ofColor color);

void ofPushMatrix();
void ofPopMatrix();
void ofTranslate(float x, float y);
void ofRotateZ(float degrees);

void ofLine(float x1, float y1, float x2, float y2);
void ofRect(const ofRectangle& box);
void ofCircle(float x, float y, float radius);

/// One polygon. It is filled by the odd winding rule; `close` matters only to an outline.
void ofBeginShape();
void ofVertex(ofPoint point);
void ofBezierVertex(ofPoint control1, ofPoint control2, ofPoint end);
void ofEndShape(bool close);

/// Text in a small fixed-width font; (x, y) is where the first line's baseline starts.
void ofDrawBitmapString(const std::string& text, float x, float y);
